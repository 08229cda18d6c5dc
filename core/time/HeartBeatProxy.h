#pragma once
#include "core/mvc/Proxy.h"
#include "engine/HeartbeatManager.h"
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

    // The socket watcher's check (SocketProxy.CheckNetSignal), which sits above core; the
    // main scene's wiring installs it. Skipped while empty.
    inline static std::function<void()> CheckNetSignal;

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
    // Acts only on a tick within the last second (23:59:59) of the server's UTC day.
    void CheckDataReload();
    // How many reloads ran; the reload's requests come with their owners.
    int reloads { 0 };

private:
    ResetDataSystem() = default;
};
