/*
 * Drives the small tutorials' checks: a named repeating invoke calls the raise method, which runs
 * the subscribed handlers.
 */
#include "game/quest/SmallFTEMonitor.h"
#include "core/mvc/RegisterAttribute.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include <string>
#include <utility>

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<SmallFTEMonitor, SmallFTEMonitorMediator>();
}

SmallFTEMonitor::Id SmallFTEMonitor::SubscribeInactivity(Handler handler)
{
    return m_onInactivityTimeElapsed.Subscribe(std::move(handler));
}

void SmallFTEMonitor::UnsubscribeInactivity(Id id)
{
    m_onInactivityTimeElapsed.Unsubscribe(id);
}

void SmallFTEMonitor::ResetInactivityTimer()
{
    if (!PlayerProxy::FTEComplete())
        return;
    const std::string timer(TIMER);
    // Cancelling first keeps repeated calls from stacking timers; the next raise then comes 2 s
    // after the latest call.
    CancelInvoke(timer);
    InvokeRepeating(timer, PERIOD_SECONDS, PERIOD_SECONDS);
}

void SmallFTEMonitor::RaiseOnInactivityTimerElapsed()
{
    m_onInactivityTimeElapsed.Raise();
}

const engine::MethodTable& SmallFTEMonitor::Methods() const
{
    // The timer finds its method by this name, so the entry must use the same TIMER string as
    // InvokeRepeating.
    static const engine::MethodTable table = engine::MethodTable::Of<SmallFTEMonitor>(Component::Methods(),
        { { std::string(TIMER), &SmallFTEMonitor::RaiseOnInactivityTimerElapsed } });
    return table;
}
