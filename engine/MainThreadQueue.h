#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work other threads hand to the main thread; the frame loop runs it first thing
// each frame. Post is safe from any thread.
class MainThreadQueue final {
public:
    void Post(std::function<void()> task);
    // Runs what was posted before the call; tasks posted meanwhile wait for the next run.
    void RunPending();
    bool Empty() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

}
