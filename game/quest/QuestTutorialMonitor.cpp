/*
 * Turns taps into a restarted repeating timer and passes each expiry on to the subscribers of the
 * inactivity event.
 */
#include "game/quest/QuestTutorialMonitor.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/input/Input.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/QuestTutorialMonitorMediator.h"
#include <string>
#include <utility>

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<QuestTutorialMonitor, QuestTutorialMonitorMediator>();
}

QuestTutorialMonitor::Id QuestTutorialMonitor::SubscribeInactivity(Handler handler)
{
    return m_onInactivityTimeElapsed.Subscribe(std::move(handler));
}

void QuestTutorialMonitor::UnsubscribeInactivity(Id id)
{
    m_onInactivityTimeElapsed.Unsubscribe(id);
}

void QuestTutorialMonitor::Update()
{
    if (engine::Input::GetMouseButtonDown(0))
        ResetInactivityTimer(false);
}

void QuestTutorialMonitor::ResetInactivityTimer(bool activeNow)
{
    // Until the first-time tutorial is complete no timer is set, not even by Start; the first tap
    // after that starts it.
    if (!PlayerProxy::FTEComplete())
        return;
    const std::string timer(TIMER);
    // Cancelled first, so repeated taps leave one timer running instead of stacking several.
    CancelInvoke(timer);
    // With false the event comes 6 and 12 seconds after the tap; with true the first one has no
    // delay.
    InvokeRepeating(timer, activeNow ? 0 : INACTIVITY_SECONDS, INACTIVITY_SECONDS);
}

void QuestTutorialMonitor::RaiseOnInactivityTimerElapsed()
{
    m_onInactivityTimeElapsed.Raise();
}

const engine::MethodTable& QuestTutorialMonitor::Methods() const
{
    // Binds the name the timer is started with to its method, so both must use TIMER.
    static const engine::MethodTable table = engine::MethodTable::Of<QuestTutorialMonitor>(Component::Methods(),
        { { std::string(TIMER), &QuestTutorialMonitor::RaiseOnInactivityTimerElapsed } });
    return table;
}
