#pragma once
#include "core/time/TimerTask.h"
#include "core/mvc/Proxy.h"
#include "engine/HeartbeatManager.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// Runs callbacks after a whole number of one-second ticks of the network heartbeat.
// A task added with n runs on the (n + 1)-th tick after it was added.
class SimpleTimerInvokeProxy final : public ZR::MVC::Proxy, public std::enable_shared_from_this<SimpleTimerInvokeProxy> {
public:
    static constexpr std::string_view NAME = "SimpleTimerInvokeProxy";

    SimpleTimerInvokeProxy() : Proxy(NAME) { }
    static std::shared_ptr<SimpleTimerInvokeProxy> Instance() { return FindRegistered<SimpleTimerInvokeProxy>(NAME); }

    // Subscribes to / leaves the heartbeat of the running application.
    void OnRegister() override;
    void OnRemove() override;

    void AddTimerTask(int32_t time, std::function<void()> callback);
    // One tick for one task; true when it is finished (its callback ran).
    bool ExecuteCountDown(TimerTask& task);
    // A tick when more than a second of engine time passed since the last one.
    void OnHeartbeatUpdate(float elapsed);
    // Removes this proxy from the facade, and so from the heartbeat.
    void OnDispose();

    size_t PendingCount() const { return m_timerList.size(); }

private:
    std::vector<TimerTask> m_timerList;
    float m_lastHeartBeat { 0 };
    std::optional<engine::HeartbeatManager::Id> m_subscription;
};
