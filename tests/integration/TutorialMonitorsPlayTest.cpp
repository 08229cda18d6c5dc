// The tutorials the monitors start once the first-time tutorial is over, played on the
// composed client against the devserver through the engine's input: a quest hint for an
// idle player, and the VIP and skill tutorials started by what starts them in a game (the
// server's VIP flag, the close of the level-up panel at player level 2). Each highlights a
// control of the screen it names, and a tap on the highlight reaches that control and
// completes the step.
#include "tests/integration/TutorialPlay.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenPosition.h"
#include "game/player/PlayerLevelupView.h"
#include "game/quest/BuildingQuestTutorialTask.h"
#include "game/quest/SkillTutorialTask.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "game/quest/VipTutorialTask.h"
#include "game/purchase/VIPProxy.h"
#include "tools/devserver/World.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/QuickWindow.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int64_t NOW = 1767000000;
constexpr int64_t PLAYER = 1001;

class TutorialMonitorsPlayTest : public TutorialPlay {
protected:
    void TearDown() override
    {
        // Set for the process's life by the level-up panel's close.
        SkillTutorialTask::run = false;
        TutorialPlay::TearDown();
    }
    static boost::json::object WorldReply(int32_t cmd)
    {
        std::string error;
        const auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
        EXPECT_TRUE(world) << error;
        if (!world)
            return {};
        return boost::json::parse(devserver::ResolveReply(world->gameReplies.at(cmd), 0, NOW)).as_object();
    }
    // The world's reply to cmd as edit leaves it: a variant of the player or the city for
    // this test alone.
    void Vary(int32_t cmd, const std::function<void(boost::json::object&)>& edit)
    {
        auto reply = WorldReply(cmd);
        edit(reply);
        server.SetReply(cmd, boost::json::serialize(reply));
    }
    // The world's player once the first-time tutorial is over, at a level of its own when
    // one is given.
    static boost::json::object TutoredPlayer(int level = 0)
    {
        auto player = WorldReply(13001);
        player["fte_step"] = PlayerProxy::FTE_DONE_STEP;
        if (level > 0)
            player["level"] = level;
        return player;
    }
    void Tutored(int level = 0) { server.SetReply(13001, boost::json::serialize(TutoredPlayer(level))); }
    // The small tutorials this device showed the world's player already.
    static void Shown(std::initializer_list<std::string_view> suffixes)
    {
        for (const auto suffix : suffixes)
            engine::PlayerPrefs::SetString(std::to_string(PLAYER) + std::string(suffix), "1");
    }
    template <typename Task>
    bool Runs()
    {
        return Pump([] {
            auto tutorial = TutorialProxy::Instance();
            return tutorial && std::dynamic_pointer_cast<Task>(tutorial->CurrentTask());
        });
    }
    static bool Done(std::string_view suffix)
    {
        auto player = PlayerProxy::Instance();
        return player && engine::PlayerPrefs::HasKey(std::to_string(player->playerId()) + std::string(suffix));
    }
    // The task ran to its end: no tutorial runs and the view shows no step.
    static bool Ended()
    {
        auto tutorial = TutorialProxy::Instance();
        auto view = TutorialView::instance.Get();
        return tutorial && !tutorial->CurrentTask() && view && !view->isStepReady;
    }
};

TEST_F(TutorialMonitorsPlayTest, AnIdlePlayersRecommendedBuildingQuestIsHintedFromTheQuestLabelToTheUpgradeButton)
{
    // The city's jobs idle, so the recommended quest (the college's upgrade) may be hinted;
    // the rune tutorial, due at this castle level, was shown on this device before.
    Tutored();
    Shown({ SmallFTEMonitorMediator::Keys::RUNE });
    Vary(13006, [](boost::json::object& jobs) {
        for (auto& job : jobs["list"].as_array())
            job.as_object()["status"] = 0;
    });
    LogIn();
    TapDialogsClosed();
    ASSERT_TRUE(Runs<BuildingQuestTutorialTask>()) << "the idle player's hint starts";
    std::vector<std::string> tapped;
    PlayRunningTask(tapped);
    EXPECT_EQ(tapped, (std::vector<std::string> { "QuestHUDLabel", "CircleMenu_slot1", "BuildButton" }));
    EXPECT_TRUE(Pump([&] {
        const auto body = LastBody(NetAPI::SendAPI::BUILDING_CONSTRUCT);
        return body.find(R"("building_id":11,)") != std::string::npos && body.find(R"("to_level":10,)") != std::string::npos;
    })) << "the hinted button asks for the college's next level";
    EXPECT_TRUE(Ended());
    EXPECT_EQ(errors, std::vector<std::string> {});
}

