/*
 * Runs a WebSocket connection as a chain of asynchronous steps on the I/O thread: resolve,
 * connect, TLS handshake if needed, upgrade, then a read loop beside a write queue, and finally
 * the close. Completion handlers hold a shared pointer to their session and check for the Done
 * phase before going on, because handlers of cancelled operations still run. The session's state
 * has no lock; other threads reach it through a SessionHandle, which posts each request to the
 * worker. The worker owns the connection until finish unregisters it.
 */
#pragma once
// The connection on the I/O thread, one template over the plain and the TLS stream. Its
// members compile in eight sources (the macros at the end): as one source they took six
// minutes and 2.9 GB with the sanitizers.
#include "engine/web/IoWorker.h"
#include "engine/web/TlsStore.h"
#include "engine/web/WebSocketSession.h"
#include "engine/web/WsUrl.h"
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>

namespace engine::web::session {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// A close reason fits in 123 bytes; cut at a UTF-8 character boundary.
inline std::string fitCloseReason(std::string reason)
{
    if (reason.size() <= 123)
        return reason;
    // Steps back while the first byte to be cut is a continuation byte (10xxxxxx), so that a
    // character goes as a whole. With a two-byte character at indexes 122 and 123, reason[123] is
    // a continuation, end becomes 122, and the lead byte there is cut too.
    size_t end = 123;
    while (end > 0 && (static_cast<unsigned char>(reason[end]) & 0xC0) == 0x80)
        --end;
    reason.resize(end);
    return reason;
}

// A session only moves forward through these. Closing is entered from Open alone; a close asked
// for earlier leads straight to Done.
enum class Phase { Connecting, Upgrading, Open, Closing, Done };

// What a handle asks of a connection, carried out on the I/O thread.
class Connection : public IoConnection {
public:
    virtual void DoSend(std::string data, bool binary) = 0;
    virtual void DoClose(uint16_t code, std::string reason) = 0;
    virtual void DoAbort() = 0;
};

// Must be owned by a shared_ptr before Begin, since the handlers call shared_from_this. The worker
// and its context are held as plain references, which rely on the worker ending its connections
// before it frees the context.
template <bool Tls>
class Session final : public Connection, public std::enable_shared_from_this<Session<Tls>> {
    using Next = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;
    struct Outgoing { std::string data; bool binary; };

public:
    Session(IoWorker& worker, WsConfig config, WsUrl url, WsEmit emit)
        : m_worker(worker), m_context(worker.Context()), m_config(std::move(config)), m_url(std::move(url)), m_emit(std::move(emit)),
          m_resolver(m_context), m_timer(m_context)
    {
    }

    void Begin()
    {
        // Posted so that start, and with it the rest of the chain, runs on the I/O thread.
        asio::post(m_context, [self = this->shared_from_this()] { self->start(); });
    }

    void DoSend(std::string data, bool binary) override { doSend(std::move(data), binary); }
    void DoClose(uint16_t code, std::string reason) override { doClose(code, std::move(reason)); }
    void DoAbort() override
    {
        WebSocketError error;
        error.State = RequestState::Aborted;
        error.InnerMessage = "aborted";
        finishWithError(std::move(error));
    }
    // An open connection goes through the close handshake with 1001; one still being made ends at
    // once with a Closed event of that code.
    void GoingAway() override { doClose(static_cast<uint16_t>(websocket::close_code::going_away), {}); }

private:
    void start();
    void onConnected(error_code ec);
    void upgrade();
    void read();
    void doSend(std::string data, bool binary);
    // Beast allows one write at a time; a close asked for meanwhile waits behind the queue.
    void writeNext();
    void doClose(uint16_t code, std::string reason);
    void startClose();
    void armTimer(double seconds, RequestState onExpiry);
    void cancelTimer();
    void fail(WebSocketError::Failure kind, error_code ec);
    void finishWithError(WebSocketError error);
    void finishClosed(const websocket::close_reason& reason);
    // The one way a session ends: nothing of it stays pending, and one last event goes out.
    void finish(WsEvent event);

