/*
 * Serves HTTP on one accepted connection, over a plain or a TLS stream with the same template.
 * Each request is read, remembered as the server's last one, matched against the routes and
 * answered, and the loop goes on until the client stops keeping the connection alive or a read or
 * write fails.
 */
#include "tests/support/LoopbackServerImpl.h"
#include <boost/beast/http.hpp>

namespace webtest {

namespace http = beast::http;

namespace {

template <class Stream>
awaitable<void> ServeHttp(LoopbackServer::Impl& server, Stream& stream)
{
    // Lives outside the loop because a read may take in bytes of the following request, which the
    // next pass needs.
    beast::flat_buffer buffer;
    for (;;) {
        http::request<http::string_body> request;
        auto [ec, n] = co_await http::async_read(stream, buffer, request, noThrow);
        if (ec)
            co_return;
        http::response<http::string_body> response;
        {
            // Guards last and routes against the test's thread. The block ends before the write,
            // so the lock is not held while the coroutine is suspended.
            std::lock_guard lock(server.mutex);
            server.last = LoopbackServer::Request { std::string(request.method_string()), std::string(request.target()), std::string(request[http::field::content_type]),
                std::string(request[http::field::cache_control]), request.body() };
            // A route names a whole target, or a path that answers whatever its query.
            const std::string target(request.target());
            // With a route for "/a", the target "/a?x=1" misses here and is found below as "/a"; a
            // route for "/a?x=1" itself would win. Without a query, find gives npos and the same
            // target is looked up again.
            auto it = server.routes.find(target);
            if (it == server.routes.end())
                it = server.routes.find(target.substr(0, target.find('?')));
            const LoopbackServer::Impl::Answer answer = it != server.routes.end() ? it->second : LoopbackServer::Impl::Answer { 404, "no such page", "text/plain" };
            response.result(static_cast<unsigned>(answer.status));
            response.set(http::field::content_type, answer.contentType);
            // A redirect's route holds the address it sends to.
            if (answer.status >= 300 && answer.status < 400)
                response.set(http::field::location, answer.body);
            response.body() = answer.body;
        }
        response.version(request.version());
        response.keep_alive(request.keep_alive());
        // Sets the length header from the body, so it has to come after the body is filled in.
        response.prepare_payload();
        auto [writeError, written] = co_await http::async_write(stream, response, noThrow);
        if (writeError || !request.keep_alive())
            co_return;
    }
}


}

awaitable<void> LoopbackServer::Impl::serveHttp(PlainStream& stream) { co_await ServeHttp(*this, stream); }
awaitable<void> LoopbackServer::Impl::serveHttp(TlsStream& stream) { co_await ServeHttp(*this, stream); }

}
