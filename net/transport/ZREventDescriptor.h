#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace ZR::Net {

class ZRWebSocket;
class ZRPacket;

using ZRWebSocketCallback = std::function<void(const std::shared_ptr<ZRWebSocket>& socket, const ZRPacket& packet)>;
// A registered callback; its identity is what Unregister removes.
using ZRCallbackHandle = std::shared_ptr<const ZRWebSocketCallback>;

// One group of callbacks under a reply-table key. The callbacks of a once-only group are
// removed after their call, also when they threw.
class ZREventDescriptor final {
public:
    ZREventDescriptor(bool onlyOnce, ZRCallbackHandle callback);

    const bool onlyOnce;
    std::vector<ZRCallbackHandle> Callbacks;

    // Calls the callbacks as they are now: ones added or removed meanwhile wait for the next
    // call. A callback that throws becomes one "SYSTEM_ERROR_MSG"; the next still runs.
    void Call(const std::shared_ptr<ZRWebSocket>& socket, const ZRPacket& packet);

private:
    std::vector<ZRCallbackHandle> m_callBuffer; // reused between calls, never shrunk
    bool m_calling { false };
};

}
