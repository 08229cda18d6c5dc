#pragma once
#include <algorithm>

// The wait before asking a server again that keeps answering the same: the first wait,
// then twice as long each time up to the cap, and the first again once the answer changed.
class RetryDelay final {
public:
    constexpr RetryDelay(double first, double cap) : m_first(first), m_cap(std::max(first, cap)), m_wait(first) { }

    constexpr double Wait() const { return m_wait; }
    constexpr void Lengthen() { m_wait = std::min(m_wait * 2, m_cap); }
    constexpr void Reset() { m_wait = m_first; }

private:
    double m_first;
    double m_cap;
    double m_wait;
};
