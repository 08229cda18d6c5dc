#pragma once
#include "engine/Component.h"
#include "game/quest/InactivityEvent.h"
#include <string_view>

// Once the first-time tutorial is over, raises its event on a fixed period, whatever the
// player taps: each raise lets the small tutorials' checks run.
class SmallFTEMonitor final : public engine::Cloneable<SmallFTEMonitor> {
public:
    static constexpr float PERIOD_SECONDS = 2;
    static constexpr std::string_view TIMER = "RaiseOnInactivityTimerElapsed";
    using Handler = InactivityEvent::Handler;
    using Id = InactivityEvent::Id;

    // Safe from any thread; the event is raised on the main thread.
    Id SubscribeInactivity(Handler handler);
    void UnsubscribeInactivity(Id id);

    void ResetInactivityTimer();
    void RaiseOnInactivityTimerElapsed();

    SmallFTEMonitor() = default;
    // A copy has no subscribers.
    SmallFTEMonitor(const SmallFTEMonitor& other) : Cloneable(other) { }

    void Start() override { ResetInactivityTimer(); }
    bool WantsUpdate() const override { return false; }
    std::string_view TypeName() const override { return "SmallFTEMonitor"; }
    const engine::MethodTable& Methods() const override;

private:
    InactivityEvent m_onInactivityTimeElapsed;
};
