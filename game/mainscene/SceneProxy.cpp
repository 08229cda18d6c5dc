/*
 * Turns requests for a scene into notifications and leaves MainGame::state, which it only reads,
 * for others to change. ChangeScene picks the command for the wanted view and closes the kingdom
 * list first where it is open; GoToMap heads for given map coordinates from either view.
 */
#include "game/mainscene/SceneProxy.h"
#include "game/mainscene/MainGame.h"
#include "core/mvc/DefaultNotication.h"
#include "core/scene/SearchMapNotification.h"
#include "core/scene/WorldNotication.h"
#include "game/city/CityProxy.h"
#include "ui/frame/ZRFrame.h"
#include <memory>

namespace {

bool WorldListShown()
{
    auto game = MainGame::Instance();
    auto list = game ? game->worldList.Get() : nullptr;
    return list && list->ActiveInHierarchy();
}

}

bool SceneProxy::inCity() const { return MainGame::state == SceneState::CITY; }

bool SceneProxy::inMap() const { return MainGame::state == SceneState::MAP; }

void SceneProxy::ChangeScene(SceneState state)
{
    // Asking for the current state sends nothing, even if the kingdom list is open.
    if (state == MainGame::state)
        return;
    switch (state) {
    case SceneState::WORLD:
        // Works as a toggle: with the list already shown, the same request closes it.
        SendNotification(std::make_shared<WorldNotication>(WorldListShown() ? WorldNotication::EXIT_WORLD : WorldNotication::ENTER_WORLD));
        break;
    case SceneState::MAP: {
        if (WorldListShown())
            SendNotification(std::make_shared<WorldNotication>(WorldNotication::EXIT_WORLD));
        auto city = CityProxy::Instance();
        // The map opens at the player's own city, or at 0, 0 while the city proxy is absent.
        const int32_t x = city ? city->City.xCoord : 0;
        const int32_t y = city ? city->City.yCoord : 0;
        SendNotification(std::make_shared<SearchMapNotification>(SearchMapNotification::OWN_KINGDOM, x, y, false, nullptr, SearchMapNotification::MAP_COMMAND));
        break;
    }
    case SceneState::CITY:
        if (WorldListShown())
            SendNotification(std::make_shared<WorldNotication>(WorldNotication::EXIT_WORLD));
        DefaultNotication::Send(DefaultNotication::CITY_COMMAND);
        break;
    }
}

void SceneProxy::GoToMap(int32_t localX, int32_t localY, int32_t kid, bool isShowMenu, std::function<void()> callback)
{
    // Open windows are closed before the move is sent; without a main object or frame this step is
    // skipped and the move still goes out.
    if (auto game = MainGame::Instance())
        if (auto frame = game->frame.Get())
            frame->CloseAllOpenWindows();
    DefaultNotication::Send(DefaultNotication::SHOW_HIDE_BOTTOM_CHAT);
    // From the city the map command leaves it first; on the map the map just moves.
    const auto name = MainGame::state == SceneState::CITY ? SearchMapNotification::MAP_COMMAND : SearchMapNotification::SEARCH_MAP;
    SendNotification(std::make_shared<SearchMapNotification>(kid, localX, localY, isShowMenu, std::move(callback), name));
}
