// The main scene's HUD carries the floating level-up panel and its fly effect, and its
// mediator shows the panel one second after a level-up is asked for.
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/Floating.h"
#include "game/hud/LevelUpCollectEffect.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/MainScene.h"
#include "game/player/PlayerLevelupNotication.h"
#include "game/player/PlayerLevelupView.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerTemplates.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Each test starts from an empty facade, cleared resources and a manual clock, so the HUD is built
// from RegisterMainScene plus whatever the test registers before it calls LoadMain.
class MainSceneLevelupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        RegisterMainScene();
        // One step is a tenth of a second, which lets a test count the one-second delay in frames.
        app.GetClock().SetFrameLength(0.1f);
        app.Step();
    }
    void TearDown() override
    {
        // A test may stop before the scene is up, so the unload runs only when a main game exists.
        if (MainGame::Instance())
            app.Scenes().UnloadScene("Main");
        app.Step();
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        // This state is static and outlives the fixture, so it is put back for the next test.
        CurrentScene::state = SceneState::CITY;
    }
    // Returns null when no main game came up, so callers assert the result before using it.
    std::shared_ptr<Chrome> LoadMain()
    {
        app.Scenes().LoadScene("Main", engine::LoadSceneMode::Additive);
        app.Step();
        app.Step();
        auto game = MainGame::Instance();
        return game ? game->chrome.Get() : nullptr;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    PlatformTempFolder folder;
};

}

TEST_F(MainSceneLevelupTest, TheHudHoldsTheHiddenPanelWithItsFlyEffectAndShowsItASecondAfterTheRequest)
{
    // Has to come before LoadMain: the panel is made from this template while the scene loads, and
    // a later registration would not add it.
    PlayerTemplates::Register();
    auto player = std::make_shared<PlayerProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(player);
    player->playerVO->level = 3;

    const auto chrome = LoadMain();
    ASSERT_TRUE(chrome);
    EXPECT_TRUE(ZR::MVC::Facade::Instance().HasMediator(ChromeMediator::NAME));
    const auto effect = chrome->levelUpCollectEffect.Get();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Object(), chrome->Object());
    const auto panel = chrome->floating.Get()->playerLevelup.Get();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->collectEffect.Get(), effect);
    EXPECT_FALSE(panel->Object()->ActiveSelf());
    EXPECT_FALSE(panel->isShow());

    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<PlayerLevelupNotication>(3));
    // Nine steps of 0.1 s make 0.9 s, just short of the delay. The two steps after the check bring
    // it to 1.1 s, so the result does not hang on rounding at exactly 1.0 s.
    for (int frame = 0; frame < 9; ++frame)
        app.Step();
    EXPECT_FALSE(panel->isShow()) << "0.9 s";
    app.Step();
    app.Step();
    EXPECT_TRUE(panel->isShow());
    EXPECT_EQ(panel->to, 3);
    EXPECT_TRUE(panel->Object()->ActiveInHierarchy());
}

TEST_F(MainSceneLevelupTest, WithoutItsTemplateTheHudHasNoPanel)
{
    const auto chrome = LoadMain();
    ASSERT_TRUE(chrome);
    // Only the panel needs the player template; the fly effect is on the HUD either way.
    EXPECT_FALSE(chrome->floating.Get()->playerLevelup.Get());
    EXPECT_TRUE(chrome->levelUpCollectEffect.Get());
}
