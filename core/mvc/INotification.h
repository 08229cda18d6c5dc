/*
 * The message contract: a name that selects the observers and a body of any type, handled through
 * shared pointers so one object can serve all handlers.
 */
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

namespace ZR::MVC {

class INotification {
public:
    virtual ~INotification() = default;
    virtual const std::string& Name() const = 0;
    // The optional body; empty when none was given.
    virtual const std::any& Obj() const = 0;
    virtual std::string ToString() const = 0;
};

using NotificationPtr = std::shared_ptr<INotification>;
using NotificationHandler = std::function<void(const NotificationPtr&)>;

}
