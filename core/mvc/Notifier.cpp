/*
 * Forwards sends to the facade singleton.
 */
#include "core/mvc/Notifier.h"
#include "core/mvc/Facade.h"

namespace ZR::MVC {

void Notifier::SendNotification(const NotificationPtr& notification)
{
    Facade().SendNotification(notification);
}

IFacade& Notifier::Facade() const
{
    // The qualified name is needed because the member function Facade hides the class here.
    return ZR::MVC::Facade::Instance();
}

}
