#pragma once
#include "engine/web/HttpFormField.h"
#include "engine/web/HttpResponse.h"
#include "engine/web/TlsTrust.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One HTTP(S) request run on the transfer thread. OnFinished is called once, on the
// main thread through the frame loop, with the final response, also after Abort.
// Destroying the request cancels it and nothing is delivered afterwards.
class HttpRequest final {
public:
    enum class Method { Get, Post };

    explicit HttpRequest(std::string url, Method method = Method::Get);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Read when Send is called. Seconds; the processing time-out runs from the moment
    // the connection stands to the end of the response. <= 0: unbounded.
    double ConnectTimeout { 20.0 };
    double Timeout { 60.0 };
    bool DisableCache { true };
    TlsTrust Trust;

    std::function<void(const HttpResponse&)> OnFinished;

    // Parts of a POST's multipart body.
    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, std::vector<uint8_t> data, std::string fileName = "file", std::string mimeType = "application/octet-stream");

    // Starts the request; a request is sent once. False when it was sent already.
    bool Send();
    // Ends a running request: OnFinished follows with state Aborted.
    void Abort();

    const std::string& Url() const;
    Method GetMethod() const;
    RequestState State() const;
    // The final response once OnFinished was called; before that, its state only.
    const HttpResponse& Response() const;

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

}
