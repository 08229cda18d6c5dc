// A new player's first-time tutorial on the composed client against the devserver (the
// world's newcomer): the city's "StartFTE" starts the script after resetting the server's
// step, and its stop records the completion; the world's own player has finished it.
#include "app/startup/DevLogin.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/quest/FTECommand.h"
#include "tests/integration/ComposedClient.h"
#include "core/mvc/Facade.h"
#include "core/storage/FileSystem.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/NewFTETutorialTask.h"
#include "game/quest/SmallFTEMonitor.h"
#include "game/quest/TutorialProxy.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

class FirstTimeTutorialTest : public ComposedClient {
protected:
    // The world's account that has only just begun, its tutorial never started.
    static constexpr const char* NEWCOMER_DEVICE = "dev-newcomer";
};

TEST_F(FirstTimeTutorialTest, ANewPlayerStartsTheScriptAndItsStopRecordsTheCompletion)
{
    Settings::SetTestMobileId(NEWCOMER_DEVICE);
    LogIn();
    ASSERT_EQ(PlayerProxy::Instance()->playerId(), 1901) << "logged in as the newcomer";
    ASSERT_FALSE(PlayerProxy::FTEComplete()) << "the newcomer is at step 0";
    auto game = MainGame::Instance();
    ASSERT_TRUE(game);
    auto monitor = game->questMonitor.Get();
    ASSERT_TRUE(monitor) << "the quest hint monitor is built";
    EXPECT_TRUE(monitor->ActiveSelf()) << "switched on by the last staged call";
    EXPECT_TRUE(ZR::MVC::Facade::Instance().RetrieveMediator("questTutorialMonitor"));
    auto small = game->smallFteMonitor.Get();
    ASSERT_TRUE(small) << "the small tutorial monitor is built";
    EXPECT_TRUE(small->ActiveSelf());
    EXPECT_TRUE(ZR::MVC::Facade::Instance().RetrieveMediator("smallFTEMonitorMediator"));
    auto smallTimer = small->GetComponent<SmallFTEMonitor>();
    ASSERT_TRUE(smallTimer);
    EXPECT_FALSE(smallTimer->IsInvoking(std::string(SmallFTEMonitor::TIMER))) << "off during the first-time tutorial";
    auto tutorial = TutorialProxy::Instance();
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(std::dynamic_pointer_cast<NewFTETutorialTask>(tutorial->CurrentTask()));
    bool reset = false;
    for (const auto& r : server.ReceivedPackets())
        if (r.cmd == NetAPI::SendAPI::SAVE_FTE_STEP) {
            reset = r.body == R"({"step":0})";
            break;
        }
    EXPECT_TRUE(reset) << "the first step save is the reset to 0";
    tutorial->StopCurrentTask();
    ASSERT_TRUE(Pump([] { return PlayerProxy::FTEComplete(); }));
    EXPECT_TRUE(Pump([&] { return smallTimer->IsInvoking(std::string(SmallFTEMonitor::TIMER)); })) << "the HUD's finish starts the small tutorials' timer";
    EXPECT_EQ(errors, std::vector<std::string> {});
}

TEST_F(FirstTimeTutorialTest, TheLoginPanelsSkipKeepsStartUpFromStartingIt)
{
    // The development panel's choice, as its switch stores it for the next start.
    const SkippedTutorial skip;
    Settings::SetTestMobileId(NEWCOMER_DEVICE);
    LogIn();
    ASSERT_EQ(PlayerProxy::Instance()->playerVO->fte_step, 0) << "the newcomer has not begun it";
    ASSERT_TRUE(FTECommand::SkipFTE) << "the panel read the choice";
    auto tutorial = TutorialProxy::Instance();
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->CurrentTask(), nullptr) << "no script runs";
    EXPECT_EQ(Sent(NetAPI::SendAPI::SAVE_FTE_STEP), 0) << "the server's step is left as it is";
    EXPECT_EQ(errors, std::vector<std::string> {});
}

// The world's own player has finished the tutorial: nothing starts it, nothing resets the
// server's step, and the mail database the last start filled is kept.
TEST_F(FirstTimeTutorialTest, AVeteranStartsNoTutorialAndKeepsItsStoredMail)
{
    // What an earlier start stored of the player's mail.
    const std::filesystem::path mail = std::filesystem::path(FileSystem::root_sqlite()) / "kingdom_1" / "player_1001";
    std::filesystem::create_directories(mail);
    std::ofstream(mail / "earlier") << "kept";
    LogIn();
    ASSERT_EQ(PlayerProxy::Instance()->playerId(), 1001);
    EXPECT_TRUE(PlayerProxy::FTEComplete());
    auto tutorial = TutorialProxy::Instance();
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->CurrentTask(), nullptr);
    EXPECT_EQ(Sent(NetAPI::SendAPI::SAVE_FTE_STEP), 0);
    EXPECT_TRUE(std::filesystem::exists(mail / "earlier")) << "the mail folder was emptied as a new player's";
    EXPECT_EQ(errors, std::vector<std::string> {});
}

}
