#include "engine/web/WebSocketSession.h"
#include "engine/web/IoWorker.h"
#include "engine/web/TlsStore.h"
#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cctype>
#include <cmath>
#include <deque>
#include <optional>

namespace engine::web {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

struct WsUrl {
    bool tls { false };
    std::string host;
    std::string port;
    std::string target;
    std::string hostHeader;
};

std::optional<WsUrl> parseUrl(std::string_view text, std::string& error)
{
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; })) {
        error = "the URL holds spaces or control characters";
        return std::nullopt;
    }
    const size_t schemeEnd = text.find("://");
    std::string scheme(text.substr(0, schemeEnd == std::string_view::npos ? 0 : schemeEnd));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "ws" && scheme != "wss") {
        error = "not a ws: or wss: URL";
        return std::nullopt;
    }
    WsUrl url;
    url.tls = scheme == "wss";
    std::string_view rest = text.substr(schemeEnd + 3);
    if (const size_t hash = rest.find('#'); hash != std::string_view::npos)
        rest = rest.substr(0, hash);
    const size_t pathAt = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, pathAt);
    std::string_view path = pathAt == std::string_view::npos ? std::string_view() : rest.substr(pathAt);
    url.target = path.empty() ? "/" : path.front() == '?' ? "/" + std::string(path) : std::string(path);
    if (authority.find('@') != std::string_view::npos) {
        error = "credentials in the URL are not supported";
        return std::nullopt;
    }
    std::string_view port;
    bool bracketed = false;
    if (authority.starts_with("[")) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "unclosed [ in the host";
            return std::nullopt;
        }
        url.host = std::string(authority.substr(1, close - 1));
        bracketed = true;
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') {
            error = "text after the host";
            return std::nullopt;
        }
        port = after.empty() ? after : after.substr(1);
    } else {
        const size_t colon = authority.find(':');
        url.host = std::string(authority.substr(0, colon));
        port = colon == std::string_view::npos ? std::string_view() : authority.substr(colon + 1);
    }
    if (url.host.empty()) {
        error = "no host in the URL";
        return std::nullopt;
    }
    const bool hasPort = !port.empty();
    if (hasPort) {
        unsigned value = 0;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c)) || (value = value * 10 + static_cast<unsigned>(c - '0')) > 65535) {
                error = "bad port in the URL";
                return std::nullopt;
            }
        }
        if (value == 0) {
            error = "bad port in the URL";
            return std::nullopt;
        }
        url.port = std::to_string(value);
    } else {
        url.port = url.tls ? "443" : "80";
    }
    url.hostHeader = bracketed ? "[" + url.host + "]" : url.host;
    if (hasPort && url.port != (url.tls ? "443" : "80"))
        url.hostHeader += ":" + url.port;
    return url;
}

long toMillis(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return static_cast<long>(std::clamp(seconds * 1000.0, 1.0, 86'400'000.0));
}

// A close reason fits in 123 bytes; cut at a UTF-8 character boundary.
std::string fitCloseReason(std::string reason)
{
    if (reason.size() <= 123)
        return reason;
    size_t end = 123;
    while (end > 0 && (static_cast<unsigned char>(reason[end]) & 0xC0) == 0x80)
        --end;
    reason.resize(end);
    return reason;
}

enum class Phase { Connecting, Upgrading, Open, Closing, Done };

// What a handle asks of a connection, carried out on the I/O thread.
class Connection : public IoConnection {
public:
    virtual void DoSend(std::string data, bool binary) = 0;
    virtual void DoClose(uint16_t code, std::string reason) = 0;
    virtual void DoAbort() = 0;
};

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
    void GoingAway() override { doClose(static_cast<uint16_t>(websocket::close_code::going_away), {}); }

