#pragma once
#include "core/mvc/Proxy.h"
#include "engine/HeartbeatManager.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

// The game tick: rides on the network library's heartbeat and acts when more than one
// second of engine time has passed since its last action, for as long as it is registered.
class HeartBeatProxy final : public ZR::MVC::Proxy, public std::enable_shared_from_this<HeartBeatProxy> {
public:
    static constexpr std::string_view NAME = "HeartBeatProxy";

    HeartBeatProxy() : Proxy(NAME) { }
    static std::shared_ptr<HeartBeatProxy> Instance() { return FindRegistered<HeartBeatProxy>(NAME); }

    // Joins / leaves the heartbeat of the running application.
    void OnRegister() override;
    void OnRemove() override;
    // elapsed is not used: the tick reads the engine's frame time itself.
    void OnHeartbeatUpdate(float elapsed);

    // The tick's steps, which all sit above core: the main scene's wiring installs them.
    // An empty one is skipped. In the order the tick runs them, before the daily reload.
    inline static std::function<void()> CheckResources, CheckWorkers, CheckDefense;
    inline static std::function<void()> CheckNetSignal;
    inline static std::function<void()> UpdatePoint, CheckViewPointsExpiration;

    // Engine frame time of the last tick; 0 until the first.
    float _lastHeartBeat { 0 };

private:
    std::optional<engine::HeartbeatManager::Id> m_subscription;
};

// Asks the server again, once a day, for the data that resets at the end of the UTC day.
class ResetDataSystem final {
public:
    // Created on first use; main thread only.
    static ResetDataSystem& instance();
    // Reloads once for each server UTC day that ends: on the first tick within its last
    // second (23:59:59), or on the first tick of the next day when no tick fell in it.
    void CheckDataReload();
    // Forgets the days seen, as a fresh process has them.
    void ForgetDays()
    {
        m_lastTick.reset();
        m_reloadedDay.reset();
    }
    // How many reloads ran.
    int reloads { 0 };
    // What a reload asks again, in order (login chests, wishing tree, cave monsters,
    // daily offers, dragons); installed from above at start-up, an empty one skipped.
    inline static std::function<void()> CheckResetTime, OnGetWishInfo, GetCaveMonsterInfo, OnDailyIapList, GetDragonInfo;

private:
    ResetDataSystem() = default;
    // A tick this close (seconds) before midnight followed by one after it counts as a
    // jump over the last second.
    static constexpr int64_t JUMP_WINDOW = 60;
    // The server time of the last tick, and the server day (Unix days) last reloaded for.
    std::optional<int64_t> m_lastTick, m_reloadedDay;
};
