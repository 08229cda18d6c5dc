#pragma once
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The I/O thread every WebSocket connection runs on; only the session code includes this.
namespace engine::web {

// One connection as the worker sees it; its calls come on the I/O thread.
class IoConnection {
public:
    virtual ~IoConnection() = default;
    // Asks the peer to close (1001, going away), as at exit.
    virtual void GoingAway() = 0;
};

// The worker owns the live connections, so that none outlives its I/O context: Stop ends
// them, joins the thread and frees the context with everything still queued on it.
// Handles to connections keep the worker (not the context) alive and find it stopped.
class IoWorker final {
public:
    IoWorker();
    ~IoWorker();
    IoWorker(const IoWorker&) = delete;
    IoWorker& operator=(const IoWorker&) = delete;

    // The running worker, started on first use and again after Shutdown.
    static std::shared_ptr<IoWorker> Running();
    // Stops the running worker, if any (see Stop).
    static void Shutdown(std::chrono::milliseconds grace);

    // For connections being made; valid until Stop.
    boost::asio::io_context& Context() { return *m_context; }
    // Runs job on the I/O thread; false (job dropped) once stopping.
    bool Post(std::function<void()> job);
    // Held until the connection calls Unregister (I/O thread), or until Stop.
    void Register(std::shared_ptr<IoConnection> connection);
    void Unregister(const IoConnection* connection);
    // Asks every live connection to close and gives them up to grace to finish, then
    // stops the thread and frees the connections and the context. Never on the I/O thread.
    void Stop(std::chrono::milliseconds grace);
    bool Stopped() const;

private:
    mutable std::mutex m_lock; // guards m_stopping and m_live
    std::condition_variable m_idle;
    bool m_stopping { false };
    std::vector<std::shared_ptr<IoConnection>> m_live;
    std::optional<boost::asio::io_context> m_context;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> m_guard;
    std::thread m_thread;
};

}
