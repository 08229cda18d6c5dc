/*
 * Declares the surface through which proxies, commands and mediators are registered, looked up and
 * removed by name, on top of what INotifier contributes.
 */
#pragma once
#include "core/mvc/ICommand.h"
#include "core/mvc/IMediator.h"
#include "core/mvc/INotifier.h"
#include "core/mvc/IProxy.h"
#include <string_view>

namespace ZR::MVC {

class IFacade : public INotifier {
public:
    virtual void RegisterProxy(ProxyPtr proxy) = 0;
    virtual ProxyPtr RetrieveProxy(std::string_view proxyName) = 0;
    virtual ProxyPtr RemoveProxy(std::string_view proxyName) = 0;
    virtual bool HasProxy(std::string_view proxyName) = 0;
    virtual void RegisterCommand(std::string_view notificationName, CommandFactory factory) = 0;
    virtual void RemoveCommand(std::string_view notificationName) = 0;
    virtual bool HasCommand(std::string_view notificationName) = 0;
    virtual void RegisterMediator(MediatorPtr mediator) = 0;
    virtual MediatorPtr RetrieveMediator(std::string_view mediatorName) = 0;
    /* MediatorPtr is a shared_ptr, so a removed mediator lives on for as long as the caller holds
       the result. */
    virtual MediatorPtr RemoveMediator(std::string_view mediatorName) = 0;
    virtual bool HasMediator(std::string_view mediatorName) = 0;
    /* In Facade, SendNotification forwards to this method, so both reach the view's observers. */
    virtual void NotifyObservers(const NotificationPtr& notification) = 0;
    virtual void RemoveAllCommand() = 0;
    virtual void RemoveAllProxy() = 0;
    virtual void RemoveAllMediator() = 0;
};

}
