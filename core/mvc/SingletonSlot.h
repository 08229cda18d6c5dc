#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace ZR::MVC {

// The static instance of one of the framework's singletons. The constructor of the
// class claims the slot (and throws its message when the slot is taken); GetInstance
// keeps the object and runs its initialisation once it is fully built, so that
// overrides of the Initialize... methods take part (no virtual call from a constructor).
template <typename T>
class SingletonSlot final {
public:
    static void Claim(T* self, std::string_view message)
    {
        if (s_self)
            throw std::runtime_error(std::string(message));
        s_self = self;
    }
    static void Release(T* self)
    {
        if (s_self == self)
            s_self = nullptr;
    }
    static const std::shared_ptr<T>& Owner() { return s_owner; }
    template <typename Init>
    static const std::shared_ptr<T>& Get(const std::function<std::shared_ptr<T>()>& factory, Init init)
    {
        if (!s_owner && factory) {
            auto made = factory();
            if (made && made.get() == s_self) {
                s_owner = made;
                init(*made);
            }
        }
        return s_owner;
    }

private:
    inline static T* s_self { nullptr };
    inline static std::shared_ptr<T> s_owner;
};

}
