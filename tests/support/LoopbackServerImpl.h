/*
 * Holds the state and the coroutines of the test server. acceptLoop starts one serve coroutine for
 * each connection; serve drains it silently, or wraps it in TLS when a context is set, and
 * serveStream passes it on to HTTP or WebSocket by kind. All coroutines run on the one io_context,
 * while routes, the last request and the received messages are shared under the mutex.
 */
#pragma once
// The loopback server's insides, shared by the sources that serve HTTP and WebSocket.
#include "tests/support/TestServers.h"
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/experimental/as_tuple.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace webtest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using asio::awaitable;
using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// Makes an awaited operation return its error code as the first tuple element instead of throwing,
// so each caller must look at it.
inline constexpr auto noThrow = asio::experimental::as_tuple(asio::use_awaitable);

struct LoopbackServer::Impl {
    struct Answer { int status; std::string body, contentType; };

    // Declared first so the streams in the context's coroutines die before it.
    std::optional<ssl::context> tls;
    // The hint of 1 tells Asio that a single thread will run the context.
    asio::io_context context { 1 };
    tcp::acceptor acceptor { context };
    Kind kind;
    // Connections taken in and connections finished; they are equal when none is being served.
    // Atomic, so they can be read without the mutex.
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
            // An accept error, such as the acceptor being closed, ends the loop.
            if (ec)
                co_return;
            ++accepted;
            asio::co_spawn(context, serve(std::move(socket)), asio::detached);
        }
    }

    awaitable<void> serve(tcp::socket socket)
    {
        // Reads and discards whatever arrives and never replies, until the peer closes or the read
        // fails.
        if (kind == Kind::Silent) {
            char buffer[512];
            for (;;) {
                auto [ec, n] = co_await socket.async_read_some(asio::buffer(buffer), noThrow);
                if (ec)
                    break;
            }
        } else if (tls) {
            TlsStream stream(std::move(socket), *tls);
            auto [ec] = co_await stream.async_handshake(ssl::stream_base::server, noThrow);
            // After a failed handshake nothing is served, yet the connection still counts as ended
            // below.
            if (!ec)
                co_await serveStream(std::move(stream));
        } else {
            co_await serveStream(PlainStream(std::move(socket)));
        }
        ++ended;
    }

    template <class Stream>
    awaitable<void> serveStream(Stream stream)
    {
        // HTTP borrows the stream, which stays alive in this suspended frame; WebSocket takes it
        // over, since its own stream object wraps it.
        if (kind == Kind::Http)
            co_await serveHttp(stream);
        else
            co_await serveWebSocket(std::move(stream));
    }

    // Each in a source of its own: their coroutines over two kinds of stream are the
    // heaviest code of the test support to compile.
    awaitable<void> serveHttp(PlainStream& stream);
    awaitable<void> serveHttp(TlsStream& stream);
    awaitable<void> serveWebSocket(PlainStream stream);
    awaitable<void> serveWebSocket(TlsStream stream);

};


}
