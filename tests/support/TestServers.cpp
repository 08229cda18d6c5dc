#include "tests/support/TestServers.h"
#include "engine/MainThread.h"
#include <arpa/inet.h>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/experimental/as_tuple.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace webtest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using asio::awaitable;

namespace {
constexpr auto noThrow = asio::experimental::as_tuple(asio::use_awaitable);

sockaddr_in loopback(uint16_t port)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

uint16_t boundPort(int fd)
{
    sockaddr_in address {};
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}
}

std::string FixturePath(const std::string& name)
{
    return (std::filesystem::path(ZR_SOURCE_DIR) / "tests/support/fixtures" / name).string();
}

std::string ReadFixture(const std::string& name)
{
    std::ifstream in(FixturePath(name), std::ios::binary);
    if (!in)
        throw std::runtime_error("missing fixture " + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        engine::MainQueue().RunPending();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct LoopbackServer::Impl {
    struct Answer { int status; std::string body, contentType; };

    // Declared first so the streams in the context's coroutines die before it.
    std::optional<ssl::context> tls;
    asio::io_context context { 1 };
    tcp::acceptor acceptor { context };
    Kind kind;
    std::atomic<int> accepted { 0 }, ended { 0 };
    mutable std::mutex mutex;
    std::map<std::string, Answer> routes;
    std::optional<Request> last;
    std::vector<std::string> received;
    std::thread thread;

    awaitable<void> acceptLoop()
    {
        for (;;) {
            auto [ec, socket] = co_await acceptor.async_accept(noThrow);
            if (ec)
                co_return;
            ++accepted;
            asio::co_spawn(context, serve(std::move(socket)), asio::detached);
        }
    }

    awaitable<void> serve(tcp::socket socket)
    {
        if (kind == Kind::Silent) {
            char buffer[512];
            for (;;) {
                auto [ec, n] = co_await socket.async_read_some(asio::buffer(buffer), noThrow);
                if (ec)
                    break;
            }
        } else if (tls) {
            beast::ssl_stream<beast::tcp_stream> stream(std::move(socket), *tls);
            auto [ec] = co_await stream.async_handshake(ssl::stream_base::server, noThrow);
            if (!ec)
                co_await serveStream(std::move(stream));
        } else {
            co_await serveStream(beast::tcp_stream(std::move(socket)));
        }
        ++ended;
    }

    template <class Stream>
    awaitable<void> serveStream(Stream stream)
    {
        if (kind == Kind::Http)
            co_await serveHttp(stream);
        else
            co_await serveWebSocket(std::move(stream));
    }

    template <class Stream>
    awaitable<void> serveHttp(Stream& stream)
    {
        beast::flat_buffer buffer;
        for (;;) {
            http::request<http::string_body> request;
            auto [ec, n] = co_await http::async_read(stream, buffer, request, noThrow);
            if (ec)
                co_return;
            http::response<http::string_body> response;
            {
                std::lock_guard lock(mutex);
                last = Request { std::string(request.method_string()), std::string(request.target()), std::string(request[http::field::content_type]),
                    std::string(request[http::field::cache_control]), request.body() };
                // A route names a whole target, or a path that answers whatever its query.
                const std::string target(request.target());
                auto it = routes.find(target);
                if (it == routes.end())
                    it = routes.find(target.substr(0, target.find('?')));
                const Answer answer = it != routes.end() ? it->second : Answer { 404, "no such page", "text/plain" };
                response.result(static_cast<unsigned>(answer.status));
                response.set(http::field::content_type, answer.contentType);
                response.body() = answer.body;
            }
            response.version(request.version());
            response.keep_alive(request.keep_alive());
            response.prepare_payload();
            auto [writeError, written] = co_await http::async_write(stream, response, noThrow);
            if (writeError || !request.keep_alive())
                co_return;
        }
    }

    template <class Stream>
    awaitable<void> serveWebSocket(Stream stream)
    {
        websocket::stream<Stream> ws(std::move(stream));
        auto [acceptError] = co_await ws.async_accept(noThrow);
        if (acceptError)
            co_return;
        beast::flat_buffer buffer;
        for (;;) {
            auto [ec, n] = co_await ws.async_read(buffer, noThrow);
            if (ec == websocket::error::closed) {
                std::lock_guard lock(mutex);
                received.push_back("close:" + std::to_string(ws.reason().code) + ":" + std::string(ws.reason().reason.c_str()));
            }
            if (ec)
                co_return;
            const bool text = ws.got_text();
            std::string data = beast::buffers_to_string(buffer.data());
            buffer.consume(buffer.size());
            {
                std::lock_guard lock(mutex);
                received.push_back((text ? "text:" : "binary:") + data);
            }
            if (text && data.starts_with("close ")) {
                std::istringstream in(data.substr(6));
                unsigned code = 0;
                std::string reason;
                in >> code;
                std::getline(in >> std::ws, reason);
                co_await ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason), noThrow);
                co_return;
            }
            if (text && data == "drop") {
                beast::get_lowest_layer(ws).socket().close();
                co_return;
            }
            if (text && data.starts_with("delay ")) {
                std::istringstream in(data.substr(6));
                int ms = 0;
                in >> ms;
                std::getline(in >> std::ws, data);
                asio::steady_timer timer(context, std::chrono::milliseconds(ms));
                co_await timer.async_wait(noThrow);
            }
            ws.text(text);
            auto [writeError, written] = co_await ws.async_write(asio::buffer(data), noThrow);
            if (writeError)
                co_return;
        }
    }
};

