#pragma once
#include <cstdint>
#include <string_view>

namespace ZR::Net {

enum class ZRWebSocketState : int32_t { Init = 0, Connecting = 1, Reconnecting = 2, WaitReconnect = 3, Open = 4, Closed = 5 };

// "Init", "Connecting", ... as the logs print them.
std::string_view ZRWebSocketStateName(ZRWebSocketState state);

}
