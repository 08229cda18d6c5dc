/*
 * Runs HTTP transfers on one background thread over a curl multi handle. StartTransfer and
 * AbortTransfer only put a shared Transfer into a locked queue and wake the thread; its loop takes
 * the queues, lets curl work, collects finished handles, checks the processing limits and then
 * sleeps in the poll. curl's callbacks fill the Transfer's response along the way. Success,
 * failure, time-out and abort on that thread all end in end(), which calls the done callback at
 * most once.
 */
#include "engine/web/CurlWorker.h"
#include "engine/MainThread.h"
#include "engine/web/TlsStore.h"
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <curl/curl.h>
#include <mutex>
#include <optional>
#include <thread>

namespace engine::web {

using SteadyClock = std::chrono::steady_clock;

class Transfer final {
public:
    Transfer(TransferSpec s, TransferDone d) : spec(std::move(s)), done(std::move(d)) { }
    ~Transfer() { release(); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void release()
    {
        // The easy handle goes first, since it still refers to the form and the header list. The
        // pointers are nulled because this runs twice for an ended transfer: from end() and again
        // from the destructor.
        if (easy)
            curl_easy_cleanup(easy);
        if (mime)
            curl_mime_free(mime);
        if (headers)
            curl_slist_free_all(headers);
        easy = nullptr;
        mime = nullptr;
        headers = nullptr;
    }

    // Everything below is touched on the transfer thread only.
    TransferSpec spec;
    TransferDone done;
    CURL* easy { nullptr };
    curl_mime* mime { nullptr };
    curl_slist* headers { nullptr };
    HttpResponse response;
    // Empty until the first connection stands; the processing limit is not applied before that.
    std::optional<SteadyClock::time_point> connectedAt;
    // Set by onTlsContext; completed() prefers it to curl's own text, which could not name the
    // cause.
    std::string trustError;
    // Set once by end(). It makes a late abort or a second ending do nothing.
    bool finished { false };
    // curl writes here for as long as the easy handle lives, so the buffer has to live in the
    // Transfer too.
    char errorText[CURL_ERROR_SIZE] {};
};

namespace {

long toMillis(double seconds)
{
    // NaN, infinity, zero and negatives give 0, which stands for no limit. A tiny limit must not
    // turn into that by truncation: 0.0004 s is 0.4 ms and is raised to 1. The upper bound is one
    // day, which still fits a 32-bit long.
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return static_cast<long>(std::clamp(seconds * 1000.0, 1.0, 86'400'000.0));
}

std::string trim(std::string_view text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(begin, end - begin));
}

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    // curl takes a return value other than the byte count it passed as a write error and fails the
    // transfer.
    const size_t bytes = size * count;
    transfer.response.Data.insert(transfer.response.Data.end(), data, data + bytes);
    return bytes;
}

// A status line starts a new response (redirects, 100 Continue), which drops the headers so far.
size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto& response = static_cast<Transfer*>(user)->response;
    const size_t bytes = size * count;
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        response.Headers.clear();
        response.Message.clear();
        // In "HTTP/1.1 404 Not Found" the spaces found are at 8 and 12, so the message is "Not
        // Found". A status line without a second space leaves the message empty.
        const size_t codeAt = line.find(' ');
        const size_t reasonAt = codeAt == std::string_view::npos ? codeAt : line.find(' ', codeAt + 1);
        if (reasonAt != std::string_view::npos)
            response.Message = trim(line.substr(reasonAt + 1));
        return bytes;
    }
    const size_t colon = line.find(':');
    // The blank line that closes the header block has no colon and is passed over here.
    if (colon == std::string_view::npos || colon == 0)
        return bytes;
    std::string name = trim(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string value = trim(line.substr(colon + 1));
    // Names are lowered first, so "Vary: a" followed by "vary: b" meets the same key and becomes
    // "a, b".
    auto [it, inserted] = response.Headers.try_emplace(name, value);
    if (!inserted)
        it->second += ", " + value;
    return bytes;
}

