/*
 * Names an owner from its stored type, which still works once the owner is gone, and runs an
 * observer's handler.
 */
#include "core/mvc/Observer.h"
#include "core/mvc/TypeName.h"

namespace ZR::MVC {

std::string ObserverContext::ToString() const
{
    return m_type ? DemangledName(*m_type) : std::string("null");
}

void Observer::NotifyObserver(const NotificationPtr& notification)
{
    if (m_notifyMethod)
        m_notifyMethod(notification);
}

}
