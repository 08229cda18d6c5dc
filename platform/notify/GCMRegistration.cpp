/*
 * Counts and logs each registration, then answers the receiver before Register returns.
 */
#include "platform/notify/GCMRegistration.h"
#include "core/logging/ZRLog.h"

void GCMRegistration::Register(const std::string& senderId, std::function<void(const std::string& regId)> receive)
{
    // Counted before the early return, so unanswered calls count too.
    ++s_calls;
    ZRLog::Printf("native call: GCMRegistration.Register");
    if (!device || !receive)
        return;
    receive(device(senderId));
}

void GCMRegistration::ResetForTests()
{
    device = nullptr;
    s_calls = 0;
}
