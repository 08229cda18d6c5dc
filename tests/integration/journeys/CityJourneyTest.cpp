// The city and the HUD: the trip to the map and back through the HUD's switch, the HUD's
// dialogs opened by its buttons on the world's data, and the lord's own profile.
#include "tests/integration/Journey.h"
#include "tests/integration/screens/ScreenWalk.h"
#include "game/hud/Chrome.h"
#include "game/hud/ZRSwitch.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

class CityJourneyTest : public Journey {
protected:
    // The HUD's button whose tap calls method, tapped where it is drawn; then its dialog
    // shows and its opening tween ends.
    void FromHud(std::string_view method, std::string_view window)
    {
        SCOPED_TRACE(method);
        auto* button = ScreenWalk::HudButton(method);
        ASSERT_NE(button, nullptr) << "no HUD button calls " << method;
        Click(button);
        EXPECT_TRUE(Until([&] { return IsOpen(std::string(window)) && Window(window) && Window(window)->getCurrentContent(); })) << window << " is not open";
        ASSERT_TRUE(Until([&] { return Answered(); }));
        Run(0.5f);
        CollectUntranslated();
        CloseAll();
    }
};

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
    // Its city button, shown on the map, back.
    auto game = MainGame::Instance();
    auto chrome = game ? game->chrome.Get() : nullptr;
    auto sceneSwitch = chrome ? chrome->sceneSwitch.Get() : nullptr;
    ASSERT_NE(sceneSwitch, nullptr);
    Click(sceneSwitch->btnMap.Get()->Object());
    for (int step = 0; step < 50 && MainGame::state != SceneState::CITY; ++step)
        Run(0.1f); // the change of scene runs on the client's own clock
    ASSERT_EQ(MainGame::state, SceneState::CITY) << "back in the city";
    ASSERT_TRUE(Until([&] { return Answered(); }));
    Run(1);
    CollectUntranslated();
    CloseAll(); // the pack offer the city may greet its return with

    FromHud("OnSettings", WindowID::SETTTINGS_DIALOG);
    // The settings' leaderboard page, shown as its button in the settings shows it: the
    // settings' templates do not yet put that button on the screen.
    OpensAndShows({ std::string(WindowID::SETTTINGS_DIALOG), std::string(ContentID::SETTINGS_RANK), std::string(WindowStyle::POP_BIG_WINDOW) });
    FromHud("OnStoreItems", WindowID::ITEM_NAVIGATION_DIALOG);
    FromHud("OnClickBuffs", WindowID::PLAYER_BUFF_DIALOG);
    // The lord's own profile, with the player's record.
    FromHud("OnClickAvatar", WindowID::PLAYER_INFO_VIEW_DIALOG);
}

}
