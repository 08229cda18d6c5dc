#pragma once
#include <string>
#include <string_view>

// The fixed settings of the platform services. What identifies the maker's cloud
// resources and store entries is the deployment's: settings under "platform" in the
// client configuration (config.json), empty when not configured, never logged.
class ZRPlatformConsts final {
public:
    static constexpr std::string_view CognitoIdentityRegion = "us-east-1";
    static constexpr std::string_view SNSRegion = "us-west-1";
    static constexpr std::string_view APPSFLYER_APPID_ANDROID = "com.brelvo.hlv";
    static constexpr std::string_view ANDROID_NOTIFICATION_ICON = "notify_icon_large";
    // The switch of every attribution call (a variable so that tests can turn it off).
    inline static bool isAppsFlayerOpen { true };

    // The deployment's settings; each names its key in the configuration.
    static std::string IDENTITY_POOL_ID();                     // "identity_pool_id"
    static std::string IOS_PLATFORM_APPLICATION_ARN();         // "ios_platform_application_arn"
    static std::string IOS_PLATFORM_APPLICATION_ARN_RELEASE(); // "ios_platform_application_arn_release"
    static std::string ANDROID_PLATFORM_APPLICATION_ARN();     // "android_platform_application_arn"
    static std::string GOOGLE_CONSOLE_PROJECT_ID();            // "google_console_project_id"
    static std::string APPSFLYER_KEY();                        // "appsflyer_key"
    static std::string APPSFLYER_APPID_IOS();                  // "appsflyer_appid_ios"
    static std::string GOOGLE_ACHIEVEMENT_EARL();              // "google_achievement_earl"
    static std::string GOOGLE_ACHIEVEMENT_VISCOUT();           // "google_achievement_viscout"
    static std::string GOOGLE_ACHIEVEMENT_BARON();             // "google_achievement_baron"
    static std::string GOOGLE_ACHIEVEMENT_MARQUESS();          // "google_achievement_marquess"
    static std::string GOOGLE_ACHIEVEMENT_DUKE();              // "google_achievement_duke"
    static std::string GOOGLE_LEADERBOARD();                   // "google_leaderboard"

    // The configuration object that holds them.
    static constexpr std::string_view SECTION = "platform";
};
