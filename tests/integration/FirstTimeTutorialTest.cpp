// A new player's first-time tutorial on the composed client against the devserver: the
// city's "StartFTE" starts the script after resetting the server's step, and its stop
// records the completion.
#include "app/startup/DevLogin.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/quest/FTECommand.h"
#include "tests/integration/ComposedClient.h"
#include "core/mvc/Facade.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/NewFTETutorialTask.h"
#include "game/quest/SmallFTEMonitor.h"
#include "game/quest/TutorialProxy.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class FirstTimeTutorialTest : public ComposedClient { };

TEST_F(FirstTimeTutorialTest, ANewPlayerStartsTheScriptAndItsStopRecordsTheCompletion)
{
    LogIn();
    ASSERT_FALSE(PlayerProxy::FTEComplete()) << "the world's player is at step 0";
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
    LogIn();
    ASSERT_TRUE(FTECommand::SkipFTE) << "the panel read the choice";
    auto tutorial = TutorialProxy::Instance();
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->CurrentTask(), nullptr) << "no script runs";
    EXPECT_EQ(Sent(NetAPI::SendAPI::SAVE_FTE_STEP), 0) << "the server's step is left as it is";
    EXPECT_EQ(errors, std::vector<std::string> {});
}

}
