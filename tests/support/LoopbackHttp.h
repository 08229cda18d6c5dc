#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 at a free port: answers each request by its
// path (without the query) from the routes, 404 otherwise, then closes.
class LoopbackHttp final {
public:
    struct Route {
        int status;
        std::string reason;
        std::string body;
    };

    LoopbackHttp();
    ~LoopbackHttp();
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    void Set(const std::string& path, Route route);
    std::string Url(const std::string& pathAndQuery) const;
    uint16_t Port() const { return m_port; }

private:
    void Serve();
    void Answer(int client);

    int m_listener { -1 };
    uint16_t m_port { 0 };
    std::atomic<bool> m_stop { false };
    std::mutex m_lock;
    std::map<std::string, Route> m_routes;
    std::thread m_thread;
};