// Called once the connection (TLS included) stands: the processing time-out starts here.
int onConnected(void* user, char*, char*, int, int)
{
    auto& transfer = *static_cast<Transfer*>(user);
    // curl calls this again for each redirected request. Keeping the first time makes one limit
    // cover the whole chain instead of starting afresh at each hop.
    if (!transfer.connectedAt)
        transfer.connectedAt = SteadyClock::now();
    return CURL_PREREQFUNC_OK;
}

CURLcode onTlsContext(CURL*, void* sslContext, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    // The text is kept in the transfer because the callback can only hand curl an error code,
    // which ends the connection attempt.
    transfer.trustError = AddTrustedCertificates(static_cast<ssl_ctx_st*>(sslContext), transfer.spec.Trust);
    return transfer.trustError.empty() ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

bool isHttps(std::string_view url)
{
    constexpr std::string_view scheme = "https://";
    return url.size() >= scheme.size()
        && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Returns an error text when the handle could not be set up.
std::string configure(Transfer& t)
{
    t.easy = curl_easy_init();
    if (!t.easy)
        return "cannot create a transfer";
    CURL* e = t.easy;
    const TransferSpec& spec = t.spec;
    // Lets run() get from a finished easy handle back to its Transfer. The raw pointer holds
    // because m_active owns the Transfer until end() has taken the handle out.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, spec.Url.c_str());
    // Outside URLs must not read local files; only the engine download asks for file:.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, spec.AllowFile ? "http,https,file" : "http,https");
    // An https request never goes on in the clear: a redirect to http would send its text
    // (and after a 307 its body) unprotected. Hosts that are http by configuration keep both.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, isHttps(spec.Url) ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    // Keeps curl from using signals, which do not suit a process with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // Covers the connection phase alone; checkProcessingTimeouts enforces the limit for the rest.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, toMillis(spec.ConnectTimeout));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &onConnected);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, &t);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!spec.Trust.Empty()) {
        curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, &onTlsContext);
        curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, &t);
        // The extra authorities must not leak to other requests through curl's shared
        // store cache, a pooled connection or a resumed session.
        curl_easy_setopt(e, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    }
    if (spec.DisableCache) {
        // curl keeps using this list without copying it, so it stays in the Transfer until
        // release().
        t.headers = curl_slist_append(t.headers, "Cache-Control: no-cache");
        t.headers = curl_slist_append(t.headers, "Pragma: no-cache");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    }
    if (spec.Post) {
        // A POST without fields still goes out as a POST with a body of length zero, not as a
        // multipart form.
        if (spec.Form.empty()) {
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, 0L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, "");
        } else {
            t.mime = curl_mime_init(e);
            // An early return frees nothing itself: begin() passes the error to end(), whose
            // release() takes whatever was created so far.
            if (!t.mime)
                return "cannot build the form";
            for (const auto& field : spec.Form) {
                curl_mimepart* part = curl_mime_addpart(t.mime);
                if (!part)
                    return "cannot build the form";
                curl_mime_name(part, field.Name.c_str());
                // curl reads a null pointer as "no data" even for an empty part.
                curl_mime_data(part, field.Data.empty() ? "" : reinterpret_cast<const char*>(field.Data.data()), field.Data.size());
                if (!field.FileName.empty())
                    curl_mime_filename(part, field.FileName.c_str());
                if (!field.MimeType.empty())
                    curl_mime_type(part, field.MimeType.c_str());
            }
            curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
        }
    }
    return {};
}

// One thread runs every transfer through a curl multi handle. It lives until the
// process ends, so no transfer outlives it.
class CurlWorker final {
public:
    static CurlWorker& Instance()
    {
        static CurlWorker worker;
        return worker;
    }

