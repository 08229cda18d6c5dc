/*
 * Interface of the registry that connects notification names to observers and keeps mediators by
 * name.
 */
#pragma once
#include "core/mvc/IMediator.h"
#include "core/mvc/IObserver.h"
#include <string_view>

namespace ZR::MVC {

class IView {
public:
    virtual ~IView() = default;
    virtual void RegisterObserver(std::string_view notificationName, ObserverPtr observer) = 0;
    /* Owners are compared by identity, so the context must be built from the same object that
       owned the observer at registration. */
    virtual void RemoveObserver(std::string_view notificationName, const ObserverContext& notifyContext) = 0;
    virtual void NotifyObservers(const NotificationPtr& notification) = 0;
    virtual void RegisterMediator(MediatorPtr mediator) = 0;
    virtual MediatorPtr RetrieveMediator(std::string_view mediatorName) const = 0;
    virtual MediatorPtr RemoveMediator(std::string_view mediatorName) = 0;
    virtual bool HasMediator(std::string_view mediatorName) const = 0;
    virtual void Clear() = 0;
};

}