private:
    void start()
    {
        if (m_phase == Phase::Done)
            return;
        if constexpr (Tls) {
            m_tls.emplace(ssl::context::tls_client);
            error_code ec;
            m_tls->set_default_verify_paths(ec);
            std::string trustError = AddTrustedCertificates(m_tls->native_handle(), m_config.Trust);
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
        armTimer(m_config.ConnectTimeout, RequestState::ConnectionTimedOut);
        m_resolver.async_resolve(m_url.host, m_url.port, [self = this->shared_from_this()](error_code ec, tcp::resolver::results_type results) {
            if (self->m_phase == Phase::Done)
                return;
            if (ec)
                return self->fail(WebSocketError::Failure::Socket, ec);
            beast::get_lowest_layer(*self->m_ws).async_connect(results, [self](error_code ec, const tcp::endpoint&) { self->onConnected(ec); });
        });
    }

    void onConnected(error_code ec)
    {
        if (m_phase == Phase::Done)
            return;
        if (ec)
            return fail(WebSocketError::Failure::Socket, ec);
        if constexpr (Tls) {
            auto& stream = m_ws->next_layer();
            error_code addressError;
            asio::ip::make_address(m_url.host, addressError);
            if (addressError) // SNI names hosts, never addresses
                SSL_set_tlsext_host_name(stream.native_handle(), m_url.host.c_str());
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

    void upgrade()
    {
        m_phase = Phase::Upgrading;
        armTimer(m_config.ProcessingTimeout, RequestState::ProcessingTimedOut);
        m_ws->async_handshake(m_upgrade, m_url.hostHeader, m_url.target, [self = this->shared_from_this()](error_code ec) {
            if (self->m_phase == Phase::Done)
                return;
            if (ec)
                return self->fail(WebSocketError::Failure::IO, ec);
            // An open connection has no time limit.
            self->cancelTimer();
            self->m_phase = Phase::Open;
            self->m_emit(WsEvent { WsEvent::Type::Open, {}, {}, 0 });
            self->read();
        });
    }

    void read()
    {
        m_ws->async_read(m_buffer, [self = this->shared_from_this()](error_code ec, size_t) {
            if (self->m_phase == Phase::Done)
                return;
            if (ec == websocket::error::closed)
                return self->finishClosed(self->m_ws->reason());
            if (ec)
                return self->fail(WebSocketError::Failure::IO, ec);
            const bool text = self->m_ws->got_text();
            std::string data = beast::buffers_to_string(self->m_buffer.data());
            self->m_buffer.consume(self->m_buffer.size());
            self->m_emit(WsEvent { text ? WsEvent::Type::Text : WsEvent::Type::Binary, std::move(data), {}, 0 });
            self->read();
        });
    }

    void doSend(std::string data, bool binary)
    {
        if (m_phase != Phase::Open)
            return;
        m_queue.push_back({ std::move(data), binary });
        if (!m_writing)
            writeNext();
    }

    // Beast allows one write at a time; a close asked for meanwhile waits behind the queue.
    void writeNext()
    {
        if (m_phase == Phase::Done)
            return;
        if (m_queue.empty()) {
            if (m_phase == Phase::Closing)
                startClose();
            return;
        }
        m_writing = true;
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

    void doClose(uint16_t code, std::string reason)
    {
        if (m_phase == Phase::Done || m_phase == Phase::Closing)
            return;
        m_ourReason = websocket::close_reason(static_cast<websocket::close_code>(code), reason);
        if (m_phase != Phase::Open)
            return finishClosed(m_ourReason);
        m_phase = Phase::Closing;
        if (!m_writing)
            writeNext();
    }

    void startClose()
    {
        // A peer that never answers the close must not hold the connection forever.
        armTimer(m_config.ProcessingTimeout, RequestState::Finished);
        m_ws->async_close(m_ourReason, [self = this->shared_from_this()](error_code ec) {
            if (self->m_phase == Phase::Done)
                return;
            if (ec && ec != websocket::error::closed)
                return self->fail(WebSocketError::Failure::IO, ec);
            const auto& peer = self->m_ws->reason();
            self->finishClosed(peer.code != websocket::close_code::none ? peer : self->m_ourReason);
        });
    }

    void armTimer(double seconds, RequestState onExpiry)
    {
        cancelTimer();
        const long ms = toMillis(seconds);
        if (ms == 0)
            return;
        m_expiry = onExpiry;
        m_timer.expires_after(std::chrono::milliseconds(ms));
        m_timer.async_wait([self = this->shared_from_this(), generation = m_timerGeneration](error_code ec) {
            // An expiry already queued when the timer was re-armed is stale.
            if (ec || generation != self->m_timerGeneration || self->m_phase == Phase::Done)
                return;
            if (self->m_phase == Phase::Closing)
                return self->finishClosed(self->m_ourReason);
            WebSocketError error;
            error.State = self->m_expiry;
            error.InnerMessage = std::string(RequestStateName(self->m_expiry));
            self->finishWithError(std::move(error));
        });
    }

    void cancelTimer()
    {
        ++m_timerGeneration;
        m_timer.cancel();
    }

    void fail(WebSocketError::Failure kind, error_code ec)
    {
        WebSocketError error;
        error.Kind = kind;
        error.InnerCode = ec.value();
        error.InnerMessage = ec.message();
        if (m_phase == Phase::Upgrading && m_upgrade.result_int() != 0) {
            error.StatusCode = static_cast<int>(m_upgrade.result_int());
            error.StatusMessage = std::string(m_upgrade.reason());
        }
        finishWithError(std::move(error));
    }

    void finishWithError(WebSocketError error)
    {
        if (m_phase == Phase::Done)
            return;
        WsEvent event { WsEvent::Type::Error, {}, std::move(error), 0 };
        finish(std::move(event));
    }

    void finishClosed(const websocket::close_reason& reason)
    {
        if (m_phase == Phase::Done)
            return;
        finish(WsEvent { WsEvent::Type::Closed, std::string(reason.reason.c_str()), {}, static_cast<uint16_t>(reason.code) });
    }

    // The one way a session ends: nothing of it stays pending, and one last event goes out.
    void finish(WsEvent event)
    {
        m_phase = Phase::Done;
        cancelTimer();
        m_resolver.cancel();
        if (m_ws) {
            error_code ignored;
            beast::get_lowest_layer(*m_ws).socket().close(ignored);
        }
        m_queue.clear();
        m_emit(std::move(event));
        m_worker.Unregister(this);
    }

    IoWorker& m_worker;
    asio::io_context& m_context;
    WsConfig m_config;
    WsUrl m_url;
    WsEmit m_emit;
    tcp::resolver m_resolver;
    asio::steady_timer m_timer;
    uint64_t m_timerGeneration { 0 };
    RequestState m_expiry { RequestState::ConnectionTimedOut };
    std::optional<ssl::context> m_tls;
    std::optional<websocket::stream<Next>> m_ws;
    websocket::response_type m_upgrade;
    beast::flat_buffer m_buffer;
    std::deque<Outgoing> m_queue;
    bool m_writing { false };
    websocket::close_reason m_ourReason;
    Phase m_phase { Phase::Connecting };
};

// Stands for a session whose URL was unusable; its one event went out already.
class DeadSession final : public WsSession {
public:
    void Send(std::string, bool) override { }
    void Close(uint16_t, std::string) override { }
    void Abort() override { }
};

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
        m_worker->Post([c = m_connection, data = std::move(data), binary]() mutable {
            if (auto connection = c.lock())
                connection->DoSend(std::move(data), binary);
        });
    }
    void Close(uint16_t code, std::string reason) override
    {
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
std::shared_ptr<WsSession> Start(WsConfig config, WsUrl url, WsEmit emit)
{
    auto worker = IoWorker::Running();
    auto session = std::make_shared<Session<Tls>>(*worker, std::move(config), std::move(url), std::move(emit));
    worker->Register(session);
    session->Begin();
    return std::make_shared<SessionHandle>(std::move(worker), session);
}

}

std::shared_ptr<WsSession> StartWsSession(WsConfig config, WsEmit emit)
{
    std::string error;
    auto url = parseUrl(config.Url, error);
    if (!url) {
        WebSocketError failure;
        failure.InnerMessage = "bad URL: " + error;
        emit(WsEvent { WsEvent::Type::Error, {}, std::move(failure), 0 });
        return std::make_shared<DeadSession>();
    }
    if (url->tls)
        return Start<true>(std::move(config), std::move(*url), std::move(emit));
    return Start<false>(std::move(config), std::move(*url), std::move(emit));
}

void StopWsSessions(double graceSeconds)
{
    const long ms = toMillis(graceSeconds);
    IoWorker::Shutdown(std::chrono::milliseconds(ms));
}

}
