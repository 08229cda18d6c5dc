/*
 * Activates the Facebook app at once when the SDK is already initialised, otherwise starts
 * initialisation and leaves activation to InitCallback.
 */
#include "platform/native/FacebookCallbacks.h"
#include "core/logging/ZRLog.h"
#include "platform/native/ZRFB.h"

void FacebookCallbacks::Awake()
{
    if (ZRFB::IsInitialized())
        ZRFB::ActivateApp();
    else
        ZRFB::Init(&FacebookCallbacks::InitCallback, [](bool) { });
}

void FacebookCallbacks::InitCallback()
{
    if (ZRFB::IsInitialized())
        ZRFB::ActivateApp();
    else
        ZRLog::Printf("Failed to Initialize the Facebook SDK");
}
