/*
 * Instantiates the WebSocket echo for connections without TLS.
 */
#include "tests/support/LoopbackWebSocket.h"

namespace webtest {

awaitable<void> LoopbackServer::Impl::serveWebSocket(PlainStream stream) { co_await ServeWebSocket(*this, std::move(stream)); }

}
