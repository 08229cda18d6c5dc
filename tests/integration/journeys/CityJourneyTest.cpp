// The city and the HUD: the trip to the map and back, the HUD's dialogs on the world's
// data, and the lord's own profile.
#include "tests/integration/Journey.h"
#include "core/mvc/DefaultNotication.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <any>
#include <string>

namespace {

class CityJourneyTest : public Journey { };

TEST_F(CityJourneyTest, TheCityGoesToTheMapAndBackAndTheHudsDialogsOpenOnTheWorldsData)
{
    // A player past the first-time tutorial, which holds the HUD while it runs.
    const SkippedTutorial skip;
    Enter();

    // The HUD's map button: to the player's castle on the map.
    CloseAll(); // the login rewards
    ToTheMap();
    ASSERT_TRUE(Until([] { return MainGame::state == SceneState::MAP; })) << "on the map";
    ASSERT_TRUE(Until([&] { return Answered(); })) << "the map's cells";
    Run(1);
    CollectUntranslated();
    DefaultNotication::Send(DefaultNotication::CITY_COMMAND);
    Run(2);
    ASSERT_TRUE(Until([] { return MainGame::state == SceneState::CITY; })) << "back in the city";
    ASSERT_TRUE(Until([&] { return Answered(); }));
    CollectUntranslated();

    for (const auto& d : std::vector<Dialog> {
             { std::string(WindowID::SETTTINGS_DIALOG), std::string(ContentID::SETTINGS_CONTENT), std::string(WindowStyle::POP_BIG_WINDOW) },
             { std::string(WindowID::SETTTINGS_DIALOG), std::string(ContentID::SETTINGS_RANK), std::string(WindowStyle::POP_BIG_WINDOW) },
             { std::string(WindowID::ITEM_NAVIGATION_DIALOG), std::string(ContentID::ITEM_NAVIGATION), std::string(WindowStyle::BIG_TAB_WINDOW) },
             { std::string(WindowID::PLAYER_BUFF_DIALOG), std::string(ContentID::PLAYER_BUFF), std::string(WindowStyle::POP_WINDOW) },
         })
        OpensAndShows(d);

    // The lord's own profile, with the player's record.
    auto player = PlayerProxy::Instance();
    ASSERT_NE(player, nullptr);
    ZRFrameManager::Open(WindowID::PLAYER_INFO_VIEW_DIALOG, ContentID::PLAYER_INFO_VIEW, std::any(player->getApiPlayerInfoVO()), WindowStyle::POP_BIG_WINDOW);
    ASSERT_TRUE(Until([] { return IsOpen(std::string(WindowID::PLAYER_INFO_VIEW_DIALOG)); }));
    ASSERT_TRUE(Until([&] { return Answered(); }));
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

}
