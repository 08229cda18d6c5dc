/*
 * Turns an exception that escaped a callback into a log entry, with the place it was called from
 * as stack text.
 */
#include "engine/Guard.h"
#include "engine/Log.h"

namespace engine {

void ReportException(std::string_view message, std::string_view where)
{
    Log::Report(LogType::Exception, message, "at " + std::string(where));
}

bool Guarded(std::string_view where, const std::function<void()>& call)
{
    return GuardedLazy(call, [&] { return std::string(where); });
}

}
