#include "game/player/GameSupportManager.h"
#include "core/logging/ZRLog.h"
#include "engine/platform/SystemServices.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetRTS.h"
#include <string>

void GameSupportManager::ContactUs() { engine::SystemServices::OpenURL(std::string(SUPPORT_URL)); }

void GameSupportManager::ShowNativeAppRating()
{
    const std::string& url = NetAPI::UPGRADE_SERVER;
    ZRLog::Printf("Open App Rating: " + url);
    // The address comes from the line server: nothing but a store or https page opens.
    if (!NetRTS::IsStoreUrl(url)) {
        ZRLog::PrintfWarning("app rating address refused: not https or a store");
        return;
    }
    engine::SystemServices::OpenURL(url);
}
