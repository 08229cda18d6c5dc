/*
 * Keeps the main thread's view of a connection as a status that goes from Idle to Done. Open
 * starts a session whose events are posted to the main queue, and Deliver turns them into status
 * changes and callbacks. Send, Close and Abort only pass requests to the session; how it ended
 * comes back as an event. The status has no lock, so the methods that use it belong on the main
 * thread.
 */
#include "engine/web/WebSocket.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/web/WebSocketSession.h"

namespace engine {

using web::WsEvent;

struct WebSocket::Impl {
    enum class Status { Idle, Connecting, Open, Closing, Done };

    // Cleared by the destructor; null means that no callback may run any more.
    WebSocket* owner { nullptr };
    std::string url;
    Status status { Status::Idle };
    RequestState state { RequestState::Initial };
    bool abortRequested { false };
    std::shared_ptr<web::WsSession> session;

    // Main thread. The owner may be destroyed by any callback, so it is looked at
    // afresh before each one and the callback is copied before it runs.
    static void Deliver(const std::shared_ptr<Impl>& self, WsEvent event)
    {
        if (self->status == Status::Done || !self->owner)
            return;
        const bool final = event.Kind == WsEvent::Type::Error || event.Kind == WsEvent::Type::Closed;
        // After an abort the first final event counts as the abort, even a Closed one that was
        // already on its way, so the caller gets the Aborted error it was promised.
        if (self->abortRequested) {
            if (!final)
                return;
            event = WsEvent { WsEvent::Type::Error, {}, {}, 0 };
            event.Error.State = RequestState::Aborted;
            event.Error.InnerMessage = "aborted";
        }
        switch (event.Kind) {
        case WsEvent::Type::Open:
            // Close was asked for while connecting: only its OnClosed is due.
            if (self->status != Status::Connecting)
                return;
            self->status = Status::Open;
            Call(self, &WebSocket::OnOpen, "WebSocket.OnOpen");
            break;
        // Messages are still handed on while Closing, since the peer may send until it answers the
        // close.
        case WsEvent::Type::Text:
            Call(self, &WebSocket::OnMessage, "WebSocket.OnMessage", event.Data);
            break;
        case WsEvent::Type::Binary:
            Call(self, &WebSocket::OnBinary, "WebSocket.OnBinary", std::vector<uint8_t>(event.Data.begin(), event.Data.end()));
            break;
        case WsEvent::Type::Closed:
            // Set before the callback runs, so that Close or Abort called from inside it does
            // nothing.
            self->status = Status::Done;
            self->state = RequestState::Finished;
            Call(self, &WebSocket::OnClosed, "WebSocket.OnClosed", event.Code, event.Data);
            break;
        case WsEvent::Type::Error:
            self->status = Status::Done;
            self->state = event.Error.State;
            Call(self, &WebSocket::OnError, "WebSocket.OnError", event.Error);
            // If OnError destroyed the WebSocket, Call finds no owner and this one is skipped.
            Call(self, &WebSocket::OnErrorDescription, "WebSocket.OnErrorDescription", event.Error.Description());
            break;
        }
    }

    template <typename Callback, typename... Args>
    static void Call(const std::shared_ptr<Impl>& self, Callback WebSocket::*member, std::string_view where, const Args&... args)
    {
        if (!self->owner)
            return;
        auto callback = self->owner->*member;
        if (callback)
            Guarded(where, [&] { callback(args...); });
    }
};

WebSocket::WebSocket(std::string url) : m_impl(std::make_shared<Impl>())
{
    m_impl->owner = this;
    m_impl->url = std::move(url);
}

WebSocket::~WebSocket()
{
    // The shared state can outlive this object while Deliver holds it, so the pointer back must go
    // first. The session has to be told to end, because the I/O worker owns the connection and
    // dropping the handle would leave it running.
    m_impl->owner = nullptr;
    if (m_impl->session && m_impl->status != Impl::Status::Done)
        m_impl->session->Abort();
}

void WebSocket::Open()
{
    if (m_impl->status != Impl::Status::Idle) {
        Log::Warning("WebSocket: " + m_impl->url + " was opened already");
        return;
    }
    m_impl->status = Impl::Status::Connecting;
    m_impl->state = RequestState::Processing;
    web::WsConfig config { m_impl->url, ConnectTimeout, ProcessingTimeout, Trust };
    // Weak, because the connection keeps this callback and may live longer than the WebSocket.
    std::weak_ptr<Impl> alive = m_impl;
    // A bad URL emits its error during this call. That event takes the main queue as well, so it
    // is delivered with the status already at Connecting.
    m_impl->session = web::StartWsSession(std::move(config), [alive](WsEvent event) {
        MainQueue().Post([alive, event = std::move(event)]() mutable {
            if (auto self = alive.lock())
                Impl::Deliver(self, std::move(event));
        });
    });
}

bool WebSocket::IsOpen() const { return m_impl->status == Impl::Status::Open; }
RequestState WebSocket::State() const { return m_impl->state; }
const std::string& WebSocket::Url() const { return m_impl->url; }

void WebSocket::Shutdown(double graceSeconds) { web::StopWsSessions(graceSeconds); }

void WebSocket::Send(const std::string& text)
{
    if (!IsOpen() || m_impl->abortRequested) {
        Log::Warning("WebSocket: " + m_impl->url + " is not open, text message dropped");
        return;
    }
    m_impl->session->Send(text, false);
}

void WebSocket::Send(const std::vector<uint8_t>& data)
{
    if (!IsOpen() || m_impl->abortRequested) {
        Log::Warning("WebSocket: " + m_impl->url + " is not open, binary message dropped");
        return;
    }
    m_impl->session->Send(std::string(data.begin(), data.end()), true);
}

void WebSocket::Close(uint16_t code, const std::string& message)
{
    const auto status = m_impl->status;
    if (status != Impl::Status::Connecting && status != Impl::Status::Open)
        return;
    // Send refuses new messages from here on, but those it passed on earlier still go out before
    // the close frame.
    m_impl->status = Impl::Status::Closing;
    m_impl->session->Close(code, message);
}

void WebSocket::Abort()
{
    if (m_impl->status == Impl::Status::Idle || m_impl->status == Impl::Status::Done || m_impl->abortRequested)
        return;
    // The status stays as it is until the final event reaches Deliver, which moves it to Done.
    m_impl->abortRequested = true;
    m_impl->session->Abort();
}

}