    void Start(std::shared_ptr<Transfer> transfer)
    {
        // Without a multi handle there is no thread to answer, so the failure is delivered here,
        // on the caller's thread and before StartTransfer returns.
        if (!m_multi) {
            HttpResponse failed;
            failed.State = RequestState::Error;
            failed.Error = "curl could not be started";
            if (auto done = std::move(transfer->done))
                done(std::move(failed));
            return;
        }
        {
            std::lock_guard lock(m_mutex);
            m_incoming.push_back(std::move(transfer));
        }
        wake();
    }

    void Abort(std::shared_ptr<Transfer> transfer)
    {
        if (!m_multi)
            return;
        {
            std::lock_guard lock(m_mutex);
            m_aborts.push_back(std::move(transfer));
        }
        wake();
    }

private:
    CurlWorker()
    {
        // Created first, so the queue outlives this worker at exit.
        MainQueue();
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        // Started last, when the multi handle and the queues it reads exist.
        if (m_multi)
            m_thread = std::thread([this] { run(); });
    }

    ~CurlWorker()
    {
        {
            // The stop flag is set under the lock and the thread joined before anything else is
            // touched; from then on m_active can be used here without a race. Handles must leave
            // the multi handle before either is cleaned up.
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        wake();
        if (m_thread.joinable())
            m_thread.join();
        for (auto& t : m_active)
            if (m_multi && t->easy)
                curl_multi_remove_handle(m_multi, t->easy);
        // Results of transfers cut short by the exit go nowhere.
        m_active.clear();
        m_incoming.clear();
        m_aborts.clear();
        if (m_multi)
            curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    void wake()
    {
        // Ends a running poll at once, or makes the next one return immediately, so a job queued
        // just before the poll is not left until its wait runs out.
        if (m_multi)
            curl_multi_wakeup(m_multi);
    }

    void run()
    {
        for (;;) {
            std::vector<std::shared_ptr<Transfer>> incoming, aborts;
            {
                std::lock_guard lock(m_mutex);
                if (m_stop)
                    return;
                // Taking the queues by swap keeps the lock short. Callbacks run from begin() and
                // end() without it, so they may start or abort transfers themselves.
                incoming.swap(m_incoming);
                aborts.swap(m_aborts);
            }
            // Starts come before aborts, so a transfer started and aborted within one round is
            // already active when end() looks for it and still reports Aborted.
            for (auto& t : incoming)
                begin(std::move(t));
            for (auto& t : aborts)
                end(*t, RequestState::Aborted, "aborted");
            int running = 0;
            curl_multi_perform(m_multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
                if (msg->msg != CURLMSG_DONE)
                    continue;
                void* user = nullptr;
                // The message dies with the handle's removal, which happens inside completed();
                // its result is therefore passed by value and msg is not used afterwards.
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &user);
                if (user)
                    completed(*static_cast<Transfer*>(user), msg->data.result);
            }
            const int waitMs = checkProcessingTimeouts();
            curl_multi_poll(m_multi, nullptr, 0, waitMs, nullptr);
        }
    }

    void begin(std::shared_ptr<Transfer> transfer)
    {
        Transfer& t = *transfer;
        if (t.finished)
            return;
        t.response.State = RequestState::Processing;
        // Made active before it is configured, so that t stays owned after the move and end() can
        // find it on either failure below. After end() t may be gone, hence the immediate returns.
        m_active.push_back(std::move(transfer));
        if (auto error = configure(t); !error.empty()) {
            end(t, RequestState::Error, error);
            return;
        }
        if (curl_multi_add_handle(m_multi, t.easy) != CURLM_OK)
            end(t, RequestState::Error, "cannot start the transfer");
    }

    void completed(Transfer& t, CURLcode result)
    {
        // CURLE_OK means a full response arrived, whatever its status: a 404 is Finished with
        // IsSuccess false.
        if (result == CURLE_OK) {
            long code = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
            t.response.StatusCode = static_cast<int>(code);
            t.response.IsSuccess = code >= 200 && code < 300;
            end(t, RequestState::Finished, {});
            return;
        }
        // No total limit is set on curl, so its time-out can only be the connect one.
        if (result == CURLE_OPERATION_TIMEDOUT) {
            end(t, RequestState::ConnectionTimedOut, "connection timed out");
            return;
        }
        // A 3xx status shows that a server did answer and that the refused scheme came from its
        // redirect, not from the request's own url.
        if (result == CURLE_UNSUPPORTED_PROTOCOL && isHttps(t.spec.Url)) {
            long code = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
            if (code >= 300 && code < 400) {
                end(t, RequestState::Error, "refused a redirect from https to another scheme");
                return;
            }
        }
        // Most specific text first: the trust failure, then curl's detail for this transfer, then
        // the general text for the code.
        std::string message = !t.trustError.empty() ? t.trustError
            : t.errorText[0] != '\0'                 ? std::string(t.errorText)
                                                     : std::string(curl_easy_strerror(result));
        end(t, RequestState::Error, message);
    }

    // Ends connected transfers past their processing limit; returns how long the poll may wait.
    int checkProcessingTimeouts()
    {
        const auto now = SteadyClock::now();
        auto wait = std::chrono::milliseconds(1000);
        // Collected first and ended after the loop, because end() erases from m_active and would
        // invalidate the iteration.
        std::vector<Transfer*> expired;
        for (auto& t : m_active) {
            const long limit = toMillis(t->spec.ProcessingTimeout);
            if (!t->connectedAt || limit == 0)
                continue;
            // The remaining time is rounded up: with 0.4 ms left, rounding down would give a wait
            // of 0 and spin the loop until the deadline.
            const auto deadline = *t->connectedAt + std::chrono::milliseconds(limit);
            if (now >= deadline)
                expired.push_back(t.get());
            else
                wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
        }
        for (Transfer* t : expired)
            end(*t, RequestState::ProcessingTimedOut, "processing timed out");
        return expired.empty() ? static_cast<int>(wait.count()) : 0;
    }

    // The one way a transfer ends: its handle leaves the multi handle and its result is handed over.
    void end(Transfer& t, RequestState state, const std::string& error)
    {
        // The first ending wins; an abort that arrives after completion changes nothing.
        if (t.finished)
            return;
        t.finished = true;
        if (t.easy && m_multi)
            curl_multi_remove_handle(m_multi, t.easy);
        t.response.State = state;
        t.response.Error = error;
        if (state != RequestState::Finished)
            t.response.IsSuccess = false;
        // Callback and response are moved out before the Transfer is let go. The callback runs
        // last, when curl's handles are freed and m_active is settled.
        auto done = std::move(t.done);
        HttpResponse response = std::move(t.response);
        t.release();
        auto it = std::find_if(m_active.begin(), m_active.end(), [&](const auto& p) { return p.get() == &t; });
        // m_active may hold the last reference, so this one keeps t alive until the function
        // returns.
        std::shared_ptr<Transfer> keep;
        if (it != m_active.end()) {
            keep = std::move(*it);
            m_active.erase(it);
        }
        if (done)
            done(std::move(response));
    }

    CURLM* m_multi { nullptr };
    // Guards m_incoming, m_aborts and m_stop, which callers and the transfer thread share.
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Transfer>> m_incoming;
    std::vector<std::shared_ptr<Transfer>> m_aborts;
    bool m_stop { false };
    // Used without the lock: by the transfer thread alone, and by the destructor once that thread
    // is joined.
    std::vector<std::shared_ptr<Transfer>> m_active;
    std::thread m_thread;
};

}

std::shared_ptr<Transfer> StartTransfer(TransferSpec spec, TransferDone done)
{
    auto transfer = std::make_shared<Transfer>(std::move(spec), std::move(done));
    CurlWorker::Instance().Start(transfer);
    return transfer;
}

void AbortTransfer(const std::shared_ptr<Transfer>& transfer)
{
    // Only queues the abort; the transfer ends later, on its own thread.
    if (transfer)
        CurlWorker::Instance().Abort(transfer);
}

}
