/*
 * Collects tasks from any thread under a mutex and runs them in posting order on the thread that
 * calls RunPending.
 */
#include "engine/MainThreadQueue.h"
#include "engine/Guard.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> task)
{
    if (!task)
        return;
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void MainThreadQueue::RunPending()
{
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(m_mutex);
        // Taking the whole list lets tasks run unlocked, so a task may Post without deadlock.
        tasks.swap(m_tasks);
    }
    for (auto& task : tasks)
        Guarded("main-thread task", task);
}

bool MainThreadQueue::Empty() const
{
    std::lock_guard lock(m_mutex);
    return m_tasks.empty();
}

}
