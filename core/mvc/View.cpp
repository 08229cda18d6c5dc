/*
 * Routes notifications to observers and manages mediators on top of that. Each notification name
 * gets a signal with its first observer and loses it when RemoveObserver finds none left.
 * Registering a mediator turns its interests into observers that share it as owner; removing it
 * lists the interests again to take those observers away.
 */
#include "core/mvc/View.h"
#include "core/mvc/Observer.h"
#include "core/mvc/SingletonSlot.h"

namespace ZR::MVC {

View::View()
{
    SingletonSlot<View>::Claim(this, Singleton_MSG);
}

View::~View()
{
    SingletonSlot<View>::Release(this);
}

std::shared_ptr<View> View::GetInstance(const std::function<std::shared_ptr<View>()>& factory)
{
    return SingletonSlot<View>::Get(factory, [](View& v) { v.InitializeView(); });
}

void View::RegisterObserver(std::string_view notificationName, ObserverPtr observer)
{
    if (!observer)
        return;
    auto* signal = m_observerMap.Find(notificationName);
    if (!signal) {
        m_observerMap.Set(notificationName, std::make_shared<Signal>());
        // Set returns nothing, so the stored entry is looked up again.
        signal = m_observerMap.Find(notificationName);
    }
    (*signal)->Add(std::move(observer));
}

void View::RemoveObserver(std::string_view notificationName, const ObserverContext& notifyContext)
{
    auto* found = m_observerMap.Find(notificationName);
    if (!found)
        return;
    std::shared_ptr<Signal> signal = *found;
    for (const auto& observer : signal->Observers()) {
        if (observer->CompareNotifyContext(notifyContext)) {
            // A copy is needed because observer refers to an element of the list that Remove
            // erases from. The loop must also stop here, as its iterators are no longer valid.
            ObserverPtr keep = observer;
            signal->Remove(keep);
            break;
        }
    }
    if (signal->Observers().empty())
        m_observerMap.Erase(notificationName);
}

void View::NotifyObservers(const NotificationPtr& notification)
{
    if (!notification)
        return;
    auto* found = m_observerMap.Find(notification->Name());
    if (!found)
        return;
    std::shared_ptr<Signal> signal = *found;
    signal->Dispatch(notification);
}

void View::RegisterMediator(MediatorPtr mediator)
{
    if (!mediator || m_mediatorMap.Contains(mediator->MediatorName()))
        return;
    // Stored before the observers are added and OnRegister runs, so the mediator can already be
    // retrieved by name in both steps.
    m_mediatorMap.Set(mediator->MediatorName(), mediator);
    ObserverContext context(mediator);
    for (auto& interest : mediator->ListNotificationInterests())
        RegisterObserver(interest.Name, std::make_shared<Observer>(std::move(interest.Handler), context));
    mediator->OnRegister();
}

MediatorPtr View::RetrieveMediator(std::string_view mediatorName) const
{
    auto* found = m_mediatorMap.Find(mediatorName);
    return found ? *found : nullptr;
}

MediatorPtr View::RemoveMediator(std::string_view mediatorName)
{
    auto* found = m_mediatorMap.Find(mediatorName);
    if (!found)
        return nullptr;
    // Keeps the mediator alive after the map lets go of it, for the calls below and for a
    // mediatorName that points into its own name.
    MediatorPtr mediator = *found;
    m_mediatorMap.Erase(mediatorName);
    ObserverContext context(mediator);
    // The list must give the same names as at registration, or observers stay behind. A name
    // listed twice made two observers, and its two passes here remove one each.
    for (const auto& interest : mediator->ListNotificationInterests())
        RemoveObserver(interest.Name, context);
    mediator->OnRemove();
    return mediator;
}

bool View::HasMediator(std::string_view mediatorName) const
{
    return m_mediatorMap.Contains(mediatorName);
}

void View::Clear()
{
    // Works through mediators only: observers registered directly for other owners, or for none,
    // stay.
    for (const auto& name : m_mediatorMap.Names())
        RemoveMediator(name);
}

}
