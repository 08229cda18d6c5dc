#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <set>

// The keys a process has told a fault of already, so a fault met on every frame or every row
// is logged once. At most MAX_KEPT keys are kept: outside data cannot grow it without end,
// and past that nothing more is told.
template <typename Key>
class LoggedOnce {
public:
    static constexpr size_t MAX_KEPT = 1024;
    LoggedOnce();
    ~LoggedOnce();
    LoggedOnce(const LoggedOnce&) = delete;
    LoggedOnce& operator=(const LoggedOnce&) = delete;

    // True the first time key is met.
    bool First(const Key& key)
    {
        std::lock_guard lock(m_mutex);
        return m_keys.size() < MAX_KEPT && m_keys.insert(key).second;
    }

private:
    std::mutex m_mutex;
    std::set<Key> m_keys;
    size_t m_registration { 0 };
};

namespace LoggedOnceKeys {
// Every LoggedOnce of the process, so that tests start from a process that told nothing.
size_t Register(std::function<void()> forget);
void Unregister(size_t registration);
void ForgetAllForTests();
}

template <typename Key>
LoggedOnce<Key>::LoggedOnce()
{
    m_registration = LoggedOnceKeys::Register([this] {
        std::lock_guard lock(m_mutex);
        m_keys.clear();
    });
}

template <typename Key>
LoggedOnce<Key>::~LoggedOnce()
{
    LoggedOnceKeys::Unregister(m_registration);
}
