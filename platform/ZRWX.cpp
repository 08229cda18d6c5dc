/*
 * Holds one pending callback until the result arrives, at once or later.
 */
#include "platform/ZRWX.h"

void ZRWX::Authenticate(std::function<void(bool)> callback)
{
    s_callback = std::move(callback);
    if (answerLater)
        return;
    OnAuthenticated(authenticateAnswer ? authenticateAnswer() : std::string());
}

void ZRWX::OnAuthenticated(const std::string& userId)
{
    socialID = userId;
    // Taken out before the call, so the callback can start a new sign-in without its own callback
    // being erased.
    auto callback = std::move(s_callback);
    s_callback = nullptr;
    if (callback)
        callback(!userId.empty());
}
