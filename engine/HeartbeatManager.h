#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// The network library's heartbeat: subscribers are called once a frame on the main
// thread with the seconds elapsed since the previous frame.
class HeartbeatManager final {
public:
    using Handler = std::function<void(float elapsed)>;
    using Id = uint64_t;

    Id Subscribe(Handler handler);
    void Unsubscribe(Id id);
    size_t Count() const;
    // One pass. Subscribers removed during it are not called; added ones wait for the next pass.
    void Beat(float elapsed);

private:
    struct Entry { Id id; Handler handler; bool removed { false }; };
    std::vector<Entry> m_entries;
    Id m_nextId { 1 };
    bool m_beating { false };
};

}
