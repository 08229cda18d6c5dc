#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// Watches the device's network and the socket manager once a game tick: shows the
// full-screen network indicator while the network is gone, hides it when a socket is
// open again, and reports a missing socket as RECONNECT_FAILED at most every 5 seconds.
class SocketProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "SocketProxy";
    // Seconds of engine time between two reports of a missing socket.
    static constexpr float REPORT_INTERVAL = 5;

    SocketProxy() : Proxy(NAME) { }
    static std::shared_ptr<SocketProxy> Instance() { return FindRegistered<SocketProxy>(NAME); }

    void CheckNetSignal();

    // The full-screen indicator's notifications; the screen layer keeps its counter.
    static void ShowScreenIndicator(bool isCount, bool isNet);
    static void HideScreenIndicator(bool isCount);
    static void ReStartScreenIndicator(int32_t count);

    float _lastHeartBeat { 0 };
};
