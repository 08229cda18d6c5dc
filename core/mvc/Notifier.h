#pragma once
#include "core/mvc/IFacade.h"
#include "core/mvc/INotifier.h"

namespace ZR::MVC {

// Base of proxies, mediators and commands: sends through the facade singleton.
class Notifier : public INotifier {
public:
    void SendNotification(const NotificationPtr& notification) override;

protected:
    // The facade singleton, created on first use.
    IFacade& Facade() const;
};

}
