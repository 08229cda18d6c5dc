#pragma once
#include "core/mvc/INotification.h"
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZR::MVC {

// One entry of a mediator's interests: a notification name and its handler.
struct NotificationInterest {
    NotificationInterest(std::string_view name, NotificationHandler handler) : Name(name), Handler(std::move(handler)) { }
    std::string Name;
    NotificationHandler Handler;
};
// In the order the mediator lists them; observers are registered in this order.
using NotificationInterests = std::vector<NotificationInterest>;

class IMediator {
public:
    virtual ~IMediator() = default;
    virtual const std::string& MediatorName() const = 0;
    virtual const std::any& ViewComponent() const = 0;
    virtual void SetViewComponent(std::any viewComponent) = 0;
    virtual NotificationInterests ListNotificationInterests() = 0;
    virtual void HandleNotification(const NotificationPtr& notification) = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;
};

using MediatorPtr = std::shared_ptr<IMediator>;

}
