/*
 * Holds the main thread's id, at first the thread that initialises g_main, and the queue, built on
 * first use.
 */
#include "engine/MainThread.h"
#include <atomic>
#include <thread>

namespace engine {

namespace {
std::atomic<std::thread::id> g_main { std::this_thread::get_id() };
}

MainThreadQueue& MainQueue()
{
    static MainThreadQueue queue;
    return queue;
}

bool IsMainThread() { return std::this_thread::get_id() == g_main.load(); }
void SetMainThreadToCurrent() { g_main = std::this_thread::get_id(); }

}
