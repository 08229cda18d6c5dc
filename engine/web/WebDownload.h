#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The engine's own download of an http(s) URL or a file:// path, polled by the
// caller. It starts when made; its results change only on the main thread, in the
// frame loop, when the download ends.
class WebDownload final {
public:
    explicit WebDownload(std::string url);
    ~WebDownload();
    WebDownload(const WebDownload&) = delete;
    WebDownload& operator=(const WebDownload&) = delete;

    const std::string& Url() const;
    bool IsDone() const;
    // Empty when the download succeeded.
    const std::string& Error() const;
    const std::vector<uint8_t>& Bytes() const;
    std::string Text() const;
    // Names in lower case.
    const std::map<std::string, std::string>& ResponseHeaders() const;
    // Cancels a running download and frees what it holds; it then stays done with
    // nothing. Safe to call more than once.
    void Dispose();

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

}
