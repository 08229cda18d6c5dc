/*
 * Gives the log name of a socket state by its numeric value, so the array must keep the enum's
 * order.
 */
#include "net/transport/ZRWebSocketState.h"
#include <array>

namespace ZR::Net {

std::string_view ZRWebSocketStateName(ZRWebSocketState state)
{
    static constexpr std::array<std::string_view, 6> names { "Init", "Connecting", "Reconnecting", "WaitReconnect", "Open", "Closed" };
    // A negative value becomes a huge index and so also yields "Unknown".
    auto index = static_cast<size_t>(state);
    return index < names.size() ? names[index] : "Unknown";
}

}
