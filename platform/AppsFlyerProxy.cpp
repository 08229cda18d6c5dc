/*
 * Forwards attribution calls to the native recorder, and silently drops them unless the switch is
 * on and the environment is production.
 */
#include "platform/AppsFlyerProxy.h"
#include "core/constants/ZRVersion.h"
#include "platform/NativeInvoke.h"

bool AppsFlyerProxy::Active() { return isAppsFlayerOpen && ZRVersion::IsProdEnv(); }

void AppsFlyerProxy::setCustomerUserID(const std::string& userId)
{
    if (Active())
        NativeInvoke::Record("AppsFlyer.setCustomerUserID", userId);
}

void AppsFlyerProxy::InitAppsFlyer()
{
    if (Active())
        NativeInvoke::Record("AppsFlyer.InitAppsFlyer");
}
