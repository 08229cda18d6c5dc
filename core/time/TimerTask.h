#pragma once
#include <cstdint>
#include <functional>

// One pending countdown callback.
struct TimerTask {
    // Ticks still to wait before the callback runs.
    int32_t m_count { 0 };
    std::function<void()> m_callBack;
};
