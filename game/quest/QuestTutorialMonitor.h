#pragma once
#include "engine/Component.h"
#include "game/quest/InactivityEvent.h"
#include <string_view>

// Measures the player's inactivity in the main scene once the first-time tutorial is
// over: every tap restarts the wait, and after it the monitor raises its event, then
// again every period.
class QuestTutorialMonitor final : public engine::Cloneable<QuestTutorialMonitor> {
public:
    static constexpr float INACTIVITY_SECONDS = 6;
    static constexpr std::string_view TIMER = "RaiseOnInactivityTimerElapsed";
    using Handler = InactivityEvent::Handler;
    using Id = InactivityEvent::Id;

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
    InactivityEvent m_onInactivityTimeElapsed;
};