LoopbackServer::LoopbackServer(Kind kind, Cert cert) : m_impl(std::make_unique<Impl>())
{
    m_impl->kind = kind;
    if (cert != Cert::None) {
        const std::string name = cert == Cert::Localhost ? "localhost" : "wrong";
        m_impl->tls.emplace(ssl::context::tls_server);
        m_impl->tls->use_certificate_chain_file(FixturePath("web_" + name + "_cert.pem"));
        m_impl->tls->use_private_key_file(FixturePath("web_" + name + "_key.pem"), ssl::context::pem);
    }
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    m_impl->acceptor.open(endpoint.protocol());
    m_impl->acceptor.set_option(tcp::acceptor::reuse_address(true));
    m_impl->acceptor.bind(endpoint);
    m_impl->acceptor.listen();
    asio::co_spawn(m_impl->context, m_impl->acceptLoop(), asio::detached);
    m_impl->thread = std::thread([impl = m_impl.get()] { impl->context.run(); });
}

LoopbackServer::~LoopbackServer()
{
    m_impl->context.stop();
    m_impl->thread.join();
}

uint16_t LoopbackServer::Port() const { return m_impl->acceptor.local_endpoint().port(); }

std::string LoopbackServer::Url(std::string_view scheme, std::string_view path) const
{
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

void LoopbackServer::Route(std::string target, int status, std::string body, std::string contentType)
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->routes[std::move(target)] = { status, std::move(body), std::move(contentType) };
}

int LoopbackServer::Accepted() const { return m_impl->accepted; }
int LoopbackServer::Ended() const { return m_impl->ended; }

std::optional<LoopbackServer::Request> LoopbackServer::LastRequest() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->last;
}

std::vector<std::string> LoopbackServer::Received() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->received;
}

UnacceptedPort::UnacceptedPort()
{
    m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in any = loopback(0);
    if (m_listen < 0 || bind(m_listen, reinterpret_cast<const sockaddr*>(&any), sizeof(any)) != 0 || listen(m_listen, 0) != 0)
        throw std::runtime_error("cannot listen on loopback");
    m_port = boundPort(m_listen);
    // With a backlog of 0 the accept queue holds one connection; once this filler's
    // handshake completes, every further SYN is dropped and the connect hangs.
    const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in target = loopback(m_port);
    connect(filler, reinterpret_cast<const sockaddr*>(&target), sizeof(target));
    m_fillers.push_back(filler);
    pollfd ready { filler, POLLOUT, 0 };
    if (poll(&ready, 1, 2000) != 1)
        throw std::runtime_error("the backlog filler did not connect");
}

UnacceptedPort::~UnacceptedPort()
{
    for (int fd : m_fillers)
        close(fd);
    if (m_listen >= 0)
        close(m_listen);
}

uint16_t ClosedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in any = loopback(0);
    bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof(any));
    const uint16_t port = boundPort(fd);
    close(fd);
    return port;
}

}
