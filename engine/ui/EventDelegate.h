#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class ReferenceMap;

// One entry of a toolkit event list: a callback, or a method by name on a component
// (called through its method table, so a destroyed target is skipped). One-shot
// entries leave the list after they ran.
class EventDelegate final {
public:
    EventDelegate() = default;
    EventDelegate(std::function<void()> callback, bool oneShot = false);
    EventDelegate(const std::shared_ptr<Component>& target, std::string method, bool oneShot = false);

    bool OneShot() const { return m_oneShot; }
    std::shared_ptr<Component> Target() const;
    const std::string& MethodName() const { return m_method; }
    // Has something to call: a callback, or a living target.
    bool IsValid() const;
    // False when there was nothing to call.
    bool Execute() const;
    bool SameTarget(const EventDelegate& other) const;

    using List = std::vector<EventDelegate>;
    // Runs every entry in order (each guarded); entries added meanwhile wait for the
    // next run.
    static void Execute(List& list);
    // A target and method already in the list is not added twice.
    static void Add(List& list, EventDelegate d);
    static void Add(List& list, std::function<void()> callback, bool oneShot = false);
    // The list becomes just this entry.
    static void Set(List& list, EventDelegate d);
    static void Set(List& list, std::function<void()> callback);
    static bool Remove(List& list, const std::shared_ptr<Component>& target, const std::string& method);
    static bool IsValid(const List& list);
    // After a copy: targets inside the copied subtree become their copies.
    static void Remap(List& list, const ReferenceMap& map);

private:
    std::function<void()> m_callback;
    std::weak_ptr<Component> m_target;
    std::string m_method;
    bool m_oneShot { false };
};

}
