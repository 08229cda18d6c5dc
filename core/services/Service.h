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
