/*
 * Keeps the signed-in state in socialID alone, and reports each call to onCall before changing it.
 */
#include "platform/ZRGoogle.h"

void ZRGoogle::Authenticate(const std::function<void(bool)>& callback)
{
    if (onCall)
        onCall("sign in");
    socialID = authenticateAnswer ? authenticateAnswer() : std::string();
    if (callback)
        callback(!socialID.empty());
}

void ZRGoogle::SignOut()
{
    if (onCall)
        onCall("sign out");
    // With signOutLater set, IsAuthenticated stays true until FinishSignOut.
    if (!signOutLater)
        socialID.clear();
}
