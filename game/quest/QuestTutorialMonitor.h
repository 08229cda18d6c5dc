#pragma once
#include "engine/Component.h"
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// Measures the player's inactivity in the main scene once the first-time tutorial is
// over: every tap restarts the wait, and after it the monitor raises its event, then
// again every period.
class QuestTutorialMonitor final : public engine::Cloneable<QuestTutorialMonitor> {
public:
    static constexpr float INACTIVITY_SECONDS = 6;
    static constexpr std::string_view TIMER = "RaiseOnInactivityTimerElapsed";
    using Handler = std::function<void()>;
    using Id = uint64_t;

    // Safe from any thread; the event is raised on the main thread.
    Id SubscribeInactivity(Handler handler);
    void UnsubscribeInactivity(Id id);

    void ResetInactivityTimer(bool activeNow);
    void RaiseOnInactivityTimerElapsed();

    QuestTutorialMonitor() = default;
    // A copy has no subscribers.
    QuestTutorialMonitor(const QuestTutorialMonitor& other) : Cloneable(other) { }

    void Start() override { ResetInactivityTimer(false); }
    void Update() override;
    std::string_view TypeName() const override { return "QuestTutorialMonitor"; }
    const engine::MethodTable& Methods() const override;

private:
    using Chain = std::vector<std::pair<Id, Handler>>;
    std::atomic<std::shared_ptr<const Chain>> m_onInactivityTimeElapsed { std::make_shared<const Chain>() };
    std::atomic<Id> m_lastId { 0 };
};