    IoWorker& m_worker;
    asio::io_context& m_context;
    WsConfig m_config;
    WsUrl m_url;
    WsEmit m_emit;
    tcp::resolver m_resolver;
    asio::steady_timer m_timer;
    uint64_t m_timerGeneration { 0 };
    // The state a time-out reports, set each time the timer is armed.
    RequestState m_expiry { RequestState::ConnectionTimedOut };
    // Declared before m_ws, so that the stream made from this context is destroyed first.
    std::optional<ssl::context> m_tls;
    std::optional<websocket::stream<Next>> m_ws;
    websocket::response_type m_upgrade;
    beast::flat_buffer m_buffer;
    // While a write runs, the front message is the one in flight. The write refers to its bytes
    // without a copy, and a deque leaves them in place when more messages are added behind.
    std::deque<Outgoing> m_queue;
    bool m_writing { false };
    // Reported in the Closed event when the peer gives no code or does not answer in time.
    websocket::close_reason m_ourReason;
    Phase m_phase { Phase::Connecting };
};

template <bool Tls>
void Session<Tls>::start()
{
    // The session is registered before this posted call runs, so a GoingAway from the worker may
    // have ended it already.
    if (m_phase == Phase::Done)
        return;
    if constexpr (Tls) {
        m_tls.emplace(ssl::context::tls_client);
        error_code ec;
        m_tls->set_default_verify_paths(ec);
        std::string trustError = AddTrustedCertificates(m_tls->native_handle(), m_config.Trust);
        // Ends before the host is resolved. State and Kind keep their defaults, Error and None, as
        // nothing reached the network.
        if (!trustError.empty()) {
            WebSocketError error;
            error.InnerMessage = std::move(trustError);
            finishWithError(std::move(error));
            return;
        }
        m_ws.emplace(m_context, *m_tls);
    } else {
        m_ws.emplace(m_context);
    }
    // One timer covers resolving, connecting and the TLS handshake; upgrade then replaces it with
    // its own.
    armTimer(m_config.ConnectTimeout, RequestState::ConnectionTimedOut);
    m_resolver.async_resolve(m_url.host, m_url.port, [self = this->shared_from_this()](error_code ec, tcp::resolver::results_type results) {
        if (self->m_phase == Phase::Done)
            return;
        if (ec)
            return self->fail(WebSocketError::Failure::Socket, ec);
        // The connect tries the resolved endpoints in turn, so an error here means that none of
        // them accepted.
        beast::get_lowest_layer(*self->m_ws).async_connect(results, [self](error_code ec, const tcp::endpoint&) { self->onConnected(ec); });
    });
}

template <bool Tls>
void Session<Tls>::onConnected(error_code ec)
{
    if (m_phase == Phase::Done)
        return;
    if (ec)
        return fail(WebSocketError::Failure::Socket, ec);
    if constexpr (Tls) {
        auto& stream = m_ws->next_layer();
        error_code addressError;
        // Parsed only as a test: the error is set for a name such as "example.com" and clear for
        // an IP literal.
        asio::ip::make_address(m_url.host, addressError);
        if (addressError) // SNI names hosts, never addresses
            SSL_set_tlsext_host_name(stream.native_handle(), m_url.host.c_str());
        // Chain verification is turned on here, and the callback adds the check that the
        // certificate belongs to this host. Both must be in place before the handshake starts.
        stream.set_verify_mode(ssl::verify_peer);
        stream.set_verify_callback(ssl::host_name_verification(m_url.host));
        stream.async_handshake(ssl::stream_base::client, [self = this->shared_from_this()](error_code ec) {
            if (self->m_phase == Phase::Done)
                return;
            if (ec)
                return self->fail(WebSocketError::Failure::IO, ec);
            self->upgrade();
        });
    } else {
        upgrade();
    }
}

template <bool Tls>
void Session<Tls>::upgrade()
{
    m_phase = Phase::Upgrading;
    armTimer(m_config.ProcessingTimeout, RequestState::ProcessingTimedOut);
    // The response is stored in m_upgrade even when the server refuses the upgrade, which lets
    // fail report its status.
    m_ws->async_handshake(m_upgrade, m_url.hostHeader, m_url.target, [self = this->shared_from_this()](error_code ec) {
        if (self->m_phase == Phase::Done)
            return;
        if (ec)
            return self->fail(WebSocketError::Failure::IO, ec);
        // An open connection has no time limit.
        self->cancelTimer();
        self->m_phase = Phase::Open;
        // Emitted before the first read starts, so that no message can come ahead of it.
        self->m_emit(WsEvent { WsEvent::Type::Open, {}, {}, 0 });
        self->read();
    });
}

// Reads one whole message, emits it and calls itself again, so one read at a time is pending while
// the connection lasts. Beast answers pings and handles close frames inside this read.
template <bool Tls>
void Session<Tls>::read()
{
    m_ws->async_read(m_buffer, [self = this->shared_from_this()](error_code ec, size_t) {
        if (self->m_phase == Phase::Done)
            return;
        // Comes up when the peer starts a close, and can also come up when it answers ours while
        // this read is pending. Whichever handler finishes first sets Done, and the other returns.
        if (ec == websocket::error::closed)
            return self->finishClosed(self->m_ws->reason());
        if (ec)
            return self->fail(WebSocketError::Failure::IO, ec);
        const bool text = self->m_ws->got_text();
        std::string data = beast::buffers_to_string(self->m_buffer.data());
        // async_read appends to the buffer, so without this the next message would begin with the
        // bytes of this one.
        self->m_buffer.consume(self->m_buffer.size());
        self->m_emit(WsEvent { text ? WsEvent::Type::Text : WsEvent::Type::Binary, std::move(data), {}, 0 });
        self->read();
    });
}

template <bool Tls>
void Session<Tls>::doSend(std::string data, bool binary)
{
    if (m_phase != Phase::Open)
        return;
    m_queue.push_back({ std::move(data), binary });
    // A running write calls writeNext when it completes and will find the new message there.
    if (!m_writing)
        writeNext();
}

template <bool Tls>
void Session<Tls>::writeNext()
{
    if (m_phase == Phase::Done)
        return;
    // The close starts only when the queue is empty, so messages accepted before Close go out
    // ahead of the close frame.
    if (m_queue.empty()) {
        if (m_phase == Phase::Closing)
            startClose();
        return;
    }
    m_writing = true;
    // The stream keeps this setting from one message to the next, so it is set for each.
    m_ws->text(!m_queue.front().binary);
    m_ws->async_write(asio::buffer(m_queue.front().data), [self = this->shared_from_this()](error_code ec, size_t) {
        self->m_writing = false;
        if (self->m_phase == Phase::Done)
            return;
        if (ec)
            return self->fail(WebSocketError::Failure::IO, ec);
        self->m_queue.pop_front();
        self->writeNext();
    });
}

template <bool Tls>
void Session<Tls>::doClose(uint16_t code, std::string reason)
{
    if (m_phase == Phase::Done || m_phase == Phase::Closing)
        return;
    // Beast stores the reason in a fixed string of 123 bytes, the length fitCloseReason cuts to
    // before the request is posted.
    m_ourReason = websocket::close_reason(static_cast<websocket::close_code>(code), reason);
    if (m_phase != Phase::Open)
        return finishClosed(m_ourReason);
    m_phase = Phase::Closing;
    // With a write in progress, its handler reaches writeNext and starts the close after the last
    // message. On an idle connection nobody else would, so it is done here.
    if (!m_writing)
        writeNext();
}

template <bool Tls>
void Session<Tls>::startClose()
{
    // A peer that never answers the close must not hold the connection forever.
    armTimer(m_config.ProcessingTimeout, RequestState::Finished);
    m_ws->async_close(m_ourReason, [self = this->shared_from_this()](error_code ec) {
        if (self->m_phase == Phase::Done)
            return;
        // The error "closed" means that the handshake is complete, so it counts as success.
        if (ec && ec != websocket::error::closed)
            return self->fail(WebSocketError::Failure::IO, ec);
        const auto& peer = self->m_ws->reason();
        // A close frame may carry no code. If the peer sent 1001, that is reported; if it sent
        // none, our own code and reason are.
        self->finishClosed(peer.code != websocket::close_code::none ? peer : self->m_ourReason);
    });
}

template <bool Tls>
void Session<Tls>::armTimer(double seconds, RequestState onExpiry)
{
    cancelTimer();
    const long ms = WsMillis(seconds);
    // Zero stands for no limit. The previous timer has been cancelled by now, so nothing is left
    // running.
    if (ms == 0)
        return;
    m_expiry = onExpiry;
    m_timer.expires_after(std::chrono::milliseconds(ms));
    m_timer.async_wait([self = this->shared_from_this(), generation = m_timerGeneration](error_code ec) {
        // An expiry already queued when the timer was re-armed is stale.
        if (ec || generation != self->m_timerGeneration || self->m_phase == Phase::Done)
            return;
        // A peer that is too slow to answer the close does not make it an error: Closed goes out
        // with our own code and reason.
        if (self->m_phase == Phase::Closing)
            return self->finishClosed(self->m_ourReason);
        WebSocketError error;
        error.State = self->m_expiry;
        error.InnerMessage = std::string(RequestStateName(self->m_expiry));
        self->finishWithError(std::move(error));
    });
}

// Cancelling cannot recall a handler that is already queued as expired, so the generation marks it
// stale. The first armTimer raises the count from 0 to 1 and its handler keeps 1; upgrade re-arms
// and makes it 2, so the old handler sees 1 against 2 and returns.
template <bool Tls>
void Session<Tls>::cancelTimer()
{
    ++m_timerGeneration;
    m_timer.cancel();
}

template <bool Tls>
void Session<Tls>::fail(WebSocketError::Failure kind, error_code ec)
{
    WebSocketError error;
    error.Kind = kind;
    error.InnerCode = ec.value();
    error.InnerMessage = ec.message();
    error.TooBig = ec == websocket::error::message_too_big;
    // Only a failed upgrade reports the response. A read that fails later would otherwise carry
    // the 101 of the upgrade that worked.
    if (m_phase == Phase::Upgrading && m_upgrade.result_int() != 0) {
        error.StatusCode = static_cast<int>(m_upgrade.result_int());
        error.StatusMessage = std::string(m_upgrade.reason());
    }
    finishWithError(std::move(error));
}

template <bool Tls>
void Session<Tls>::finishWithError(WebSocketError error)
{
    // DoAbort makes no check of its own, so an abort that comes after the end is dropped here.
    if (m_phase == Phase::Done)
        return;
    WsEvent event { WsEvent::Type::Error, {}, std::move(error), 0 };
    finish(std::move(event));
}

template <bool Tls>
void Session<Tls>::finishClosed(const websocket::close_reason& reason)
{
    if (m_phase == Phase::Done)
        return;
    finish(WsEvent { WsEvent::Type::Closed, std::string(reason.reason.c_str()), {}, static_cast<uint16_t>(reason.code) });
}

template <bool Tls>
void Session<Tls>::finish(WsEvent event)
{
    // Set before anything is cancelled: the handlers of the resolver, timer and socket still run
    // afterwards, and this phase is what makes them return.
    m_phase = Phase::Done;
    cancelTimer();
    m_resolver.cancel();
    // There is no stream yet when the session ends before start has made one, for example on a bad
    // CA setting.
    if (m_ws) {
        error_code ignored;
        beast::get_lowest_layer(*m_ws).socket().close(ignored);
    }
    m_queue.clear();
    m_emit(std::move(event));
    // Last, since it may drop the worker's reference to this session. The running handler or the
    // handle's lock holds another, which keeps the object alive until the call returns.
    m_worker.Unregister(this);
}

// Each group over each stream is compiled in WsSession<Group><Stream>.cpp alone.
#define ZR_WS_SESSION_CONNECT(EXTERN, TLS) \
    EXTERN template void Session<TLS>::start(); \
    EXTERN template void Session<TLS>::onConnected(error_code);
#define ZR_WS_SESSION_UPGRADE(EXTERN, TLS) \
    EXTERN template void Session<TLS>::upgrade();
#define ZR_WS_SESSION_TRAFFIC(EXTERN, TLS) \
    EXTERN template void Session<TLS>::read(); \
    EXTERN template void Session<TLS>::doSend(std::string, bool); \
    EXTERN template void Session<TLS>::writeNext();
#define ZR_WS_SESSION_CLOSE(EXTERN, TLS) \
    EXTERN template void Session<TLS>::doClose(uint16_t, std::string); \
    EXTERN template void Session<TLS>::startClose(); \
    EXTERN template void Session<TLS>::armTimer(double, RequestState); \
    EXTERN template void Session<TLS>::cancelTimer(); \
    EXTERN template void Session<TLS>::fail(WebSocketError::Failure, error_code); \
    EXTERN template void Session<TLS>::finishWithError(WebSocketError); \
    EXTERN template void Session<TLS>::finishClosed(const websocket::close_reason&); \
    EXTERN template void Session<TLS>::finish(WsEvent);
#define ZR_WS_SESSION_ALL(EXTERN, TLS) ZR_WS_SESSION_CONNECT(EXTERN, TLS) ZR_WS_SESSION_UPGRADE(EXTERN, TLS) ZR_WS_SESSION_TRAFFIC(EXTERN, TLS) ZR_WS_SESSION_CLOSE(EXTERN, TLS)
// With extern, sources that include this header do not instantiate these members; the source that
// passes an empty first argument does. A member defined outside the class needs an entry in one of
// the groups to be covered.
ZR_WS_SESSION_ALL(extern, false)
ZR_WS_SESSION_ALL(extern, true)


// The main thread's side: it keeps the worker, not the connection, which the worker owns
// and may have ended (then calls do nothing).
class SessionHandle final : public WsSession {
public:
    SessionHandle(std::shared_ptr<IoWorker> worker, std::weak_ptr<Connection> connection)
        : m_worker(std::move(worker)), m_connection(std::move(connection))
    {
    }

