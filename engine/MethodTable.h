#pragma once
#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace engine {

class Component;

// A class's methods callable by name (deferred and repeating calls, messages). Each
// class builds its table once, from its base's table plus its own entries:
//   const MethodTable& Methods() const override {
//       static const MethodTable t = MethodTable::Of<Me>(Base::Methods(), { {"Tick", &Me::Tick} });
//       return t; }
class MethodTable final {
public:
    using Call = std::function<void(Component&, const std::any& arg)>;

    struct Entry {
        std::string name;
        Call call;
        template <typename T>
        Entry(std::string n, void (T::*m)()) : name(std::move(n)), call([m](Component& c, const std::any&) { (static_cast<T&>(c).*m)(); }) { }
        template <typename T, typename A>
        Entry(std::string n, void (T::*m)(A)) : name(std::move(n)), call(Bind1(m)) { }

    private:
        template <typename T, typename A>
        static Call Bind1(void (T::*m)(A))
        {
            using Arg = std::remove_cvref_t<A>;
            return [m](Component& c, const std::any& arg) {
                if constexpr (std::is_same_v<Arg, std::any>) {
                    (static_cast<T&>(c).*m)(arg);
                } else {
                    // No argument given: the parameter's default value, as the engine passes null.
                    if (!arg.has_value())
                        (static_cast<T&>(c).*m)(Arg {});
                    else
                        (static_cast<T&>(c).*m)(std::any_cast<const Arg&>(arg));
                }
            };
        }
    };

    MethodTable() = default;
    template <typename T>
    static MethodTable Of(const MethodTable& base, std::initializer_list<Entry> entries)
    {
        MethodTable t = base;
        for (const auto& e : entries)
            t.m_calls[e.name] = e.call;
        return t;
    }

    const Call* Find(const std::string& name) const
    {
        auto it = m_calls.find(name);
        return it == m_calls.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, Call> m_calls;
};

}
