/*
 * Passes both calls to the ZRPlatform singleton, which forwards them to the installed edition.
 */
#include "platform/SDKTrackerCallbacks.h"
#include "platform/ZRPlatform.h"

void SDKTrackerCallbacks::Login() { ZRPlatform::Instance()->Login(); }
void SDKTrackerCallbacks::UploadUserData() { ZRPlatform::Instance()->UploadUserData(); }
