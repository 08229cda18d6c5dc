/*
 * Signs in through the test hook and stores the outcome before the callback hears it; without a
 * hook the empty id counts as failure and replaces any earlier sign-in.
 */
#include "platform/native/ZRGameCenter.h"
#include "core/logging/ZRLog.h"

void ZRGameCenter::Authenticate(const std::function<void(bool)>& callback)
{
    const LocalUser user = authenticateAnswer ? authenticateAnswer() : LocalUser {};
    s_authenticated = !user.id.empty();
    s_id = user.id;
    s_name = user.userName;
    if (!s_authenticated)
        ZRLog::Printf("GameCenter => Failed");
    if (callback)
        callback(s_authenticated);
}

void ZRGameCenter::ResetForTests()
{
    authenticateAnswer = nullptr;
    s_authenticated = false;
    s_id.clear();
    s_name.clear();
}
