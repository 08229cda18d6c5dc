/*
 * Follows the hand-over from the loading scene to the main scene, once to its end and once cut
 * short by a restart. The MAINGAME notification runs MainGameCommand, which fills the facade and
 * starts the load; stepped frames then bring Settings::InitDone and, a little later, the end of
 * StartUp::instance. RegisterMainScene comes before the load in both tests.
 */
#include "game/mainscene/MainGame.h"
#include "game/mainscene/MainScene.h"
#include "app/startup/MainGameCommand.h"
#include "core/mvc/DefaultNotication.h"
#include "net/transport/NetRTS.h"
#include "net/transport/ZRWebSocketManager.h"
#include "tests/app/LoadingSceneFixture.h"

using apptest::LoadingSceneFixture;

namespace {

class MainSceneLoad : public LoadingSceneFixture {
protected:
    void TearDown() override
    {
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        LoadingSceneFixture::TearDown();
    }
};

TEST_F(MainSceneLoad, TheMainGameCommandPreparesTheFacadeThenMainTakesOverAtNinetyPercent)
{
    Load();
    RegisterMainScene();
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterCommand(DefaultNotication::MAINGAME, [] { return std::make_shared<MainGameCommand>(); });
    // Shares ownership with the component but points at the StartUp type, which keeps the screen
    // readable after its scene has been replaced.
    std::shared_ptr<StartUp> screen(Screen().shared_from_this(), &Screen());
    DefaultNotication::Send(DefaultNotication::MAINGAME);
    for (std::string_view name : { "cityCommand", "mapCommand", "check_upgrade_command", "worker_start", "UpdateBuildingNotication",
             "resource_change", "playRewardsEffect", "start_join_alliance_fte", "goto_smallgame_position_fte", "goto_dragon_position_fte" })
        EXPECT_TRUE(facade.HasCommand(name)) << name;
    for (std::string_view name : { "PrefabManager", "ZRFrameManager", "HeartBeatProxy", "HelperProxy" })
        EXPECT_TRUE(facade.HasProxy(name)) << name;

    for (int i = 0; i < 20 && !Settings::InitDone; ++i)
        app.Step();
    EXPECT_TRUE(Settings::InitDone);
    EXPECT_EQ(screen->CurrentLoadingStep(), LoadingStep::LOADING_OK);
    // InitDone is set first and the old screen may stay for a few more frames, hence a second
    // bounded wait.
    for (int i = 0; i < 5 && StartUp::instance; ++i)
        app.Step();
    EXPECT_EQ(StartUp::instance, nullptr);
    EXPECT_TRUE(MainGame::Instance());
}

// A soft restart while "Main" waits for its activation: that load still has to finish
// before "Loading" can follow it, but the abandoned start-up must not mark the game
// as running.
TEST_F(MainSceneLoad, ARestartDuringTheLoadLeavesTheGameNotInPlay)
{
    // The restart arrives before the first frame of the load and at two later points, each still
    // ahead of InitDone, as the ASSERT below checks.
    for (int framesBefore : { 0, 3, 6 }) {
        SCOPED_TRACE(framesBefore);
        Load();
        RegisterMainScene();
        // Kept only to compare addresses; it is not dereferenced after the restart.
        auto* abandoned = &Screen();
        Screen().LoadMainScene();
        app.StepFrames(framesBefore);
        ASSERT_FALSE(Settings::InitDone);
        NetRTS::RestartGame();
        // Both a null instance and the old one mean that the new screen is not up yet.
        for (int i = 0; i < 20 && (StartUp::instance == nullptr || StartUp::instance == abandoned); ++i)
            app.Step();
        ASSERT_NE(StartUp::instance, nullptr) << "the loading screen came back";
        EXPECT_NE(StartUp::instance, abandoned);
        // Time for anything left of the abandoned load to show itself by setting InitDone or
        // creating MainGame.
        app.StepFrames(10);
        EXPECT_FALSE(Settings::InitDone);
        EXPECT_FALSE(MainGame::Instance());
        EXPECT_NE(StartUp::instance, nullptr) << "the new start-up goes on";
        EXPECT_NEAR(Screen().count, 0.0f, 1e-6f);
        EXPECT_FALSE(ZR::MVC::Facade::Instance().HasMediator("MainGameMediator"));
        // Keeps a failed pass from also tripping the ASSERT of the next one.
        Settings::InitDone = false;
    }
}

}
