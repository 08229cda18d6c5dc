#include "engine/web/WebDownload.h"
#include "engine/MainThread.h"
#include "engine/web/CurlWorker.h"

namespace engine {

struct WebDownload::Impl {
    std::string url;
    bool done { false };
    std::string error;
    std::vector<uint8_t> bytes;
    std::map<std::string, std::string> headers;
    std::shared_ptr<web::Transfer> transfer;

    void Finish(HttpResponse response)
    {
        transfer.reset();
        done = true;
        if (response.State != RequestState::Finished)
            error = response.Error.empty() ? std::string(RequestStateName(response.State)) : response.Error;
        else if (response.StatusCode >= 400)
            error = std::to_string(response.StatusCode) + (response.Message.empty() ? "" : " " + response.Message);
        bytes = std::move(response.Data);
        headers = std::move(response.Headers);
    }
};

WebDownload::WebDownload(std::string url) : m_impl(std::make_shared<Impl>())
{
    m_impl->url = std::move(url);
    web::TransferSpec spec;
    spec.Url = m_impl->url;
    spec.AllowFile = true;
    spec.ProcessingTimeout = 0; // the engine's download waits as long as data keeps coming
    std::weak_ptr<Impl> alive = m_impl;
    m_impl->transfer = web::StartTransfer(std::move(spec), [alive](HttpResponse response) {
        MainQueue().Post([alive, response = std::move(response)]() mutable {
            if (auto self = alive.lock(); self && !self->done)
                self->Finish(std::move(response));
        });
    });
}

WebDownload::~WebDownload() { web::AbortTransfer(m_impl->transfer); }

const std::string& WebDownload::Url() const { return m_impl->url; }
bool WebDownload::IsDone() const { return m_impl->done; }
const std::string& WebDownload::Error() const { return m_impl->error; }
const std::vector<uint8_t>& WebDownload::Bytes() const { return m_impl->bytes; }
std::string WebDownload::Text() const { return std::string(m_impl->bytes.begin(), m_impl->bytes.end()); }
const std::map<std::string, std::string>& WebDownload::ResponseHeaders() const { return m_impl->headers; }

void WebDownload::Dispose()
{
    web::AbortTransfer(m_impl->transfer);
    m_impl->transfer.reset();
    m_impl->done = true;
    m_impl->bytes = {};
    m_impl->headers = {};
}

}
