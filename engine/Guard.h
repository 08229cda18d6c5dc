#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Reports an exception that escaped an engine callback: log type "exception", the
// message, and a stack text naming where the callback was called from.
void ReportException(std::string_view message, std::string_view where);

// Runs one engine callback; an exception escaping it is reported and does not stop
// the frame. Returns false when the callback threw.
bool Guarded(std::string_view where, const std::function<void()>& call);

// The same for hot paths: the description is only built when something threw.
template <typename F, typename Describe>
bool GuardedLazy(F&& call, Describe&& describe)
{
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        ReportException(e.what(), describe());
    } catch (...) {
        ReportException("unknown exception", describe());
    }
    return false;
}

}
