#pragma once
#include "core/mvc/INotification.h"
#include <memory>
#include <string>
#include <typeinfo>

namespace ZR::MVC {

// The object that owns a handler (a mediator, the controller). Observers do not keep
// it alive; a dispatch does, while it runs. Compared by identity.
class ObserverContext final {
public:
    ObserverContext() = default;
    template <typename T>
    ObserverContext(const std::shared_ptr<T>& owner)
        : m_owner(owner), m_type(owner ? &typeid(*owner) : nullptr), m_set(owner != nullptr)
    {
    }

    bool IsSet() const { return m_set; }
    std::shared_ptr<void> Lock() const { return m_owner.lock(); }
    bool SameAs(const ObserverContext& other) const
    {
        return m_set == other.m_set && !m_owner.owner_before(other.m_owner) && !other.m_owner.owner_before(m_owner);
    }
    // The owner's class name, for error texts; "null" when there is none.
    std::string ToString() const;

private:
    std::weak_ptr<void> m_owner;
    const std::type_info* m_type { nullptr };
    bool m_set { false };
};

class IObserver {
public:
    virtual ~IObserver() = default;
    virtual const NotificationHandler& NotifyMethod() const = 0;
    virtual void SetNotifyMethod(NotificationHandler method) = 0;
    virtual const ObserverContext& NotifyContext() const = 0;
    virtual void SetNotifyContext(ObserverContext context) = 0;
    virtual void NotifyObserver(const NotificationPtr& notification) = 0;
    virtual bool CompareNotifyContext(const ObserverContext& context) const = 0;
};

using ObserverPtr = std::shared_ptr<IObserver>;

}
