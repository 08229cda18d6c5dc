/*
 * Keeps the sign-in state in socialID alone, overwritten before the callback runs, so a failed
 * sign-in also drops the earlier user.
 */
#include "platform/native/ZRGoogle.h"
#include "core/logging/ZRLog.h"
#include "platform/native/NativeInvoke.h"

void ZRGoogle::Activate() { NativeInvoke::Record("PlayGamesPlatform.Activate"); }

void ZRGoogle::Authenticate(const std::function<void(bool)>& callback)
{
    if (onCall)
        onCall("sign in");
    socialID = authenticateAnswer ? authenticateAnswer() : std::string();
    const bool success = !socialID.empty();
    if (!success)
        ZRLog::Printf("GooglePlayGames => Failed");
    if (callback)
        callback(success);
}

void ZRGoogle::SignOut()
{
    if (onCall)
        onCall("sign out");
    // With signOutLater set, IsAuthenticated() stays true until FinishSignOut().
    if (!signOutLater)
        socialID.clear();
}
