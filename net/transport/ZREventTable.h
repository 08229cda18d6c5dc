#pragma once
#include "net/transport/ZREventDescriptor.h"
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ZR::Net {

// A socket's reply table: a reply is found by (acknowledgement number, command code) of
// its request, a push by (0, push code). Main thread only.
class ZREventTable final {
public:
    explicit ZREventTable(std::weak_ptr<ZRWebSocket> socket = {}) : WebSocket(std::move(socket)) { }

    // "13001_5" for code 13001 sent with number 5; pushes of 12000 wait under "12000_0".
    static std::string cmdKey(int32_t ackid, int32_t cmd);

    ZRCallbackHandle Register(int32_t ackid, int32_t cmd, ZRWebSocketCallback callback, bool onlyOnce);
    // Routes by the packet's id and cmd; a packet nobody waits for is dropped silently.
    void Call(const ZRPacket& packet);
    void Call(int32_t ackid, int32_t cmd, const ZRPacket& packet);
    void Unregister(int32_t ackid, int32_t cmd);
    void Unregister(int32_t ackid, int32_t cmd, const ZRCallbackHandle& callback);
    void Clear();

    size_t KeyCount() const { return Table.size(); }
    bool Has(int32_t ackid, int32_t cmd) const { return Table.contains(cmdKey(ackid, cmd)); }

    // Each list holds at most two groups: once-only and lasting.
    std::unordered_map<std::string, std::vector<std::shared_ptr<ZREventDescriptor>>> Table;
    std::weak_ptr<ZRWebSocket> WebSocket;
};

}
