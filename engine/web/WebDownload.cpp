#include "engine/web/WebDownload.h"
#include "engine/MainThread.h"
#include "engine/web/CurlWorker.h"
#include <fstream>
#include <optional>

namespace engine {

struct WebDownload::Impl {
    std::string url;
    bool done { false };
    std::string error;
    std::vector<uint8_t> bytes;
    std::map<std::string, std::string> headers;
    std::shared_ptr<web::Transfer> transfer;

    // Any state but Finished gives the response's error text or, without one, the state's name. A
    // finished response of 400 or more gives its status, such as "404 Not Found". The body and
    // headers are kept either way, so Bytes can hold an error page.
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

namespace {
// A local file is read at once rather than on the worker, so a caller that counts
// frames for its time-out sees it done on the next frame, however fast frames run.
std::optional<HttpResponse> ReadLocalFile(const std::string& url)
{
    constexpr std::string_view scheme = "file://";
    if (!url.starts_with(scheme))
        return std::nullopt;
    std::string path;
    for (size_t i = scheme.size(); i < url.size(); ++i) {
        // The value of a hex digit, or -1. Setting bit 32 folds upper case into lower, so 'F' and
        // 'f' both give 15.
        auto hex = [](char c) { return c >= '0' && c <= '9' ? c - '0' : (c | 32) >= 'a' && (c | 32) <= 'f' ? (c | 32) - 'a' + 10 : -1; };
        // "%20" becomes 2 * 16 + 0 = 32, a space. A percent sign without two hex digits behind it
        // is kept as it stands.
        if (url[i] == '%' && i + 2 < url.size() && hex(url[i + 1]) >= 0 && hex(url[i + 2]) >= 0) {
            path += static_cast<char>(hex(url[i + 1]) * 16 + hex(url[i + 2]));
            i += 2;
        } else {
            path += url[i];
        }
    }
    HttpResponse response;
    std::ifstream in(path, std::ios::binary);
    // A stream opens its path as a C string, so a decoded %00 would name the file before it; such
    // a path is refused.
    if (!in || path.find('\0') != std::string::npos) {
        response.State = RequestState::Error;
        response.Error = "Couldn't open file " + path;
        return response;
    }
    response.Data.assign(std::istreambuf_iterator<char>(in), {});
    response.State = RequestState::Finished;
    response.IsSuccess = true;
    return response;
}
}

WebDownload::WebDownload(std::string url) : m_impl(std::make_shared<Impl>())
{
    m_impl->url = std::move(url);
    if (auto local = ReadLocalFile(m_impl->url)) {
        std::weak_ptr<Impl> alive = m_impl;
        MainQueue().Post([alive, response = std::move(*local)]() mutable {
            if (auto self = alive.lock(); self && !self->done)
                self->Finish(std::move(response));
        });
        return;
    }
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
    // A response still waiting in the main queue finds this set and is ignored.
    m_impl->done = true;
    m_impl->bytes = {};
    m_impl->headers = {};
}

}
