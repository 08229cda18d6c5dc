// A new player plays the first-time tutorial from its first step on the composed client
// against the devserver, through the engine's input only, tapping what each step shows: the
// intro's texts pass by the speech box, and each later step by a tap on the centre of its
// highlight, drawn over the one control that takes a tap while every other stays blocked.
#include "tests/integration/TutorialPlay.h"
#include "core/time/Settings.h"
#include "game/hud/Bottom.h"
#include "game/hud/Chrome.h"
#include "game/quest/NewFTETutorialTask.h"
#include "game/quest/TaskProxy.h"
#include "net/transport/NetRTS.h"
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class FirstTimeTutorialPlayTest : public TutorialPlay {
protected:
    static constexpr int SLOT_STEP = 3;
    // The world's account that has only just begun: a castle, walls and a drill ground, no
    // job, no troops trained, its tutorial never started.
    static constexpr const char* NEWCOMER_DEVICE = "dev-newcomer";

    // The HUD's quest strip, which the tutorial holds back while it runs.
    static bool QuestStripShown()
    {
        std::shared_ptr<Chrome> chrome;
        for (const auto& scene : engine::Application::Current()->Scenes().Scenes())
            for (const auto& root : scene->RootObjects())
                if (!chrome)
                    chrome = root->GetComponentInChildren<Chrome>(true);
        auto bottom = chrome ? chrome->bottom.Get() : nullptr;
        auto quest = bottom ? bottom->quest.Get() : nullptr;
        return quest && quest->ActiveInHierarchy();
    }
    static engine::SceneObject* Find(const std::string& name)
    {
        for (const auto& scene : engine::Application::Current()->Scenes().Scenes())
            for (const auto& root : scene->RootObjects())
                if (auto found = root->FindDeep(name))
                    return found.get();
        return nullptr;
    }
};

TEST_F(FirstTimeTutorialPlayTest, TheIntroPassesByItsSpeechAndTheFirstBuildStepTakesOnlyTheSlotsTap)
{
    Settings::SetTestMobileId(NEWCOMER_DEVICE);
    LogIn();
    auto tutorial = TutorialProxy::Instance();
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(std::dynamic_pointer_cast<NewFTETutorialTask>(tutorial->CurrentTask())) << "start-up starts it for a new player";
    std::vector<std::string> tapped;
    PlayRunningTask(tapped, SLOT_STEP);
    ASSERT_EQ(tutorial->GetCurrentStepIndex(), SLOT_STEP) << "the three texts passed";
    EXPECT_EQ(LastBody(NetAPI::SendAPI::SAVE_FTE_STEP), R"({"step":3})");

    // A tap on the HUD's mail button while the step waits for its slot does nothing.
    auto* mail = Find("btnMail");
    ASSERT_NE(mail, nullptr);
    TapWidget(*mail);
    Run(0.5f);
    EXPECT_EQ(Dialogs(), std::vector<std::string> {}) << "no dialog opens";
    EXPECT_EQ(tutorial->GetCurrentStepIndex(), SLOT_STEP);

    ASSERT_EQ(TapHighlight("LoggingcampSlot"), "") << "the slot's highlight is shown over its collider";
    ASSERT_TRUE(Pump([&] { return tutorial->GetCurrentStepIndex() == SLOT_STEP + 1; })) << "the slot's tap passes the step";
    EXPECT_TRUE(Pump([&] { return LastBody(NetAPI::SendAPI::SAVE_FTE_STEP) == R"({"step":4})"; })) << "and saves it";
    EXPECT_EQ(errors, std::vector<std::string> {});
}

