/*
 * Wraps one transfer as a request object for the main thread. Send copies the settings into a spec
 * and starts the transfer; its result comes back on the transfer thread, is posted to the main
 * queue and reaches Deliver, which stores it and calls OnFinished. The state sits in a shared Impl
 * that the posted job refers to weakly, so a result for a destroyed request is dropped.
 */
#include "engine/web/HttpRequest.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/web/CurlWorker.h"

namespace engine {

struct HttpRequest::Impl {
    // Nulled by the destructor, so Deliver can tell that nobody is left to call.
    HttpRequest* owner { nullptr };
    std::string url;
    Method method { Method::Get };
    std::vector<HttpFormField> form;
    HttpResponse response;
    std::shared_ptr<web::Transfer> transfer;
    bool sent { false };
    bool abortRequested { false };

    // Main thread. An abort asked for before the result arrived wins over that result.
    static void Deliver(const std::shared_ptr<Impl>& self, HttpResponse result)
    {
        // With the transfer gone, a later Abort does nothing.
        self->transfer.reset();
        if (self->abortRequested && result.State != RequestState::Aborted) {
            result.State = RequestState::Aborted;
            result.IsSuccess = false;
            result.Error = "aborted";
        }
        self->response = std::move(result);
        if (!self->owner)
            return;
        // A copy: the callback may destroy the request.
        auto callback = self->owner->OnFinished;
        // self keeps the Impl, and with it the response passed here, alive even if the callback
        // destroys the request.
        if (callback)
            Guarded("HttpRequest.OnFinished", [&] { callback(self->response); });
    }
};

HttpRequest::HttpRequest(std::string url, Method method) : m_impl(std::make_shared<Impl>())
{
    m_impl->owner = this;
    m_impl->url = std::move(url);
    m_impl->method = method;
}

HttpRequest::~HttpRequest()
{
    m_impl->owner = nullptr;
    web::AbortTransfer(m_impl->transfer);
}

void HttpRequest::AddField(std::string name, std::string value)
{
    m_impl->form.push_back({ std::move(name), std::vector<uint8_t>(value.begin(), value.end()), {}, {} });
}

void HttpRequest::AddBinaryData(std::string name, std::vector<uint8_t> data, std::string fileName, std::string mimeType)
{
    m_impl->form.push_back({ std::move(name), std::move(data), std::move(fileName), std::move(mimeType) });
}

bool HttpRequest::Send()
{
    if (m_impl->sent) {
        Log::Warning("HttpRequest: " + m_impl->url + " was sent already");
        return false;
    }
    m_impl->sent = true;
    m_impl->response.State = RequestState::Processing;
    web::TransferSpec spec;
    spec.Url = m_impl->url;
    spec.Post = m_impl->method == Method::Post;
    spec.Form = m_impl->form;
    spec.ConnectTimeout = ConnectTimeout;
    spec.ProcessingTimeout = Timeout;
    spec.DisableCache = DisableCache;
    spec.Trust = Trust;
    // A strong reference would form a cycle, since Impl holds the transfer and the transfer holds
    // this callback.
    std::weak_ptr<Impl> alive = m_impl;
    m_impl->transfer = web::StartTransfer(std::move(spec), [alive](HttpResponse result) {
        // Going through the queue also lets the assignment of transfer finish before Deliver
        // resets it.
        MainQueue().Post([alive, result = std::move(result)]() mutable {
            if (auto self = alive.lock())
                Impl::Deliver(self, std::move(result));
        });
    });
    return true;
}

void HttpRequest::Abort()
{
    // Nothing to abort before Send, after delivery or a second time.
    if (!m_impl->transfer || m_impl->abortRequested)
        return;
    m_impl->abortRequested = true;
    web::AbortTransfer(m_impl->transfer);
}

const std::string& HttpRequest::Url() const { return m_impl->url; }
HttpRequest::Method HttpRequest::GetMethod() const { return m_impl->method; }
RequestState HttpRequest::State() const { return m_impl->response.State; }
const HttpResponse& HttpRequest::Response() const { return m_impl->response; }

}
