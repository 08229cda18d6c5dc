#pragma once
#include <atomic>
#include <memory>
#include <mutex>

// One lazily made instance of T, safe to ask for from any thread:
//   class Bundles : public Singleton<Bundles> { ... };   Bundles::Instance()
template <typename T>
class Singleton {
public:
    static T& Instance()
    {
        T* p = s_instance.load(std::memory_order_acquire);
        if (!p) {
            std::lock_guard lock(s_lock);
            p = s_instance.load(std::memory_order_relaxed);
            if (!p) {
                s_storage = std::make_unique<T>();
                p = s_storage.get();
                s_instance.store(p, std::memory_order_release);
            }
        }
        return *p;
    }

protected:
    Singleton() = default;

private:
    inline static std::atomic<T*> s_instance { nullptr };
    inline static std::mutex s_lock;
    inline static std::unique_ptr<T> s_storage;
};
