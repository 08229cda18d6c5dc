/*
 * Reads the platform services' deployment settings from the client configuration. Each accessor
 * passes its own key to Setting, which looks it up under SECTION and turns a missing value into an
 * empty string. Nothing is cached here, so each call asks ClientConfig again.
 */
#include "platform/facade/ZRPlatformConsts.h"
#include "core/storage/ClientConfig.h"

namespace {
// The lookup path has two steps: "google_leaderboard" is sought as "platform", then
// "google_leaderboard". A caller cannot tell an absent setting from one configured as empty text.
std::string Setting(std::string_view key) { return ClientConfig::Setting({ ZRPlatformConsts::SECTION, key }).value_or(std::string()); }
}

std::string ZRPlatformConsts::IDENTITY_POOL_ID() { return Setting("identity_pool_id"); }
std::string ZRPlatformConsts::IOS_PLATFORM_APPLICATION_ARN() { return Setting("ios_platform_application_arn"); }
std::string ZRPlatformConsts::IOS_PLATFORM_APPLICATION_ARN_RELEASE() { return Setting("ios_platform_application_arn_release"); }
std::string ZRPlatformConsts::ANDROID_PLATFORM_APPLICATION_ARN() { return Setting("android_platform_application_arn"); }
std::string ZRPlatformConsts::GOOGLE_CONSOLE_PROJECT_ID() { return Setting("google_console_project_id"); }
std::string ZRPlatformConsts::APPSFLYER_KEY() { return Setting("appsflyer_key"); }
std::string ZRPlatformConsts::APPSFLYER_APPID_IOS() { return Setting("appsflyer_appid_ios"); }
std::string ZRPlatformConsts::GOOGLE_ACHIEVEMENT_EARL() { return Setting("google_achievement_earl"); }
std::string ZRPlatformConsts::GOOGLE_ACHIEVEMENT_VISCOUT() { return Setting("google_achievement_viscout"); }
std::string ZRPlatformConsts::GOOGLE_ACHIEVEMENT_BARON() { return Setting("google_achievement_baron"); }
std::string ZRPlatformConsts::GOOGLE_ACHIEVEMENT_MARQUESS() { return Setting("google_achievement_marquess"); }
std::string ZRPlatformConsts::GOOGLE_ACHIEVEMENT_DUKE() { return Setting("google_achievement_duke"); }
std::string ZRPlatformConsts::GOOGLE_LEADERBOARD() { return Setting("google_leaderboard"); }
