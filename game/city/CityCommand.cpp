#include "game/city/CityCommand.h"
#include "content/sound/BackgroundMusic.h"
#include "content/sound/SoundConstants.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/scene/CloudNotication.h"
#include "core/scene/SceneState.h"
#include <memory>

namespace {

void Send(const ZR::MVC::NotificationPtr& notification) { ZR::MVC::Facade::Instance().SendNotification(notification); }

// The state changes first, so that whatever the notification reaches sees the city.
void ShowCity()
{
    CurrentScene::state = SceneState::CITY;
    DefaultNotication::Send(DefaultNotication::SHOW_CITY);
}

}

void CityCommand::Execute(const ZR::MVC::NotificationPtr&)
{
    // The radial menu is hidden here once it exists.
    if (CurrentScene::state != SceneState::CITY) {
        SwitchBackgroundMusic(false, SoundConstants::MAP);
        Send(std::make_shared<CloudNotication>(CloudNotication::HIDE_MAP, [] {
            ShowCity();
            SwitchBackgroundMusic(true, SoundConstants::CITY);
        }));
        return;
    }
    ShowCity();
    DefaultNotication::Send(DefaultNotication::START_FTE);
    SwitchBackgroundMusic(true, SoundConstants::CITY);
}