    void Send(std::string data, bool binary) override
    {
        // Captures the weak pointer and not the handle, so the handle may be gone when the job
        // runs. Jobs posted from one thread keep their order, so a Close follows the Sends made
        // before it.
        m_worker->Post([c = m_connection, data = std::move(data), binary]() mutable {
            if (auto connection = c.lock())
                connection->DoSend(std::move(data), binary);
        });
    }
    void Close(uint16_t code, std::string reason) override
    {
        // The reason is cut here, before it is posted, so that it fits the fixed field that
        // doClose fills.
        m_worker->Post([c = m_connection, code, reason = fitCloseReason(std::move(reason))]() mutable {
            if (auto connection = c.lock())
                connection->DoClose(code, std::move(reason));
        });
    }
    void Abort() override
    {
        m_worker->Post([c = m_connection] {
            if (auto connection = c.lock())
                connection->DoAbort();
        });
    }

private:
    std::shared_ptr<IoWorker> m_worker;
    std::weak_ptr<Connection> m_connection;
};

template <bool Tls>
std::shared_ptr<WsSession> StartSession(WsConfig config, WsUrl url, WsEmit emit)
{
    auto worker = IoWorker::Running();
    auto session = std::make_shared<Session<Tls>>(*worker, std::move(config), std::move(url), std::move(emit));
    // Must come before Begin. The I/O thread could otherwise finish the session and unregister it
    // first, and a late Register would then hold a dead connection until Stop.
    worker->Register(session);
    session->Begin();
    // The handle keeps only a weak pointer to the session; when this function returns, the worker
    // and the pending handlers are what keep it alive.
    return std::make_shared<SessionHandle>(std::move(worker), session);
}

}
