/*
 * Delivers a notification to a chain of observers and turns a handler's exception into an error
 * notification. Add and Remove update both the chain, which is swapped atomically as a whole, and
 * the plain list behind Observers. Dispatch walks the chain it loaded at the start; a failure ends
 * the walk and goes to Report, which sends the text through the facade, or only logs it when this
 * thread is already reporting.
 */
#include "core/mvc/Signal.h"
#include "core/mvc/Facade.h"
#include "core/mvc/TypeName.h"
#include "core/mvc/ZRSystemNotification.h"
#include "engine/Log.h"
#include <algorithm>
#include <exception>

namespace ZR::MVC {

namespace {
// Set while the framework delivers its own error notification: a handler of it that
// throws again would otherwise report itself without end.
thread_local bool t_reporting = false;

template <typename Change>
void Replace(std::atomic<std::shared_ptr<const std::vector<ObserverPtr>>>& chain, Change change)
{
    auto current = chain.load();
    for (;;) {
        auto next = std::make_shared<std::vector<ObserverPtr>>(*current);
        change(*next);
        std::shared_ptr<const std::vector<ObserverPtr>> replacement = std::move(next);
        // On failure current is reloaded with the newer chain and the change is applied to a fresh
        // copy. The callback can therefore run more than once and must not consume what it
        // captures.
        if (chain.compare_exchange_weak(current, replacement))
            return;
    }
}
}

void Signal::Add(ObserverPtr observer)
{
    if (!observer)
        return;
    // Copies the pointer, because a retry and the next line still need it.
    Replace(m_notificationHandler, [&](Chain& c) { c.push_back(observer); });
    m_observers.push_back(std::move(observer));
}

void Signal::Remove(const ObserverPtr& observer)
{
    Replace(m_notificationHandler, [&](Chain& c) {
        // Searches from the back, so the latest duplicate goes: removing A from A, B, A leaves A,
        // B. The base of the next reverse iterator is the forward iterator to the element found.
        auto it = std::find(c.rbegin(), c.rend(), observer);
        if (it != c.rend())
            c.erase(std::next(it).base());
    });
    auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it != m_observers.end())
        m_observers.erase(it);
}

void Signal::Dispatch(const NotificationPtr& notification)
{
    auto chain = m_notificationHandler.load();
    if (!chain || chain->empty())
        return;

    // Every owner stays alive until the dispatch ends, even when a handler removes it.
    std::vector<std::shared_ptr<void>> owners;
    owners.reserve(chain->size());
    // Keeps the same index as the chain; the entry is null for an expired owner and for an
    // observer without one.
    for (auto& observer : *chain)
        owners.push_back(observer->NotifyContext().Lock());

    std::string failure;
    bool failed = false;
    for (size_t i = 0; i < chain->size(); ++i) {
        const auto& observer = (*chain)[i];
        // IsSet tells the two null cases apart: an observer that never had an owner is still
        // called.
        if (observer->NotifyContext().IsSet() && !owners[i])
            continue; // its owner was gone before the dispatch began
        try {
            observer->NotifyObserver(notification);
        } catch (const std::exception& e) {
            failure = e.what();
            failed = true;
        } catch (...) {
            failure = "unknown exception";
            failed = true;
        }
        if (failed)
            break;
    }
    if (failed)
        Report(std::string(), failure);
}

void Signal::Report(const std::string& stack, const std::string& message)
{
    // Read after the failure: when the handlers were all removed meanwhile, nothing is said.
    auto after = m_notificationHandler.load();
    if (!after || after->empty())
        return;
    const auto& last = after->back();
    const auto& method = last->NotifyMethod();
    std::string text = stack + "target:==>" + last->NotifyContext().ToString() + "method:==>"
        + (method ? DemangledName(method.target_type()) : std::string("null")) + message;
    if (t_reporting) {
        engine::Log::Exception(text, {});
        return;
    }
    t_reporting = true;
    // Clears the flag on every way out, including an exception from the send.
    struct Reset {
        ~Reset() { t_reporting = false; }
    } reset;
    Facade::Instance().SendNotification(std::make_shared<ZRSystemNotification>(text));
}

}