// The new account of the world plays the whole tutorial: its three buildings go up on
// their empty slots through the build list and the free finish, its barracks trains and
// hands over its troops, on the map it explores the fogged cell and sends its troops to
// the food field found there, back home it upgrades its castle and claims its quest; the
// end is saved and the HUD shows again, and every tap elsewhere does nothing meanwhile.
// Each step is passed by a tap on its highlight alone, which lies over its target.
TEST_F(FirstTimeTutorialPlayTest, ANewPlayerPlaysTheWholeTutorialByTappingOnlyItsHighlights)
{
    Settings::SetTestMobileId(NEWCOMER_DEVICE);
    LogIn();
    auto tutorial = TutorialProxy::Instance();
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(std::dynamic_pointer_cast<NewFTETutorialTask>(tutorial->CurrentTask())) << "start-up starts it for the new player";
    ASSERT_EQ(PlayerProxy::Instance()->playerId(), 1901) << "logged in as the newcomer";
    std::vector<std::string> tapped;
    PlayRunningTask(tapped, -1, [&](const TutorialStepVO&, int index) {
        // Elsewhere than the highlight: the HUD's mail button opens nothing, passes nothing.
        const auto open = Dialogs();
        if (auto* mail = Find("btnMail"); mail && mail->ActiveInHierarchy())
            TapWidget(*mail);
        EXPECT_EQ(Dialogs(), open) << "step " << index + 1;
        EXPECT_EQ(tutorial->GetCurrentStepIndex(), index) << "step " << index + 1;
    });
    EXPECT_FALSE(std::dynamic_pointer_cast<NewFTETutorialTask>(tutorial->CurrentTask())) << "it ran to its end";
    const std::vector<std::string> targets { "LoggingcampSlot", "BuildListItem_loggingcamp", "BuildButton", "FreeBuild", "BarracksSlot",
        "BuildListItem_barracks", "BuildButton", "FreeBuild", "FarmSlot", "BuildListItem_farm", "BuildButton", "FreeBuild", "CircleMenu_slot2",
        "TrainTroopsButton", "CollectTroopsButton", "SwitchToWorldButton", "ExploreSmogCell", "CircleMenu_slot1", "ExploreSmogCell", "CircleMenu_slot1",
        "SendTroops", "SwitchToCityButton", "CircleMenu_slot1", "BuildButton", "FreeBuild", "QuestHUDPortrait", "RecommendedQuestItemButton",
        "DialogCloseButton" };
    EXPECT_EQ(tapped, targets);
    // The end's request reaches the server on its own time: its answer is waited for first.
    EXPECT_TRUE(Pump([] { return PlayerProxy::FTEComplete(); })) << "the completion is recorded";
    std::vector<std::string> work;
    for (const auto& p : server.ReceivedPackets())
        if (p.cmd == NetAPI::SendAPI::BUILDING_CONSTRUCT || p.cmd == NetAPI::SendAPI::JOB_SPEEDUP_BY_GEMS || p.cmd == NetAPI::SendAPI::TROOP_TRAIN
            || p.cmd == NetAPI::SendAPI::TROOP_TRAIN_COLLECT || p.cmd == NetAPI::SendAPI::EXPLORE_MAP_FOG || p.cmd == NetAPI::SendAPI::CREATE_MARCH
            || p.cmd == NetAPI::SendAPI::SAVE_FTE_COMPLETE)
            work.push_back(std::to_string(p.cmd));
    EXPECT_EQ(work, (std::vector<std::string> { "13011", "13051", "13011", "13051", "13011", "13051", "13021", "13024", "13401", "13031", "13011", "13051", "13107" }));
    std::vector<std::string> saves;
    for (const auto& p : server.ReceivedPackets())
        if (p.cmd == NetAPI::SendAPI::SAVE_FTE_STEP || p.cmd == NetAPI::SendAPI::SAVE_FTE_COMPLETE)
            saves.push_back(std::to_string(p.cmd) + " " + p.body);
    ASSERT_GE(saves.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(saves.end() - 2, saves.end()), (std::vector<std::string> { R"(13108 {"step":44})", "13107 {}" }));
    EXPECT_TRUE(Pump([&] { return QuestStripShown(); })) << "the HUD's quest strip shows again";
    EXPECT_EQ(PlayerProxy::Instance()->playerId(), 1901) << "no reply of another player reached the newcomer";
    EXPECT_EQ(errors, std::vector<std::string> {});
}

