/*
 * Instantiates the WebSocket echo for connections over TLS.
 */
#include "tests/support/LoopbackWebSocket.h"

namespace webtest {

awaitable<void> LoopbackServer::Impl::serveWebSocket(TlsStream stream) { co_await ServeWebSocket(*this, std::move(stream)); }

}
