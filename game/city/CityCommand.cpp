/*
 * Brings the city up by one of two routes, depending on whether the map is on screen. From the
 * map, the menus and the map music go at once, and the rest waits in a callback that travels with
 * the hide-map notification. Otherwise all steps run inside the command itself, and the tutorial
 * is started as well.
 */
#include "game/city/CityCommand.h"
#include "content/sound/SoundChannel.h"
#include "content/sound/SoundConstants.h"
#include "content/sound/SoundManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/scene/CloudNotication.h"
#include "core/scene/SceneState.h"
#include "engine/Random.h"
#include "game/city/CityProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "game/purchase/PaymentProxy.h"
#include <memory>
#include <string>

namespace {

void Send(const ZR::MVC::NotificationPtr& notification) { ZR::MVC::Facade::Instance().SendNotification(notification); }

// The map counts as shown while its scene object is active; before the map view exists,
// the scene state tells.
bool MapShown()
{
    auto game = MainGame::Instance();
    auto map = game ? game->map.Get() : nullptr;
    if (auto* object = map ? map->Object() : nullptr)
        return object->ActiveInHierarchy();
    return CurrentScene::state != SceneState::CITY;
}

void HideMenus()
{
    if (auto menus = CircleMenuProxy::Instance())
        menus->HideMenu(CircleMenuProxy::ANY_SLOT);
}

// A missing sound player costs a warning and the music, but does not keep the city from opening.
void Music(bool play, std::string_view name)
{
    auto* player = SoundManager::Find();
    if (!player) {
        ZRLog::PrintfWarning("music " + std::string(name) + ": no sound player");
        return;
    }
    if (play)
        player->PlaySound(name, SoundChannel::BGM, 0, true);
    else
        player->StopSound(name);
}

// The state changes first, so that whatever the notification reaches sees the city.
void ShowCity()
{
    CurrentScene::state = SceneState::CITY;
    DefaultNotication::Send(DefaultNotication::SHOW_CITY);
}

void MaybeOfferPacks()
{
    auto city = CityProxy::Instance();
    const auto castle = city ? city->City.getCastleBuilding() : nullptr;
    // Level 5 still returns here and 6 is the first to pass. The random draw comes last, so it is
    // made only for a castle that qualifies.
    if (!castle || castle->level <= CityCommand::OFFER_CASTLE_LEVEL || engine::Random::Range(0, 2) != 1)
        return;
    if (auto payment = PaymentProxy::Instance())
        payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
}

}

void CityCommand::Execute(const ZR::MVC::NotificationPtr&)
{
    if (MapShown()) {
        HideMenus();
        Music(false, SoundConstants::MAP);
        // The callback captures nothing, so it does not depend on this command still existing when
        // it runs.
        Send(std::make_shared<CloudNotication>(CloudNotication::HIDE_MAP, [] {
            ShowCity();
            Music(true, SoundConstants::CITY);
            MaybeOfferPacks();
        }));
        return;
    }
    ShowCity();
    DefaultNotication::Send(DefaultNotication::START_FTE);
    HideMenus();
    Music(true, SoundConstants::CITY);
}
