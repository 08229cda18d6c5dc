/*
 * Counts callbacks down on a heartbeat that passes a gate of just over one second. On each tick a
 * task is either decremented and kept, or run and dropped. Removal ends the subscription but
 * leaves pending tasks in the list.
 */
#include "core/time/SimpleTimerInvokeProxy.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/Guard.h"
#include <cmath>

void SimpleTimerInvokeProxy::OnRegister()
{
    auto* app = engine::Application::Current();
    // A second subscription would overwrite the first one's id, which could then no longer be
    // unsubscribed.
    if (!app || m_subscription)
        return;
    // A weak pointer, so that the subscription does not keep the proxy alive.
    std::weak_ptr<SimpleTimerInvokeProxy> self = weak_from_this();
    m_subscription = app->Heartbeat().Subscribe([self](float elapsed) {
        // Held for the whole tick: a callback may remove the proxy from the facade.
        if (auto me = self.lock())
            me->OnHeartbeatUpdate(elapsed);
    });
}

void SimpleTimerInvokeProxy::OnRemove()
{
    if (!m_subscription)
        return;
    if (auto* app = engine::Application::Current())
        app->Heartbeat().Unsubscribe(*m_subscription);
    m_subscription.reset();
}

void SimpleTimerInvokeProxy::AddTimerTask(int32_t time, std::function<void()> callback)
{
    m_timerList.push_back(TimerTask { time, std::move(callback) });
}

bool SimpleTimerInvokeProxy::ExecuteCountDown(TimerTask& task)
{
    // A count of 2 falls to 1 and then 0 on two ticks; the third runs the callback. A zero or
    // negative count runs on the first.
    if (task.m_count > 0) {
        --task.m_count;
        return false;
    }
    if (task.m_callBack)
        engine::Guarded("SimpleTimerInvokeProxy task", task.m_callBack);
    return true;
}

void SimpleTimerInvokeProxy::OnHeartbeatUpdate(float)
{
    const float t = engine::Time::TimeSinceStart();
    if (!(std::fabs(t - m_lastHeartBeat) > 1.0f))
        return;
    // Tasks added by a callback wait for the next tick: each is seen once a tick.
    std::vector<TimerTask> pass;
    // The swap also lets a callback call AddTimerTask without invalidating the loop's iterators.
    pass.swap(m_timerList);
    std::vector<TimerTask> kept;
    for (auto& task : pass)
        if (!ExecuteCountDown(task))
            kept.push_back(std::move(task));
    kept.insert(kept.end(), std::make_move_iterator(m_timerList.begin()), std::make_move_iterator(m_timerList.end()));
    m_timerList = std::move(kept);
    // Takes the current time rather than adding one second, so a frame of 3 s counts as a single
    // tick.
    m_lastHeartBeat = t;
}

void SimpleTimerInvokeProxy::OnDispose()
{
    ZR::MVC::Facade::Instance().RemoveProxy(ProxyName());
}
