#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Application;

// A subscription to the current application's heartbeat held by an object that may go
// first: each beat calls the handler while the watch lives; a beat after it is gone drops
// the subscription, also when it was made on an application no longer current.
class HeartbeatWatch final {
public:
    HeartbeatWatch() = default;
    HeartbeatWatch(HeartbeatWatch&& other) noexcept { *this = std::move(other); }
    // The watch held so far stops; the other's subscription moves over.
    HeartbeatWatch& operator=(HeartbeatWatch&& other) noexcept
    {
        if (this != &other) {
            Stop();
            m_app = std::exchange(other.m_app, nullptr);
            m_id = std::exchange(other.m_id, 0);
            m_beat = std::move(other.m_beat);
        }
        return *this;
    }
    ~HeartbeatWatch() { Stop(); }

    // Subscribed once per application: a second call while watching changes nothing.
    void Start(std::function<void()> beat);
    void Stop();

private:
    Application* m_app { nullptr };
    uint64_t m_id { 0 };
    std::shared_ptr<std::function<void()>> m_beat;
};

}
