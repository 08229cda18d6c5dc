/*
 * Accepts a WebSocket handshake and then echoes each message, recording it in the server's
 * received list first. Some text messages are commands by which a test makes the server close,
 * drop the connection, send a long text or answer late. It is a template so that plain and TLS
 * streams share it, each instantiated in its own source.
 */
#pragma once
// The WebSocket echo of the loopback server, for either kind of stream.
#include "tests/support/LoopbackServerImpl.h"
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <sstream>

namespace webtest {

// GCC 12 pairs the coroutine frame's delete with the global new here, not with the
// frame's own operator new that Asio declares: a known false report.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
template <class Stream>
awaitable<void> ServeWebSocket(LoopbackServer::Impl& server, Stream stream)
{
    beast::websocket::stream<Stream> ws(std::move(stream));
    auto [acceptError] = co_await ws.async_accept(noThrow);
    if (acceptError)
        co_return;
    beast::flat_buffer buffer;
    for (;;) {
        auto [ec, n] = co_await ws.async_read(buffer, noThrow);
        // The peer's close shows up as a read error. It is recorded with its code and reason, for
        // example "close:1000:bye", before the coroutine ends.
        if (ec == beast::websocket::error::closed) {
            std::lock_guard lock(server.mutex);
            server.received.push_back("close:" + std::to_string(ws.reason().code) + ":" + std::string(ws.reason().reason.c_str()));
        }
        if (ec)
            co_return;
        const bool text = ws.got_text();
        std::string data = beast::buffers_to_string(buffer.data());
        // A read appends to the buffer, so without this the next message would begin with the
        // present one.
        buffer.consume(buffer.size());
        {
            std::lock_guard lock(server.mutex);
            // Recorded before the commands are looked at, so commands appear in the list too, as
            // in "text:drop".
            server.received.push_back((text ? "text:" : "binary:") + data);
        }
        if (text && data.starts_with("close ")) {
            // "close 4001 going away" closes with code 4001 and the reason "going away"; std::ws
            // skips the blank between them.
            std::istringstream in(data.substr(6));
            unsigned code = 0;
            std::string reason;
            in >> code;
            std::getline(in >> std::ws, reason);
            co_await ws.async_close(beast::websocket::close_reason(static_cast<beast::websocket::close_code>(code), reason), noThrow);
            co_return;
        }
        if (text && data == "drop") {
            // Closes the TCP socket under the WebSocket without a close frame, so the client sees
            // a lost connection.
            beast::get_lowest_layer(ws).socket().close();
            co_return;
        }
        // "big 70000" is answered with 70000 times the letter x.
        if (text && data.starts_with("big ")) {
            // A text of that many bytes.
            data.assign(std::stoul(data.substr(4)), 'x');
        }
        if (text && data.starts_with("delay ")) {
            // "delay 200 hi" waits 200 ms and then echoes "hi". Only this coroutine is suspended;
            // other connections go on.
            std::istringstream in(data.substr(6));
            int ms = 0;
            in >> ms;
            std::getline(in >> std::ws, data);
            asio::steady_timer timer(server.context, std::chrono::milliseconds(ms));
            co_await timer.async_wait(noThrow);
        }
        // The answer goes out as text or binary, like the message it answers.
        ws.text(text);
        auto [writeError, written] = co_await ws.async_write(asio::buffer(data), noThrow);
        if (writeError)
            co_return;
    }
}
#pragma GCC diagnostic pop

}