// A claim answered with the next quest alone leaves the claimed row no place in the list:
// its sequence still ends, so the tutorial's last steps pass and the quest list is that
// quest.
TEST_F(FirstTimeTutorialPlayTest, AClaimAnsweredWithOnlyTheNextQuestStillLetsTheTutorialEnd)
{
    Settings::SetTestMobileId(NEWCOMER_DEVICE);
    server.SetReply(NetAPI::SendAPI::ACCEPT_TASK,
        R"({"mission_list":[{"type":0,"mtype":1,"id":107,"count":0,"status":0,)"
        R"("current_gds":{"mission_id":107,"mission_type":2,"type_target":10001,"count":50,"reward_exp":100,"reward_food":1000}}]})");
    LogIn();
    auto tutorial = TutorialProxy::Instance();
    ASSERT_TRUE(tutorial && std::dynamic_pointer_cast<NewFTETutorialTask>(tutorial->CurrentTask()));
    std::vector<std::string> tapped;
    PlayRunningTask(tapped);
    EXPECT_FALSE(std::dynamic_pointer_cast<NewFTETutorialTask>(tutorial->CurrentTask())) << "it ran to its end";
    ASSERT_GE(tapped.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(tapped.end() - 2, tapped.end()), (std::vector<std::string> { "RecommendedQuestItemButton", "DialogCloseButton" }));
    EXPECT_EQ(Sent(NetAPI::SendAPI::ACCEPT_TASK), 1);
    EXPECT_TRUE(Pump([] { return PlayerProxy::FTEComplete(); })) << "the completion is recorded";
    std::vector<int32_t> quests;
    for (const auto& quest : TaskProxy::Instance()->getPlayerTasks())
        quests.push_back(quest->id);
    EXPECT_EQ(quests, std::vector<int32_t> { 107 });
    EXPECT_EQ(errors, std::vector<std::string> {});
}

// The tutorial's end is recorded by the server: the HUD it held back shows again, and the
// next login of the same account finds it complete and starts nothing.
TEST_F(FirstTimeTutorialPlayTest, ItsEndIsSavedAndTheNextLoginDoesNotStartItAgain)
{
    Settings::SetTestMobileId(NEWCOMER_DEVICE);
    LogIn();
    auto tutorial = TutorialProxy::Instance();
    ASSERT_TRUE(tutorial && tutorial->CurrentTask());
    std::vector<std::string> tapped;
    PlayRunningTask(tapped, SLOT_STEP);
    tutorial->StopCurrentTask();
    ASSERT_TRUE(Pump([] { return PlayerProxy::FTEComplete(); })) << "the completion is recorded";
    std::vector<std::string> saves;
    for (const auto& p : server.ReceivedPackets())
        if (p.cmd == NetAPI::SendAPI::SAVE_FTE_STEP || p.cmd == NetAPI::SendAPI::SAVE_FTE_COMPLETE)
            saves.push_back(std::to_string(p.cmd) + " " + p.body);
    EXPECT_EQ(saves, (std::vector<std::string> { R"(13108 {"step":0})", R"(13108 {"step":1})", R"(13108 {"step":2})", R"(13108 {"step":3})", "13107 {}" }));
    EXPECT_TRUE(Pump([] { return QuestStripShown(); })) << "the HUD's quest strip shows again";

    const int saved = Sent(NetAPI::SendAPI::SAVE_FTE_STEP);
    const int logins = Sent(NetAPI::SendAPI::INIT_PLAYER_INFO);
    NetRTS::RestartGame();
    ASSERT_TRUE(Pump([&] { return Sent(NetAPI::SendAPI::INIT_PLAYER_INFO) > logins; })) << "logged in again";
    ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr && TutorialProxy::Instance(); })) << "in the main scene again";
    Run(3);
    EXPECT_EQ(PlayerProxy::Instance()->playerId(), 1901);
    EXPECT_TRUE(PlayerProxy::FTEComplete()) << "the server's configuration says so";
    EXPECT_FALSE(TutorialProxy::Instance()->CurrentTask()) << "nothing starts";
    EXPECT_EQ(Sent(NetAPI::SendAPI::SAVE_FTE_STEP), saved) << "no step is reset";
}

}
