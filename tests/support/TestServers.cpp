#include "tests/support/SourcePaths.h"
#include "tests/support/TestServers.h"
#include "tests/support/LoopbackServerImpl.h"
#include "engine/MainThread.h"
#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace webtest {

namespace {
// Port 0 asks the kernel for a free port; boundPort then reads back the one it chose. Port and
// address are stored in network byte order.
sockaddr_in loopback(uint16_t port)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

uint16_t boundPort(int fd)
{
    sockaddr_in address {};
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}
}

std::string FixturePath(const std::string& name)
{
    return (std::filesystem::path(testsupport::SourceDir()) / "tests/support/fixtures" / name).string();
}

std::string ReadFixture(const std::string& name)
{
    std::ifstream in(FixturePath(name), std::ios::binary);
    if (!in)
        throw std::runtime_error("missing fixture " + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The queue runs before the check, so done() sees the effect of work already posted, and
        // even a limit of 0 gets one run and one check.
        engine::MainQueue().RunPending();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}


// The socket is bound and listening before the thread starts, so Port() is valid as soon as the
// constructor returns and an early client waits in the backlog instead of being refused.
LoopbackServer::LoopbackServer(Kind kind, Cert cert) : m_impl(std::make_unique<Impl>())
{
    m_impl->kind = kind;
    if (cert != Cert::None) {
        const std::string name = cert == Cert::Localhost ? "localhost" : "wrong";
        m_impl->tls.emplace(ssl::context::tls_server);
        m_impl->tls->use_certificate_chain_file(FixturePath("web_" + name + "_cert.pem"));
        m_impl->tls->use_private_key_file(FixturePath("web_" + name + "_key.pem"), ssl::context::pem);
    }
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    m_impl->acceptor.open(endpoint.protocol());
    m_impl->acceptor.set_option(tcp::acceptor::reuse_address(true));
    m_impl->acceptor.bind(endpoint);
    m_impl->acceptor.listen();
    asio::co_spawn(m_impl->context, m_impl->acceptLoop(), asio::detached);
    // run() returns once it has no work left, so the accept loop is spawned first. The thread
    // borrows the raw Impl pointer, which stays valid because the destructor joins before m_impl
    // is freed.
    m_impl->thread = std::thread([impl = m_impl.get()] { impl->context.run(); });
}

LoopbackServer::~LoopbackServer()
{
    // stop() makes run() return even with work still pending; without it join() would wait on the
    // accept loop.
    m_impl->context.stop();
    m_impl->thread.join();
}

uint16_t LoopbackServer::Port() const { return m_impl->acceptor.local_endpoint().port(); }

std::string LoopbackServer::Url(std::string_view scheme, std::string_view path) const
{
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

void LoopbackServer::Route(std::string target, int status, std::string body, std::string contentType)
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->routes[std::move(target)] = { status, std::move(body), std::move(contentType) };
}

int LoopbackServer::Accepted() const { return m_impl->accepted; }
int LoopbackServer::Ended() const { return m_impl->ended; }

std::optional<LoopbackServer::Request> LoopbackServer::LastRequest() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->last;
}

std::vector<std::string> LoopbackServer::Received() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->received;
}

UnacceptedPort::UnacceptedPort()
{
    m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in any = loopback(0);
    if (m_listen < 0 || bind(m_listen, reinterpret_cast<const sockaddr*>(&any), sizeof(any)) != 0 || listen(m_listen, 0) != 0)
        throw std::runtime_error("cannot listen on loopback");
    m_port = boundPort(m_listen);
    // With a backlog of 0 the accept queue holds one connection; once this filler's
    // handshake completes, every further SYN is dropped and the connect hangs.
    const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in target = loopback(m_port);
    // The socket is non-blocking, so connect returns at once and poll waits up to 2000 ms for the
    // outcome.
    connect(filler, reinterpret_cast<const sockaddr*>(&target), sizeof(target));
    m_fillers.push_back(filler);
    pollfd ready { filler, POLLOUT, 0 };
    if (poll(&ready, 1, 2000) != 1)
        throw std::runtime_error("the backlog filler did not connect");
}

UnacceptedPort::~UnacceptedPort()
{
    for (int fd : m_fillers)
        close(fd);
    if (m_listen >= 0)
        close(m_listen);
}

// Binding claims a free port number just long enough to read it. The socket never listens, and the
// number has to be read before close.
uint16_t ClosedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in any = loopback(0);
    bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof(any));
    const uint16_t port = boundPort(fd);
    close(fd);
    return port;
}

}
