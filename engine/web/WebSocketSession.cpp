/*
 * Parses the URL and picks the TLS or the plain session from its scheme. A bad URL still yields a
 * handle, one that ignores its calls, so that callers need no null check.
 */
#include "engine/web/WebSocketSession.h"
#include "engine/web/IoWorker.h"
#include "engine/web/WsSessionImpl.h"
#include "engine/web/WsUrl.h"

namespace engine::web {

namespace {

// Stands for a session whose URL was unusable; its one event went out already.
class DeadSession final : public WsSession {
public:
    void Send(std::string, bool) override { }
    void Close(uint16_t, std::string) override { }
    void Abort() override { }
};

}

std::shared_ptr<WsSession> StartWsSession(WsConfig config, WsEmit emit)
{
    std::string error;
    auto url = ParseWsUrl(config.Url, error);
    if (!url) {
        WebSocketError failure;
        failure.InnerMessage = "bad URL: " + error;
        // Goes out on the caller's thread before the handle is returned, unlike the events of a
        // real session, which come from the I/O thread.
        emit(WsEvent { WsEvent::Type::Error, {}, std::move(failure), 0 });
        return std::make_shared<DeadSession>();
    }
    if (url->tls)
        return session::StartSession<true>(std::move(config), std::move(*url), std::move(emit));
    return session::StartSession<false>(std::move(config), std::move(*url), std::move(emit));
}

void StopWsSessions(double graceSeconds)
{
    const long ms = WsMillis(graceSeconds);
    IoWorker::Shutdown(std::chrono::milliseconds(ms));
}

}
