#pragma once
#include "net/transport/ZREventTable.h"
#include "net/transport/ZRPacket.h"
#include "net/transport/ZRSocketOptions.h"
#include "net/transport/ZRWebSocketErrors.h"
#include "net/transport/ZRWebSocketState.h"
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Application;
class WebSocket;
struct WebSocketError;
}

namespace ZR::Net {

// One client connection to one server URL: numbers and sends requests, routes what comes
// back through its reply table, keeps the connection alive with a heartbeat, notices a
// dead one, and retries after a randomised delay when asked. Every failure leaves as a
// ZRWebSocketErrors code through OnNetErrorHandler. Events and ticks arrive on the main
// thread; only the acknowledgement counter is shared with other threads.
// While it is subscribed to the heartbeat (connecting, open, waiting to reconnect) or a
// connection it dropped has not ended yet, the socket keeps itself alive.
class ZRWebSocket final : public std::enable_shared_from_this<ZRWebSocket> {
public:
    using UtcTime = std::chrono::system_clock::time_point;
    // The minimum time value: "never" / "none".
    static constexpr UtcTime NONE = UtcTime::min();
    // The underlying request's limits, in seconds.
    static constexpr double CONNECT_TIMEOUT = 20;
    static constexpr double PROCESSING_TIMEOUT = 30;
    // Connections a too-big message may end and be reconnected after, on one socket.
    static constexpr int32_t TOO_BIG_RETRIES = 1;

    static std::shared_ptr<ZRWebSocket> Create(std::string url, bool isGuest, ZRSocketOptions options = {});
    ~ZRWebSocket();
    ZRWebSocket(const ZRWebSocket&) = delete;
    ZRWebSocket& operator=(const ZRWebSocket&) = delete;

    std::function<void(const std::string&)> OnOpenHandler;
    std::function<void(ZRWebSocketErrors)> OnNetErrorHandler;
    std::function<void(const std::shared_ptr<ZRWebSocket>&)> OnDestoryHandler;
    std::function<void(const ZRPacket&)> OnPingHandler;

    void Open();
    void Close(bool force);
    // Takes the next acknowledgement number, registers the callback once-only under it and
    // cmd, then sends. Without a connection object nothing is sent, registered or reported.
    void Send(int32_t cmd, std::shared_ptr<const boost::json::value> args, ZRWebSocketCallback callback, std::string ver);
    // Registers under (ackid, cmd); ackid -1000 stands for 0, the number of pushes.
    ZRCallbackHandle Subscribe(int32_t cmd, ZRWebSocketCallback callback, bool onlyOnce, int32_t ackid);
    void SendPacket(const ZRPacket& packet, bool isRetry);
    void Receive(const ZRPacket& packet);
    bool Running() const { return m_state == ZRWebSocketState::Open; }
    void TryToReconnect();
    // false: the application goes to the background; true: it is back without a restart.
    void SwitchStage(bool flag);
    // Close, report RECONNECT_FAILED, dispose.
    void Destory(bool force = true);
    void UnsubscribeHeartbeat();

    const std::string& Uri() const { return m_uri; }
    const ZRSocketOptions& Options() const { return m_options; }
    engine::WebSocket* Implementation() const { return m_implementation.get(); }
    int32_t nextAckId() const { return m_nextAckId.load(); }
    ZREventTable& EventCallbacks() { return m_eventCallbacks; }
    int32_t ReconnectAttempts() const { return m_reconnectAttempts; }
    UtcTime ReconnectAt() const { return m_reconnectAt; }
    ZRWebSocketState state() const { return m_state; }
    UtcTime ConnectionStarted() const { return m_connectionStarted; }
    UtcTime LastHeartbeat() const { return m_lastHeartbeat; }
    UtcTime LastPongReceived() const { return m_lastPongReceived; }
    bool isReConnect() const { return m_isReConnect; }
    bool isGuest() const { return m_isGuest; }
    UtcTime switchStageTime() const { return m_switchStageTime; }
    // The manager's key: the URL, with "_Guest" for a guest connection.
    std::string Nickname() const { return m_isGuest ? m_uri + "_Guest" : m_uri; }

    struct Key {
        explicit Key() = default;
    };
    ZRWebSocket(Key, std::string url, bool isGuest, ZRSocketOptions options);

private:
    static UtcTime Now();
    void SubscribeHeartbeat();
    void Tick();
    void HandleNetException(ZRWebSocketErrors code);
    void Report(ZRWebSocketErrors code);
    void Dispose();
    void Retire(std::unique_ptr<engine::WebSocket> connection);
    void Attach(engine::WebSocket& connection);
    void Detach(engine::WebSocket& connection);
    void Ended(engine::WebSocket* connection);

    void OnOpened(engine::WebSocket* ws);
    void OnText(const std::string& text);
    void OnBinary(const std::vector<uint8_t>& data);
    void OnError(engine::WebSocket* ws, const engine::WebSocketError& error);
    void OnClosed(engine::WebSocket* ws, uint16_t code, const std::string& message);

    std::string m_uri;
    ZRSocketOptions m_options;
    std::unique_ptr<engine::WebSocket> m_implementation;
    // Connections this socket dropped, kept until their last event was delivered.
    std::vector<std::unique_ptr<engine::WebSocket>> m_retired;
    static void KeepWhileRetiring(const std::shared_ptr<ZRWebSocket>& socket, bool keep);
    std::atomic<int32_t> m_nextAckId { 0 };
    ZREventTable m_eventCallbacks;
    int32_t m_reconnectAttempts { 0 };
    int32_t m_tooBigFailures { 0 };
    UtcTime m_reconnectAt { NONE };
    ZRWebSocketState m_state { ZRWebSocketState::Init };
    UtcTime m_connectionStarted { NONE };
    UtcTime m_lastHeartbeat { NONE };
    UtcTime m_lastPongReceived { NONE };
    bool m_isReConnect { false };
    bool m_isGuest { false };
    UtcTime m_switchStageTime { NONE };
    engine::Application* m_heartbeatApp { nullptr };
    uint64_t m_heartbeatId { 0 };
    std::weak_ptr<void> m_heartbeatToken; // alive exactly while subscribed
};

}
