/*
 * Runs one socket as a state machine driven from two sides: connection events wired up by Attach,
 * and Tick, which the application's heartbeat calls. A failure goes through HandleNetException,
 * which either reports it or lets TryToReconnect set a time at which Tick calls Open again. Close
 * moves the old connection to the retired list, where it stays until a queued main-thread task
 * frees it, because it may still be delivering an event. Handlers can drop the last outside
 * reference to the socket, so methods that run them or let go of the heartbeat first take a
 * reference to themselves.
 */
#include "net/transport/ZRWebSocket.h"
#include "core/logging/PacketLog.h"
#include "core/logging/ZRLog.h"
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/Random.h"
#include "engine/web/WebSocket.h"
#include <algorithm>
#include <climits>
#include <cmath>

namespace ZR::Net {

namespace {
using UtcTime = ZRWebSocket::UtcTime;
using std::chrono::milliseconds;

// now - since; forever when since is "none".
milliseconds Since(UtcTime now, UtcTime since)
{
    // NONE is the smallest time value, so subtracting it would overflow. The maximum span exceeds
    // any ordinary interval, so "never happened" counts as overdue.
    if (since == ZRWebSocket::NONE)
        return milliseconds::max();
    return std::chrono::duration_cast<milliseconds>(now - since);
}

// Negative spans become 0 and spans beyond INT_MAX are capped, so the cast to int cannot wrap.
int WholeMilliseconds(milliseconds span) { return static_cast<int>(std::clamp<int64_t>(span.count(), 0, INT_MAX)); }

std::string FailureMessage(const engine::WebSocketError& error)
{
    return error.InnerMessage.empty() ? error.Description() : error.InnerMessage;
}
}

// The reply table is given its socket here and not in the constructor, because no shared_ptr to
// the object exists until make_shared returns.
std::shared_ptr<ZRWebSocket> ZRWebSocket::Create(std::string url, bool isGuest, ZRSocketOptions options)
{
    auto socket = std::make_shared<ZRWebSocket>(Key {}, std::move(url), isGuest, options);
    socket->m_eventCallbacks.WebSocket = socket;
    return socket;
}

ZRWebSocket::ZRWebSocket(Key, std::string url, bool isGuest, ZRSocketOptions options)
    : m_uri(std::move(url))
    , m_options(options)
    , m_isGuest(isGuest)
{
}

// The heartbeat holds the socket while subscribed, so reaching here means it let go.
ZRWebSocket::~ZRWebSocket() = default;

UtcTime ZRWebSocket::Now() { return engine::Time::UtcNow(); }

void ZRWebSocket::SubscribeHeartbeat()
{
    // A live token means a subscription already exists, so a second call cannot double the ticks.
    if (!m_heartbeatToken.expired())
        return;
    auto* app = engine::Application::Current();
    if (!app)
        return;
    // The token dies with the subscription, also when the application goes first.
    auto token = std::make_shared<char>();
    m_heartbeatToken = token;
    m_heartbeatApp = app;
    // The stored function owns both the socket and the only lasting copy of the token. Removing it
    // therefore ends the token and gives up the heartbeat's hold on the socket.
    m_heartbeatId = app->Heartbeat().Subscribe([self = shared_from_this(), token](float) { self->Tick(); });
}

// The caller must hold a reference to the socket: removing the subscription can release the last
// other one, and fields are still written afterwards.
void ZRWebSocket::UnsubscribeHeartbeat()
{
    // An expired token means the subscription is gone, perhaps together with the application, so
    // the raw application pointer is used only while the token lives.
    if (!m_heartbeatToken.expired() && m_heartbeatApp)
        m_heartbeatApp->Heartbeat().Unsubscribe(m_heartbeatId);
    m_heartbeatToken.reset();
    m_heartbeatApp = nullptr;
}

void ZRWebSocket::Tick()
{
    const UtcTime now = Now();
    if (m_state == ZRWebSocketState::Open && m_implementation) {
        // Close resets m_lastHeartbeat to NONE, so after a reconnection the first tick in the Open
        // state sends a heartbeat at once instead of waiting a full interval.
        if (Since(now, m_lastHeartbeat) > m_options.PingInterval) {
            SendPacket(ZRPacket(ZRPacket::CMD_HEART_BEAT, ZRPacket::CMD_HEART_BEAT, nullptr, ""), false);
            m_lastHeartbeat = now;
        }
        if (Since(now, m_lastPongReceived) > m_options.PingTimeout)
            HandleNetException(ZRWebSocketErrors::PING_PONG);
    } else if (m_state == ZRWebSocketState::Reconnecting) {
        if (m_reconnectAt != NONE && now >= m_reconnectAt)
            Open();
    }
}

// Starts a fresh connection from any state except Connecting and Open. Both the first connection
// and the timed retry from Tick come through here.
void ZRWebSocket::Open()
{
    if (m_state == ZRWebSocketState::Connecting || m_state == ZRWebSocketState::Open) {
        ZRLog::PrintfWarning("Websocket Open State = " + std::string(ZRWebSocketStateName(m_state)));
        return;
    }
    auto self = shared_from_this();
    m_connectionStarted = Now();
    m_reconnectAt = NONE;
    m_state = ZRWebSocketState::Connecting;
    SubscribeHeartbeat();

    auto connection = std::make_unique<engine::WebSocket>(m_uri);
    connection->ConnectTimeout = CONNECT_TIMEOUT;
    connection->ProcessingTimeout = PROCESSING_TIMEOUT;
    // The callbacks are attached before the connection is opened, so that no early event is
    // missed.
    Attach(*connection);
    // A connection left from before is aborted and retired, not destroyed. Once it is replaced,
    // its late open and error events no longer match m_implementation and are ignored.
    if (m_implementation) {
        m_implementation->Abort();
        Retire(std::move(m_implementation));
    }
    m_implementation = std::move(connection);
    m_implementation->Open();
}

// Leaves m_reconnectAt and the registered reply callbacks as they are. TryToReconnect depends on
// the first, since it sets the time before it calls this.
void ZRWebSocket::Close(bool force)
{
    if (m_state == ZRWebSocketState::Closed)
        return;
    auto self = shared_from_this();
    UnsubscribeHeartbeat();
    // The state changes before the connection is ended, so that OnError can recognise a resulting
    // error as the socket's own doing and not start a reconnection.
    m_state = ZRWebSocketState::Closed;
    m_lastHeartbeat = NONE;
    if (m_implementation) {
        if (force)
            m_implementation->Abort();
        else
            m_implementation->Close();
        Retire(std::move(m_implementation));
        ZRLog::PrintfWarning("Close 146 Lines");
    }
}

void ZRWebSocket::Send(int32_t cmd, std::shared_ptr<const boost::json::value> args, ZRWebSocketCallback callback, std::string ver)
{
    if (!m_implementation)
        return;
    // fetch_add returns the old value, so the first request gets 1 and 0 stays free for pushes.
    // The atomic step gives concurrent callers different numbers.
    const int32_t ackId = m_nextAckId.fetch_add(1) + 1;
    ZRPacket packet(ackId, cmd, std::move(args), std::move(ver));
    // Registered before sending, so that a quick reply already finds its callback.
    Subscribe(cmd, std::move(callback), true, ackId);
    SendPacket(packet, false);
}

ZRCallbackHandle ZRWebSocket::Subscribe(int32_t cmd, ZRWebSocketCallback callback, bool onlyOnce, int32_t ackid)
{
    if (ackid == -1000)
        ackid = 0;
    return m_eventCallbacks.Register(ackid, cmd, std::move(callback), onlyOnce);
}

void ZRWebSocket::SendPacket(const ZRPacket& packet, bool /*isRetry*/)
{
    const std::string text = packet.Encode();
    // Logged before the connection is checked, so a packet can appear in the log without having
    // been sent.
    if (packet.cmd != ZRPacket::CMD_HEART_BEAT)
        PacketLog::Printf(text, true, packet.cmd);
    if (m_implementation)
        m_implementation->Send(text);
}

void ZRWebSocket::Receive(const ZRPacket& packet)
{
    // Heartbeat replies stop here and never reach the reply table; they only renew the time that
    // Tick checks against PingTimeout.
    if (packet.cmd != ZRPacket::CMD_HEART_BEAT) {
        m_eventCallbacks.Call(packet);
        return;
    }
    m_lastPongReceived = Now();
    if (OnPingHandler && m_lastHeartbeat != NONE) {
        auto handler = OnPingHandler;
        handler(packet);
    }
}

// Schedules a retry; Tick opens it when the time comes. A closed socket is not revived, and a
// retry already waiting is not postponed or counted twice.
void ZRWebSocket::TryToReconnect()
{
    if (m_state == ZRWebSocketState::Closed || m_state == ZRWebSocketState::Reconnecting) {
        ZRLog::PrintfWarning("TryToReconnect Current State = " + std::string(ZRWebSocketStateName(m_state)));
        return;
    }
    auto self = shared_from_this();
    if (!m_options.Reconnection) {
        Destory();
        return;
    }
    ++m_reconnectAttempts;
    m_isReConnect = true;

    // With the defaults, base 3000 and factor 0.5 give a spread of 1500, so the delay is drawn
    // between 1500 and 4500 ms. With a base of 4000 the range would be 2000 to 6000, and the 5000
    // ms maximum would cut off its upper part.
    const int base = WholeMilliseconds(m_options.ReconnectionDelay);
    const float spread = m_options.RandomizationFactor() * static_cast<float>(base);
    const int low = static_cast<int>(std::trunc(static_cast<float>(base) - spread));
    const int high = static_cast<int>(std::trunc(static_cast<float>(base) + spread));
    const int delay = std::min(engine::Random::Range(low, high), WholeMilliseconds(m_options.ReconnectionDelayMax));

    m_reconnectAt = Now() + milliseconds(delay);
    Close(true);
    // Close has just set Closed and dropped the heartbeat. Both must be restored, because the
    // retry starts only from a tick in the Reconnecting state.
    m_state = ZRWebSocketState::Reconnecting;
    SubscribeHeartbeat();
}

// Moves the last reply time forward by the time spent in the background, so that it does not count
// as silence. With a reply at 100 s, leaving at 110 s and returning at 200 s, the reply time
// becomes 190 s and only 10 s of silence count.
void ZRWebSocket::SwitchStage(bool flag)
{
    const UtcTime now = Now();
    if (!flag)
        m_switchStageTime = now;
    else if (m_switchStageTime != NONE && m_lastPongReceived != NONE)
        m_lastPongReceived += now - m_switchStageTime;
}

// With AutoConnect on, listeners get TRY_CONNECT in place of the specific code. If a listener
// closes the socket during that report, TryToReconnect finds it Closed and does nothing.
void ZRWebSocket::HandleNetException(ZRWebSocketErrors code)
{
    m_state = ZRWebSocketState::WaitReconnect;
    if (!m_options.AutoConnect) {
        Report(code);
        return;
    }
    Report(ZRWebSocketErrors::TRY_CONNECT);
    TryToReconnect();
}

void ZRWebSocket::Report(ZRWebSocketErrors code)
{
    if (OnNetErrorHandler) {
        // Called through a copy, because the handler may lead to OnNetErrorHandler being cleared,
        // which would destroy the function while it runs.
        auto handler = OnNetErrorHandler;
        handler(code);
    }
}

void ZRWebSocket::Destory(bool force)
{
    auto self = shared_from_this();
    // The order matters: closing first keeps Dispose from also reporting SERVER_CLOSED, and
    // reporting comes before Dispose because the manager's destroy handler clears
    // OnNetErrorHandler.
    Close(force);
    Report(ZRWebSocketErrors::RECONNECT_FAILED);
    Dispose();
}

void ZRWebSocket::Dispose()
{
    auto self = shared_from_this();
    // Any state but Closed means the socket did not end the connection itself, so listeners are
    // told that the server did.
    if (m_state != ZRWebSocketState::Closed)
        Report(ZRWebSocketErrors::SERVER_CLOSED);
    if (m_implementation)
        Detach(*m_implementation);
    m_state = ZRWebSocketState::Closed;
    if (OnDestoryHandler) {
        auto handler = OnDestoryHandler;
        handler(self);
    }
}

void ZRWebSocket::KeepWhileRetiring(const std::shared_ptr<ZRWebSocket>& socket, bool keep)
{
    // Held here rather than by the socket itself, so that what is still retiring when the
    // process ends is released with this list instead of leaking in a cycle. Main thread.
    static std::vector<std::shared_ptr<ZRWebSocket>> retiring;
    // Removing before adding keeps at most one entry per socket, however many of its connections
    // are retiring.
    std::erase(retiring, socket);
    if (keep)
        retiring.push_back(socket);
}

void ZRWebSocket::Retire(std::unique_ptr<engine::WebSocket> connection)
{
    if (!connection)
        return;
    // Even an ended connection may be delivering its last event right now: it goes later.
    const bool ended = connection->State() != engine::RequestState::Processing;
    engine::WebSocket* raw = connection.get();
    m_retired.push_back(std::move(connection));
    KeepWhileRetiring(shared_from_this(), true);
    // A connection no longer processing may have no event left that would trigger its release, so
    // the release is queued here.
    if (ended)
        Ended(raw);
}

// The pointer is only compared, never dereferenced, so calling this twice for one connection does
// no harm.
void ZRWebSocket::Ended(engine::WebSocket* connection)
{
    // Later: the connection is still delivering this event.
    engine::MainQueue().Post([weak = weak_from_this(), connection] {
        auto self = weak.lock();
        if (!self)
            return;
        std::erase_if(self->m_retired, [&](const auto& c) { return c.get() == connection; });
        if (self->m_retired.empty())
            KeepWhileRetiring(self, false);
    });
}

// The callbacks hold the socket weakly: it owns the connection, which owns them, so a strong
// reference would form a cycle. The raw pointer only tells handlers which connection is speaking.
void ZRWebSocket::Attach(engine::WebSocket& connection)
{
    engine::WebSocket* raw = &connection;
    std::weak_ptr<ZRWebSocket> weak = weak_from_this();
    connection.OnOpen = [weak, raw] {
        if (auto self = weak.lock())
            self->OnOpened(raw);
    };
    connection.OnMessage = [weak](const std::string& text) {
        if (auto self = weak.lock())
            self->OnText(text);
    };
    connection.OnBinary = [weak](const std::vector<uint8_t>& data) {
        if (auto self = weak.lock())
            self->OnBinary(data);
    };
    connection.OnError = [weak, raw](const engine::WebSocketError& error) {
        if (auto self = weak.lock())
            self->OnError(raw, error);
    };
    connection.OnClosed = [weak, raw](uint16_t code, const std::string& message) {
        if (auto self = weak.lock()) {
            self->OnClosed(raw, code, message);
            self->Ended(raw);
        }
    };
    connection.OnErrorDescription = [weak, raw](const std::string& description) {
        ZRLog::Printf("ErrorDesc: " + description);
        if (auto self = weak.lock())
            self->Ended(raw);
    };
}

void ZRWebSocket::Detach(engine::WebSocket& connection)
{
    connection.OnOpen = nullptr;
    connection.OnMessage = nullptr;
    connection.OnBinary = nullptr;
    connection.OnError = nullptr;
    connection.OnClosed = nullptr;
    connection.OnErrorDescription = nullptr;
}

void ZRWebSocket::OnOpened(engine::WebSocket* ws)
{
    if (ws != m_implementation.get())
        return;
    auto self = shared_from_this();
    m_state = ZRWebSocketState::Open;
    // Starts the timeout from the moment of opening. Left at NONE, the next tick would see endless
    // silence and report PING_PONG.
    m_lastPongReceived = Now();
    m_reconnectAttempts = 0;
    if (OnOpenHandler) {
        auto handler = OnOpenHandler;
        handler("");
    }
}

void ZRWebSocket::OnText(const std::string& text)
{
    auto self = shared_from_this();
    // Text that does not decode to a packet is dropped without a report.
    if (auto packet = ZRPacket::FromText(text))
        Receive(*packet);
}

void ZRWebSocket::OnBinary(const std::vector<uint8_t>& data)
{
    auto self = shared_from_this();
    if (auto packet = ZRPacket::FromBytes(data))
        Receive(*packet);
}

void ZRWebSocket::OnError(engine::WebSocket* ws, const engine::WebSocketError& error)
{
    auto self = shared_from_this();
    const std::string message = FailureMessage(error);
    if (!m_implementation) {
        ZRLog::PrintfWarning("Unkonw Error ZrWebSocket 288 Line" + message);
    } else if (m_implementation.get() != ws) {
        ZRLog::PrintfWarning("Unkonw Error ZrWebSocket 281 Line" + message);
        return;
    }
    if (m_state == ZRWebSocketState::Closed) {
        // Only a connection this socket closed itself ends here: it is let go, but that
        // is no failed reconnection (which would put up the reconnect alert).
        ZRLog::PrintfWarning("Unkonw Error ZrWebSocket 292 Line" + message);
        Dispose();
        return;
    }
    if (error.StatusCode != 0)
        ZRLog::Printf("Status Code from Server: " + std::to_string(error.StatusCode) + " and Message: " + error.StatusMessage);
    switch (error.State) {
    // An abort schedules nothing, so the one made by TryToReconnect does not disturb the retry it
    // has just planned.
    case engine::RequestState::Aborted:
        ZRLog::Printf("Request Aborted!");
        return;
    case engine::RequestState::ConnectionTimedOut:
        ZRLog::Printf("Connection Timed Out!");
        break;
    case engine::RequestState::ProcessingTimedOut:
        ZRLog::Printf("Processing the request Timed Out!");
        break;
    default:
        if (error.Kind == engine::WebSocketError::Failure::Socket)
            ZRLog::Printf("SocketException :  " + message);
        else if (error.Kind == engine::WebSocketError::Failure::IO && error.InnerCode != 0)
            ZRLog::Printf("IOException SocketException : Msg = " + error.InnerMessage + " , ErrorCode = " + std::to_string(error.InnerCode));
        else if (error.Kind == engine::WebSocketError::Failure::IO)
            ZRLog::Printf("IOException :  " + message);
        ZRLog::Printf("An WebSocket error occured: " + (message.empty() ? std::string("Unknown") : message));
        break;
    }
    // A reply larger than a connection reads comes again after the reconnection's login:
    // it is asked for once more, then the player is told instead of looping.
    if (error.TooBig && ++m_tooBigFailures > TOO_BIG_RETRIES) {
        ZRLog::PrintfWarning("A message from " + m_uri + " was too big for the connection again; no more reconnections");
        Destory();
        return;
    }
    // The count grows in TryToReconnect and returns to 0 on opening. With 3 attempts allowed,
    // failures at counts 0, 1 and 2 may retry; the next one in a row destroys the socket.
    if (m_reconnectAttempts < m_options.ReconnectionAttempts) {
        ZRLog::Printf("Try to reconnect Url = " + m_uri);
        HandleNetException(ZRWebSocketErrors::CONNECT_FAILED);
    } else {
        Destory();
    }
}

void ZRWebSocket::OnClosed(engine::WebSocket* ws, uint16_t code, const std::string& message)
{
    auto self = shared_from_this();
    ZRLog::Printf("websocket close , state code = " + std::to_string(code) + " , url=" + m_uri + " , ErrorMsg = " + message);
    // The close of an older connection is only logged while the current one is open or the state
    // is Open, so it cannot take down a working socket.
    if (!m_implementation || m_implementation.get() == ws || (!m_implementation->IsOpen() && m_state != ZRWebSocketState::Open))
        Dispose();
    else
        ZRLog::Printf("ZrWebSocket OnClosed 359 Line");
}

}
