#pragma once
#include <utility>

// A value a row computes from its cells on first use and keeps; rows are shared and
// otherwise never change.
template <typename T>
class RowCache final {
public:
    template <typename Make>
    const T& Get(Make&& make) const
    {
        if (!m_ready) {
            m_value = std::forward<Make>(make)();
            m_ready = true;
        }
        return m_value;
    }

private:
    mutable T m_value {};
    mutable bool m_ready { false };
};
