/*
 * Runs and edits lists of callbacks and of methods called by name. An entry with a callback uses
 * it and ignores any target; the others look up their target at each call, holding it only weakly,
 * so a list does not keep components alive. Add and Remove both rely on SameTarget to recognise
 * entries.
 */
#include "engine/ui/EventDelegate.h"
#include "engine/ReferenceMap.h"
#include "engine/Component.h"
#include "engine/Guard.h"
#include <algorithm>

namespace engine {

EventDelegate::EventDelegate(std::function<void()> callback, bool oneShot)
    : m_callback(std::move(callback)), m_oneShot(oneShot)
{
}

EventDelegate::EventDelegate(const std::shared_ptr<Component>& target, std::string method, bool oneShot)
    : m_target(target), m_method(std::move(method)), m_oneShot(oneShot)
{
}

std::shared_ptr<Component> EventDelegate::Target() const
{
    auto t = m_target.lock();
    // A component can be destroyed while something still holds a reference to it, so a successful
    // lock is not enough.
    return t && !t->IsDestroyed() ? t : nullptr;
}

bool EventDelegate::IsValid() const
{
    return m_callback ? true : (Target() != nullptr && !m_method.empty());
}

bool EventDelegate::Execute() const
{
    if (m_callback) {
        Guarded("EventDelegate", m_callback);
        return true;
    }
    auto target = Target();
    // A method entry reports what CallByName returns, whereas a callback entry reports true once
    // it has been run.
    return target && target->CallByName(m_method);
}

bool EventDelegate::SameTarget(const EventDelegate& other) const
{
    // std::function objects cannot be compared, so callbacks never match: Add accepts the same one
    // twice and Remove cannot take one out.
    if (m_callback || other.m_callback)
        return false;
    // Comparing owners works even after the target has expired. The one-shot flag is not compared,
    // so Add drops an entry that differs only in that.
    return !m_target.owner_before(other.m_target) && !other.m_target.owner_before(m_target) && m_method == other.m_method;
}

void EventDelegate::Execute(List& list)
{
    // Entries are matched by position in a snapshot, so handlers may edit the list.
    List snapshot = list;
    std::vector<size_t> spent;
    for (size_t i = 0; i < snapshot.size(); ++i) {
        snapshot[i].Execute();
        if (snapshot[i].m_oneShot)
            spent.push_back(i);
    }
    // Goes from the back so that the remaining positions stay valid: with 1 and 3 spent, erasing 3
    // leaves 1 in place. The checks pass over a position that a handler's edit has removed or
    // given to a lasting entry.
    for (auto it = spent.rbegin(); it != spent.rend(); ++it)
        if (*it < list.size() && list[*it].m_oneShot)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(*it));
}

void EventDelegate::Add(List& list, EventDelegate d)
{
    for (auto& e : list)
        if (e.SameTarget(d))
            return;
    list.push_back(std::move(d));
}

void EventDelegate::Add(List& list, std::function<void()> callback, bool oneShot)
{
    Add(list, EventDelegate(std::move(callback), oneShot));
}

void EventDelegate::Set(List& list, EventDelegate d)
{
    // The entry was taken by value, so it survives the clear even when it was copied from this
    // same list.
    list.clear();
    list.push_back(std::move(d));
}

void EventDelegate::Set(List& list, std::function<void()> callback)
{
    Set(list, EventDelegate(std::move(callback)));
}

bool EventDelegate::Remove(List& list, const std::shared_ptr<Component>& target, const std::string& method)
{
    EventDelegate probe(target, method);
    return std::erase_if(list, [&](const EventDelegate& e) { return e.SameTarget(probe); }) > 0;
}

bool EventDelegate::IsValid(const List& list)
{
    return std::any_of(list.begin(), list.end(), [](const EventDelegate& e) { return e.IsValid(); });
}

void EventDelegate::Remap(List& list, const ReferenceMap& map)
{
    for (auto& d : list)
        if (auto target = d.m_target.lock())
            if (auto copy = map.CopyOf(target.get()))
                d.m_target = copy;
}

}
