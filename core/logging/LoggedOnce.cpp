/*
 * Keeps one process-wide map from registration number to a callback that empties one object's
 * keys, with one mutex guarding both the map and the counter.
 */
#include "core/logging/LoggedOnce.h"
#include <map>
#include <utility>

namespace LoggedOnceKeys {

namespace {
struct Registry {
    std::mutex mutex;
    size_t last { 0 };
    std::map<size_t, std::function<void()>> forgets;
};
// Built before the first LoggedOnce registers, so it outlives them all.
Registry& Instance()
{
    static Registry registry;
    return registry;
}
}

size_t Register(std::function<void()> forget)
{
    auto& r = Instance();
    std::lock_guard lock(r.mutex);
    // Numbers start at 1, so 0 never names an entry.
    r.forgets.emplace(++r.last, std::move(forget));
    return r.last;
}

void Unregister(size_t registration)
{
    auto& r = Instance();
    std::lock_guard lock(r.mutex);
    r.forgets.erase(registration);
}

void ForgetAllForTests()
{
    auto& r = Instance();
    std::lock_guard lock(r.mutex);
    // The callbacks run under the registry mutex, so one that registers or unregisters would
    // deadlock.
    for (const auto& [registration, forget] : r.forgets)
        forget();
}

}
