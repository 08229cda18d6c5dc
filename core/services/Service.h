#pragma once
#include <memory>

// The one implementation of an interface that an upper layer installs at start for the
// layers below it, which cannot include it (the translator, the alert dialog, the sound
// player and other singletons that are no proxies). Empty until installed. Main thread.
template <typename I>
class Service final {
public:
    static std::shared_ptr<I> Get() { return s_instance; }
    static void Install(std::shared_ptr<I> implementation) { s_instance = std::move(implementation); }

private:
    inline static std::shared_ptr<I> s_instance;
};

// A component that is its interface's service while it lives: Install from Awake, Release
// from OnDestroy. A newer one that took the service over in between keeps it; a copy made
// by instantiating a template installs nothing until its own Awake.
template <typename I>
class ScopedService final {
public:
    ScopedService() = default;
    ScopedService(const ScopedService&) { }
    ScopedService& operator=(const ScopedService&) { return *this; }
    ~ScopedService() { Release(); }

    void Install(std::shared_ptr<I> self)
    {
        m_self = self.get();
        Service<I>::Install(std::move(self));
    }
    void Release()
    {
        if (m_self && Service<I>::Get().get() == m_self)
            Service<I>::Install(nullptr);
        m_self = nullptr;
    }

private:
    I* m_self { nullptr };
};

