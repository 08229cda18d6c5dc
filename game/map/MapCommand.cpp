/*
 * Opens the world map at the position a notification carries. Outside the city the map is
 * announced at once; from the city the same step waits in the callback of a HIDE_CITY
 * notification. Both routes share one helper, which rebuilds the message as SHOW_MAP.
 */
#include "game/map/MapCommand.h"
#include "content/sound/BackgroundMusic.h"
#include "content/sound/SoundConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/scene/CloudNotication.h"
#include "core/scene/SceneState.h"
#include "core/scene/SearchMapNotification.h"
#include "game/hud/CircleMenuProxy.h"
#include <memory>
#include <string>

namespace {

// The state changes first, so that whatever the notification reaches sees the map.
void ShowMap(const SearchMapNotification& at)
{
    CurrentScene::state = SceneState::MAP;
    ZR::MVC::Facade::Instance().SendNotification(
        std::make_shared<SearchMapNotification>(at.kid, at.localX, at.localY, at.isShowMenu, at.callback, SearchMapNotification::SHOW_MAP));
}

void HideMenu()
{
    if (const auto menu = CircleMenuProxy::Instance())
        menu->HideMenu(-1);
}

}

void MapCommand::Execute(const ZR::MVC::NotificationPtr& notification)
{
    // A null notification casts to null too, so one check covers a missing and a wrong-typed
    // message.
    auto at = std::dynamic_pointer_cast<SearchMapNotification>(notification);
    if (!at) {
        ZRLog::PrintfWarning("mapCommand: no map position in \"" + (notification ? notification->Name() : std::string()) + "\"");
        return;
    }
    if (CurrentScene::state == SceneState::CITY) {
        HideMenu();
        SwitchBackgroundMusic(false, SoundConstants::CITY);
        // Capturing the shared pointer keeps the position alive until the callback has run, after
        // Execute has returned.
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloudNotication>(CloudNotication::HIDE_CITY, [at] {
            ShowMap(*at);
            SwitchBackgroundMusic(true, SoundConstants::MAP);
        }));
        return;
    }
    ShowMap(*at);
    HideMenu();
    SwitchBackgroundMusic(true, SoundConstants::MAP);
}
