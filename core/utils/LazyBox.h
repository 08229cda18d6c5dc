#pragma once
// A value made on its first use and kept apart from its owner, so that records carrying
// caches a screen reads now and then stay small while a reply seeds them by the
// thousand. Copies copy the value, as a plain member would.
#include <memory>

namespace ZR {

template <typename T>
class LazyBox final {
public:
    LazyBox() = default;
    LazyBox(const LazyBox& other) : m_value(Copy(other)) { }
    LazyBox& operator=(const LazyBox& other)
    {
        if (this != &other)
            m_value = Copy(other);
        return *this;
    }
    LazyBox(LazyBox&&) noexcept = default;
    LazyBox& operator=(LazyBox&&) noexcept = default;

    T& operator*() const
    {
        if (!m_value)
            m_value = std::make_unique<T>();
        return *m_value;
    }
    T* operator->() const { return &**this; }

private:
    static std::unique_ptr<T> Copy(const LazyBox& other) { return other.m_value ? std::make_unique<T>(*other.m_value) : nullptr; }

    mutable std::unique_ptr<T> m_value;
};

}
