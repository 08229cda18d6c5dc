#include "tests/support/LoopbackHttp.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackHttp::LoopbackHttp()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(m_listener, 16);
    socklen_t len = sizeof addr;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

LoopbackHttp::~LoopbackHttp()
{
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

void LoopbackHttp::Set(const std::string& path, Route route)
{
    std::lock_guard lock(m_lock);
    m_routes[path] = std::move(route);
}

std::string LoopbackHttp::Url(const std::string& pathAndQuery) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + pathAndQuery;
}

void LoopbackHttp::Serve()
{
    while (!m_stop) {
        pollfd p { m_listener, POLLIN, 0 };
        if (::poll(&p, 1, 20) <= 0)
            continue;
        int client = ::accept(m_listener, nullptr, nullptr);
        if (client >= 0) {
            Answer(client);
            ::close(client);
        }
    }
}

void LoopbackHttp::Answer(int client)
{
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p { client, POLLIN, 0 };
        if (::poll(&p, 1, 2000) <= 0)
            return;
        ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        request.append(buf, static_cast<size_t>(n));
    }
    size_t start = request.find(' ') + 1;
    size_t end = request.find(' ', start);
    std::string path = request.substr(start, end - start);
    path = path.substr(0, path.find('?'));
    Route route { 404, "Not Found", "missing" };
    {
        std::lock_guard lock(m_lock);
        if (auto it = m_routes.find(path); it != m_routes.end())
            route = it->second;
    }
    std::string response = "HTTP/1.1 " + std::to_string(route.status) + " " + route.reason + "\r\nContent-Length: "
        + std::to_string(route.body.size()) + "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" + route.body;
    size_t sent = 0;
    while (sent < response.size()) {
        ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
}
