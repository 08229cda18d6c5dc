#pragma once
#include "core/mvc/IObserver.h"
#include <atomic>
#include <memory>
#include <vector>

namespace ZR::MVC {

// The observers of one notification name. A dispatch works on the handler chain it took
// when it started: observers added or removed meanwhile count from the next dispatch.
class Signal final {
public:
    void Add(ObserverPtr observer);
    void Remove(const ObserverPtr& observer);
    // Calls every handler in the order added. A handler that throws stops the rest for
    // this notification and becomes one "SYSTEM_ERROR_MSG" (none when the chain has
    // been emptied meanwhile); the exception goes no further.
    void Dispatch(const NotificationPtr& notification);
    const std::vector<ObserverPtr>& Observers() const { return m_observers; }

private:
    using Chain = std::vector<ObserverPtr>;
    void Report(const std::string& stack, const std::string& message);

    // Replaced whole, never changed in place, so a running dispatch keeps its copy.
    std::atomic<std::shared_ptr<const Chain>> m_notificationHandler { std::make_shared<const Chain>() };
    std::vector<ObserverPtr> m_observers;
};

}
