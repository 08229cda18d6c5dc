/*
 * Keeps a process-wide map from command number to callback; Listen fills or clears an entry and
 * Notify runs it, doing nothing for a command without one.
 */
#include "net/transport/NoticeReplies.h"
#include <map>
#include <utility>

namespace {

std::map<int32_t, std::function<void()>>& Listeners()
{
    static std::map<int32_t, std::function<void()>> listeners;
    return listeners;
}

}

void NoticeReplies::Listen(int32_t cmd, std::function<void()> listener)
{
    // An empty function removes the entry, so Notify never calls an empty one.
    if (listener)
        Listeners()[cmd] = std::move(listener);
    else
        Listeners().erase(cmd);
}

void NoticeReplies::Notify(int32_t cmd)
{
    auto it = Listeners().find(cmd);
    if (it == Listeners().end())
        return;
    // A copy: the listener may replace itself.
    auto listener = it->second;
    listener();
}
