#pragma once
#include "engine/web/RequestState.h"
#include "engine/web/TlsTrust.h"
#include "engine/web/WebSocketError.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace web {
class WsSession;
}

// A ws: or wss: client connection run on the I/O thread. Every event arrives on the
// main thread through the frame loop. A connection ends with exactly one OnClosed or
// one OnError (followed by OnErrorDescription); nothing comes after it, and nothing
// at all once the WebSocket is destroyed.
class WebSocket final {
public:
    explicit WebSocket(std::string url);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Read when Open is called, in seconds (<= 0: unbounded). The connect time-out
    // covers resolving, TCP and TLS; the processing time-out the upgrade (and a close
    // handshake), never the open connection.
    double ConnectTimeout { 20.0 };
    double ProcessingTimeout { 30.0 };
    // wss: verifies the chain and host name against the system store plus this.
    TlsTrust Trust;

    std::function<void()> OnOpen;
    std::function<void(const std::string& text)> OnMessage;
    std::function<void(const std::vector<uint8_t>& data)> OnBinary;
    std::function<void(const WebSocketError& error)> OnError;
    std::function<void(uint16_t code, const std::string& message)> OnClosed;
    std::function<void(const std::string& description)> OnErrorDescription;

    // Connects once; a second call is ignored.
    void Open();
    bool IsOpen() const;
    // Initial, then Processing until the connection ends: Finished after a close
    // handshake, else the error's state.
    RequestState State() const;

    // Dropped with a warning unless open.
    void Send(const std::string& text);
    void Send(const std::vector<uint8_t>& data);
    // OnClosed follows with the code and reason the server answered (before the
    // upgrade, with this code and message).
    void Close(uint16_t code = 1000, const std::string& message = {});
    // OnError with state Aborted follows; events still on their way are dropped.
    void Abort();

    const std::string& Url() const;

    // At exit, after the game closed its sockets: every connection still live is asked
    // to close (1001, going away) and given up to graceSeconds, then the rest are ended
    // and the I/O thread stops, before anything static goes. Their events are dropped
    // and WebSockets left over do nothing. A later Open starts a new I/O thread.
    static void Shutdown(double graceSeconds);

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

}
