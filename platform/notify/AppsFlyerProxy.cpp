/*
 * Guards the start of attribution and the naming of the player with one condition, IsOpen, then
 * passes the calls on to AppsFlyer. AppsFlyer asks the same condition for its milestone events.
 */
#include "platform/notify/AppsFlyerProxy.h"
#include "core/constants/ZRVersion.h"
#include "core/logging/ZRLog.h"
#include "platform/facade/ZRPlatformConsts.h"
#include "platform/notify/AppsFlyer.h"

AppsFlyerProxy& AppsFlyerProxy::Instance()
{
    static AppsFlyerProxy instance;
    return instance;
}

bool AppsFlyerProxy::IsOpen() { return ZRVersion::IsProdEnv() && ZRPlatformConsts::isAppsFlayerOpen; }

void AppsFlyerProxy::setCustomerUserID(const std::string& PlayerID)
{
    if (IsOpen())
        AppsFlyer::setCustomerUserID(PlayerID);
}

void AppsFlyerProxy::InitAppsFlyer()
{
    if (IsOpen())
        InitAppsFlyer1();
}

void AppsFlyerProxy::InitAppsFlyer1()
{
    // Asked again because this method is public and can be called without InitAppsFlyer.
    if (!IsOpen())
        return;
    ZRLog::Printf("AppsFlyerTrackerCallbacks on Start");
    // Key, app id and debug flag are set before the conversion data is requested.
    AppsFlyer::setAppsFlyerKey(ZRPlatformConsts::APPSFLYER_KEY());
    AppsFlyer::setAppID(std::string(ZRPlatformConsts::APPSFLYER_APPID_ANDROID));
    AppsFlyer::setIsDebug(ZRVersion::IsDev());
    AppsFlyer::getConversionData("AppsFlyerTrackerCallbacks");
}
