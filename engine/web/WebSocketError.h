#pragma once
#include "engine/web/RequestState.h"
#include <string>

namespace engine {

// Why a WebSocket ended without a close handshake.
struct WebSocketError {
    // Socket: the address could not be resolved or connected to. IO: the connection
    // stood and its TLS, upgrade, reading or writing failed. None: a time-out, an
    // abort, or a request that never reached the network (bad URL, bad CA setting).
    enum class Failure { None, Socket, IO };

    RequestState State { RequestState::Error };
    Failure Kind { Failure::None };
    int InnerCode { 0 };
    std::string InnerMessage;
    // The upgrade response's status and reason phrase; 0 and empty when none came.
    int StatusCode { 0 };
    std::string StatusMessage;
    // A message came that is larger than a connection reads (the connection ended): asking
    // for the same again would end the same way.
    bool TooBig { false };

    // One line for logs and the error-description event.
    std::string Description() const;
};

}
