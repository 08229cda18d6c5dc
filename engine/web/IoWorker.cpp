#include "engine/web/IoWorker.h"
#include "engine/MainThread.h"
#include <algorithm>
#include <boost/asio/post.hpp>
#include <openssl/ssl.h>

namespace engine::web {

namespace {
struct Workers {
    std::mutex lock;
    std::shared_ptr<IoWorker> running;
    Workers()
    {
        // Made first, so the queue outlives every worker at exit.
        MainQueue();
        // OpenSSL cleans up in an exit handler of its own: registered before this one,
        // it runs after the worker has stopped, never under a session still using TLS.
        OPENSSL_init_ssl(0, nullptr);
    }
    // At exit, whoever still holds a handle finds the worker stopped.
    ~Workers()
    {
        if (running)
            running->Stop(std::chrono::milliseconds(0));
    }
};

Workers& TheWorkers()
{
    static Workers workers;
    return workers;
}
}

IoWorker::IoWorker()
{
    m_context.emplace(1);
    m_guard.emplace(boost::asio::make_work_guard(*m_context));
    m_thread = std::thread([context = &*m_context] {
        for (;;) {
            try {
                context->run();
                return;
            } catch (...) {
                // A throwing handler must not end every other connection with it.
            }
        }
    });
}

IoWorker::~IoWorker() { Stop(std::chrono::milliseconds(0)); }

std::shared_ptr<IoWorker> IoWorker::Running()
{
    auto& workers = TheWorkers();
    std::lock_guard lock(workers.lock);
    if (!workers.running || workers.running->Stopped())
        workers.running = std::make_shared<IoWorker>();
    return workers.running;
}

void IoWorker::Shutdown(std::chrono::milliseconds grace)
{
    std::shared_ptr<IoWorker> worker;
    {
        auto& workers = TheWorkers();
        std::lock_guard lock(workers.lock);
        worker = std::move(workers.running);
    }
    if (worker)
        worker->Stop(grace);
}

bool IoWorker::Post(std::function<void()> job)
{
    std::lock_guard lock(m_lock);
    if (m_stopping)
        return false;
    boost::asio::post(*m_context, std::move(job));
    return true;
}

void IoWorker::Register(std::shared_ptr<IoConnection> connection)
{
    std::lock_guard lock(m_lock);
    m_live.push_back(std::move(connection));
}

void IoWorker::Unregister(const IoConnection* connection)
{
    std::shared_ptr<IoConnection> last;
    {
        std::lock_guard lock(m_lock);
        auto it = std::find_if(m_live.begin(), m_live.end(), [&](const auto& c) { return c.get() == connection; });
        if (it == m_live.end())
            return;
        last = std::move(*it);
        m_live.erase(it);
        if (m_live.empty())
            m_idle.notify_all();
    }
}

bool IoWorker::Stopped() const
{
    std::lock_guard lock(m_lock);
    return m_stopping;
}

void IoWorker::Stop(std::chrono::milliseconds grace)
{
    {
        std::unique_lock lock(m_lock);
        if (m_stopping)
            return;
        m_stopping = true;
        if (grace.count() > 0 && !m_live.empty()) {
            boost::asio::post(*m_context, [this] {
                std::vector<std::shared_ptr<IoConnection>> live;
                {
                    std::lock_guard inner(m_lock);
                    live = m_live;
                }
                for (auto& connection : live)
                    connection->GoingAway();
            });
            m_idle.wait_for(lock, grace, [this] { return m_live.empty(); });
        }
    }
    m_guard.reset();
    m_context->stop();
    if (m_thread.joinable())
        m_thread.join();
    // Connections first, while their context still stands; then the context, with the
    // handlers still queued on it and what they hold.
    std::vector<std::shared_ptr<IoConnection>> live;
    {
        std::lock_guard lock(m_lock);
        live.swap(m_live);
    }
    live.clear();
    m_context.reset();
}

}
