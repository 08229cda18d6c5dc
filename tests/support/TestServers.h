#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Loopback servers and helpers for the web client tests.
namespace webtest {

// tests/support/fixtures/<name>
std::string FixturePath(const std::string& name);
std::string ReadFixture(const std::string& name);

// Runs main-thread work until done() holds or the limit passes; false on the limit.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
// The same without running main-thread work, to leave posted events where they are.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

// A server on 127.0.0.1 at a free port, run on its own thread.
//  Http: answers routes (a whole target, or a path whatever its query), 404 otherwise
//   (also to a WebSocket upgrade).
//  WebSocket: echoes text and binary messages; the text "close <code> <reason>"
//   makes it close with that code and reason, "drop" makes it cut the TCP connection,
//   "delay <ms> <text>" echoes text after ms milliseconds, "big <n>" answers a text of n bytes.
//  Silent: accepts TCP connections and never says anything.
class LoopbackServer final {
public:
    enum class Kind { Http, WebSocket, Silent };
    // Localhost: a certificate for localhost and 127.0.0.1; WrongHost: one for another name.
    enum class Cert { None, Localhost, WrongHost };

    struct Request {
        std::string method, target, contentType, cacheControl, body;
    };

    explicit LoopbackServer(Kind kind, Cert cert = Cert::None);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t Port() const;
    // scheme://127.0.0.1:port + path
    std::string Url(std::string_view scheme, std::string_view path = "/") const;
    void Route(std::string target, int status, std::string body, std::string contentType = "text/plain");

    int Accepted() const;
    // Connections that ended (the peer went away or the server closed).
    int Ended() const;
    std::optional<Request> LastRequest() const;
    // WebSocket messages received, as "text:<data>" or "binary:<data>", and a close
    // from the client as "close:<code>:<reason>".
    std::vector<std::string> Received() const;

    // Its insides, in LoopbackServerImpl.h for the sources that serve each protocol.
    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

// A port that listens but whose backlog is full, so a new connect never completes.
class UnacceptedPort final {
public:
    UnacceptedPort();
    ~UnacceptedPort();
    UnacceptedPort(const UnacceptedPort&) = delete;
    UnacceptedPort& operator=(const UnacceptedPort&) = delete;
    uint16_t Port() const { return m_port; }

private:
    int m_listen { -1 };
    std::vector<int> m_fillers;
    uint16_t m_port { 0 };
};

// A loopback port nothing listens on: connecting is refused.
uint16_t ClosedPort();

}
