#pragma once
#include "engine/web/TlsTrust.h"
#include "engine/web/WebSocketError.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The I/O-thread side of engine::WebSocket; only WebSocket.cpp includes this.
namespace engine::web {

struct WsEvent {
    enum class Type { Open, Text, Binary, Error, Closed };
    Type Kind { Type::Open };
    std::string Data;
    WebSocketError Error;
    uint16_t Code { 0 };
};

struct WsConfig {
    std::string Url;
    double ConnectTimeout { 20.0 };
    double ProcessingTimeout { 30.0 };
    TlsTrust Trust;
};

// Called on the I/O thread. After an Error or Closed event nothing more comes.
using WsEmit = std::function<void(WsEvent)>;

// Thread-safe handle: each call is carried out later on the I/O thread.
class WsSession {
public:
    virtual ~WsSession() = default;
    virtual void Send(std::string data, bool binary) = 0;
    // Before the upgrade this ends the attempt with a Closed event carrying code and reason.
    virtual void Close(uint16_t code, std::string reason) = 0;
    virtual void Abort() = 0;
};

std::shared_ptr<WsSession> StartWsSession(WsConfig config, WsEmit emit);
// Closes every live session (1001, going away), waits up to grace for the close
// handshakes, then ends the rest and the I/O thread. Handles left over do nothing.
void StopWsSessions(double graceSeconds);

}