TEST_F(TutorialMonitorsPlayTest, TheServersVipFlagStartsTheVipTutorialFromItsTextToTheActivateButton)
{
    Tutored();
    LogIn();
    // The flag comes while the login's dialog is open; the tutorial waits for the city and
    // goes before the rune tutorial, also due at this castle level.
    server.Push(0, R"({"item":{"4001":30},"sfte_vip_active":1})");
    ASSERT_TRUE(Pump([] { return VIPProxy::Instance() && VIPProxy::Instance()->sfte_vip_active == 1; }));
    TapDialogsClosed();
    ASSERT_TRUE(Runs<VipTutorialTask>()) << "the flag starts it";
    EXPECT_TRUE(Done(SmallFTEMonitorMediator::Keys::VIP)) << "once per player";
    std::vector<std::string> tapped;
    PlayRunningTask(tapped);
    EXPECT_EQ(tapped, (std::vector<std::string> { "VipButton", "ActiveVipButton" }));
    EXPECT_TRUE(IsOpen(std::string(WindowID::VIPVIEW_DIALOG)));
    EXPECT_TRUE(Pump([] {
        auto quick = QuickWindow::instance.Get();
        return quick && quick->CurrentContentId() == ContentID::GETANDUSE_ITEM_CONTENT;
    })) << "the activation's items show";
    EXPECT_TRUE(Ended());
    EXPECT_EQ(errors, std::vector<std::string> {});
}

TEST_F(TutorialMonitorsPlayTest, ClosingTheLevelTwoPanelStartsTheSkillTutorialFromTheAvatarToTheSkillsButton)
{
    Tutored(1);
    Shown({ SmallFTEMonitorMediator::Keys::RUNE });
    LogIn();
    TapDialogsClosed();
    boost::json::object levelUp;
    levelUp["player_config"] = TutoredPlayer(2);
    server.Push(0, boost::json::serialize(levelUp));
    std::shared_ptr<PlayerLevelupView> panel;
    ASSERT_TRUE(Pump([&] {
        for (const auto& scene : engine::Application::Current()->Scenes().Scenes())
            for (const auto& root : scene->RootObjects())
                if (auto shown = root->GetComponentInChildren<PlayerLevelupView>(false))
                    panel = shown;
        return panel != nullptr;
    })) << "the level-up panel shows";
    ASSERT_TRUE(Pump([&] {
        auto slide = panel->tweenPos.Get();
        return slide && !slide->Enabled();
    })) << "and has slid in";
    auto close = panel->Object()->FindDeep("btnClaim");
    ASSERT_NE(close, nullptr);
    TapWidget(*close);
    ASSERT_TRUE(Runs<SkillTutorialTask>()) << "its close starts it";
    EXPECT_TRUE(Done(SmallFTEMonitorMediator::Keys::SKILL));
    std::vector<std::string> tapped;
    PlayRunningTask(tapped);
    EXPECT_EQ(tapped, (std::vector<std::string> { "AvatarButton", "SkillButton" }));
    EXPECT_TRUE(Pump([] {
        auto manager = ZRFrameManager::Instance();
        auto frame = manager ? manager->ZRFrame() : nullptr;
        auto window = frame ? frame->GetWindow(WindowID::PLAYER_INFO_VIEW_DIALOG) : nullptr;
        return window && window->CurrentContentId() == ContentID::SKILL_NAVIGATION_CONTENT;
    })) << "the player's page shows the skills";
    EXPECT_TRUE(Ended());
    EXPECT_EQ(errors, std::vector<std::string> {});
}

}
