#include "core/time/HeartBeatProxy.h"
#include "core/time/Settings.h"
#include "core/utils/TimeText.h"
#include "engine/Application.h"
#include "engine/Guard.h"
#include <cmath>
#include <utility>

void HeartBeatProxy::OnRegister()
{
    auto* app = engine::Application::Current();
    if (!app || m_subscription)
        return;
    std::weak_ptr<HeartBeatProxy> self = weak_from_this();
    m_subscription = app->Heartbeat().Subscribe([self](float elapsed) {
        // Held for the whole tick: a step may empty the facade.
        if (auto me = self.lock())
            me->OnHeartbeatUpdate(elapsed);
    });
}

void HeartBeatProxy::OnRemove()
{
    if (!m_subscription)
        return;
    if (auto* app = engine::Application::Current())
        app->Heartbeat().Unsubscribe(*m_subscription);
    m_subscription.reset();
}

void HeartBeatProxy::OnHeartbeatUpdate(float)
{
    const float now = engine::Time::TimeSinceStart();
    if (!(std::fabs(now - _lastHeartBeat) > 1.0f))
        return;
    // Each step on its own, so that one failing step neither stops the others nor makes
    // the next frame tick again.
    const std::pair<const char*, const std::function<void()>*> steps[] = {
        { "HeartBeatProxy CheckResources", &CheckResources },
        { "HeartBeatProxy CheckWorkers", &CheckWorkers },
        { "HeartBeatProxy CheckDefense", &CheckDefense },
        { "HeartBeatProxy CheckNetSignal", &CheckNetSignal },
        { "HeartBeatProxy UpdatePoint", &UpdatePoint },
        { "HeartBeatProxy CheckViewPointsExpiration", &CheckViewPointsExpiration },
    };
    for (const auto& [name, step] : steps)
        if (*step)
            engine::Guarded(name, *step);
    engine::Guarded("HeartBeatProxy CheckDataReload", [] { ResetDataSystem::instance().CheckDataReload(); });
    _lastHeartBeat = now;
}

ResetDataSystem& ResetDataSystem::instance()
{
    static ResetDataSystem _instance;
    return _instance;
}

void ResetDataSystem::CheckDataReload()
{
    const int64_t now = Settings::ServerTime();
    const auto dayOf = [](int64_t t) { return (t >= 0 ? t : t - 86399) / 86400; };
    const int64_t today = dayOf(now);
    // The day that ends: today within its last second, or yesterday when the ticks
    // jumped over that second (a slow frame): the last tick fell in its final minute. A
    // clock set anew from the server (a login) is no such jump. Each day reloads once.
    std::optional<int64_t> ending;
    if (Utils::getToNextDaySeconds() <= 1)
        ending = today;
    else if (m_lastTick && dayOf(*m_lastTick) == today - 1 && (today * 86400) - *m_lastTick <= JUMP_WINDOW)
        ending = today - 1;
    m_lastTick = now;
    if (!ending || (m_reloadedDay && *m_reloadedDay >= *ending))
        return;
    m_reloadedDay = ending;
    ++reloads;
    for (const auto* reload : { &CheckResetTime, &OnGetWishInfo, &GetCaveMonsterInfo, &OnDailyIapList, &GetDragonInfo })
        if (*reload)
            engine::Guarded("ResetDataSystem CheckDataReload", *reload);
}
