#pragma once
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace ZR::Net {

// One socket's heartbeat and reconnection settings; fixed once the socket is made.
struct ZRSocketOptions {
    using Span = std::chrono::milliseconds;

    Span PingInterval { std::chrono::seconds(10) };  // a heartbeat goes out when more than this passed
    Span PingTimeout { std::chrono::seconds(60) };   // no heartbeat reply for more than this: dead
    bool Reconnection { true };
    int32_t ReconnectionAttempts { 3 };
    Span ReconnectionDelay { std::chrono::seconds(3) };
    Span ReconnectionDelayMax { std::chrono::seconds(5) };
    bool AutoConnect { false };                      // reconnect by itself after a failure

    float RandomizationFactor() const { return m_randomizationFactor; }
    void SetRandomizationFactor(float factor) { m_randomizationFactor = std::isnan(factor) ? 0.f : std::clamp(factor, 0.f, 1.f); }

private:
    float m_randomizationFactor { 0.5f };
};

}
