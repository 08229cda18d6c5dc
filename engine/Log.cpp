/*
 * Delivers each log line to the registered listeners in two steps. Threaded listeners are called
 * at once on the reporting thread; the others are called directly when that is the main thread, or
 * through the main-thread queue when it is not. The listener list is shared by all threads and is
 * copied under a mutex before each delivery.
 */
#include "engine/Log.h"
#include "engine/MainThread.h"
#include <atomic>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct Registered { Log::Id id; Log::Listener listener; bool threaded; };
// Guards g_listeners and g_nextId.
std::mutex g_mutex;
std::vector<Registered> g_listeners;
Log::Id g_nextId { 1 };
std::atomic<bool> g_enabled { true };

// Returns copies so that listeners run with the mutex released and may add or remove listeners
// themselves without deadlock. A listener removed during a delivery can still receive that line.
std::vector<Registered> Snapshot(bool threaded)
{
    std::lock_guard lock(g_mutex);
    std::vector<Registered> out;
    for (auto& r : g_listeners)
        if (r.threaded == threaded)
            out.push_back(r);
    return out;
}

void DeliverMain(const std::string& message, const std::string& stack, LogType type)
{
    for (auto& r : Snapshot(false)) {
        // A listener that throws must not recurse into the log forever.
        try { r.listener(message, stack, type); } catch (...) {}
    }
}
}

std::string_view LogTypeName(LogType type)
{
    switch (type) {
    case LogType::Info: return "info";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Exception: return "exception";
    }
    return "info";
}

void Log::Report(LogType type, std::string_view messageView, std::string_view stackView)
{
    // Owned copies, because the queued delivery may run after the caller's views have ended.
    std::string message(messageView), stack(stackView);
    for (auto& r : Snapshot(true)) {
        try { r.listener(message, stack, type); } catch (...) {}
    }
    // A queued line picks its listeners when the queue runs, so one added in between hears it and
    // one removed in between does not.
    if (IsMainThread())
        DeliverMain(message, stack, type);
    else
        MainQueue().Post([message, stack, type] { DeliverMain(message, stack, type); });
}

void Log::Info(std::string_view m) { Report(LogType::Info, m); }
void Log::Warning(std::string_view m) { Report(LogType::Warning, m); }
void Log::Error(std::string_view m) { Report(LogType::Error, m); }
void Log::Exception(std::string_view m, std::string_view stack) { Report(LogType::Exception, m, stack); }

void Log::EngineInfo(std::string_view m)
{
    if (g_enabled)
        Report(LogType::Info, m);
}

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::Enabled() { return g_enabled; }

Log::Id Log::OnMessage(Listener listener)
{
    std::lock_guard lock(g_mutex);
    g_listeners.push_back({ g_nextId, std::move(listener), false });
    // Still under the lock, so the id returned is the one just stored.
    return g_nextId++;
}

Log::Id Log::OnMessageThreaded(Listener listener)
{
    std::lock_guard lock(g_mutex);
    g_listeners.push_back({ g_nextId, std::move(listener), true });
    return g_nextId++;
}

void Log::Remove(Id id)
{
    std::lock_guard lock(g_mutex);
    std::erase_if(g_listeners, [id](const Registered& r) { return r.id == id; });
}

void Log::RemoveAll()
{
    std::lock_guard lock(g_mutex);
    g_listeners.clear();
}

}
