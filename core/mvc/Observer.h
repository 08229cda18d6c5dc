/*
 * Pairs a handler with its owner, so that a signal can call the one and the view can find the
 * entry by the other.
 */
#pragma once
#include "core/mvc/IObserver.h"

namespace ZR::MVC {

class Observer final : public IObserver {
public:
    Observer(NotificationHandler notifyMethod, ObserverContext notifyContext)
        : m_notifyMethod(std::move(notifyMethod)), m_notifyContext(std::move(notifyContext))
    {
    }

    const NotificationHandler& NotifyMethod() const override { return m_notifyMethod; }
    void SetNotifyMethod(NotificationHandler method) override { m_notifyMethod = std::move(method); }
    const ObserverContext& NotifyContext() const override { return m_notifyContext; }
    void SetNotifyContext(ObserverContext context) override { m_notifyContext = std::move(context); }
    void NotifyObserver(const NotificationPtr& notification) override;
    /* Two contexts without an owner also match, and an owner already destroyed still matches
       contexts made from it. */
    bool CompareNotifyContext(const ObserverContext& context) const override { return m_notifyContext.SameAs(context); }

private:
    /* May be empty; NotifyObserver then does nothing. */
    NotificationHandler m_notifyMethod;
    ObserverContext m_notifyContext;
};

}
