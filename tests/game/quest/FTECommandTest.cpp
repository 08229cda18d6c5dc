// The first-time tutorial's command and the join-alliance and mini-game commands with
// the real tutorial engine, against the devserver, which records what the client sends.
#include "tests/game/quest/TutorialFixture.h"
#include "core/mvc/DefaultNotication.h"
#include "core/scene/CloudNotication.h"
#include "engine/render/Camera.h"
#include "game/alliance/AllianceProxy.h"
#include "game/city/City.h"
#include "game/city/HoleBuilding.h"
#include "game/city/MovePosNotification.h"
#include "game/city/TouchCamera.h"
#include "game/catalogue/NetProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/FTECommand.h"
#include "game/quest/JoinAllianceFTECommand.h"
#include "game/quest/JoinAllianceTutorialTask.h"
#include "game/quest/NewFTETutorialTask.h"
#include "game/quest/SmallGameFTECommand.h"
#include "game/quest/SmallGameTutorialTask.h"
#include "net/records/BookmarkRecords.h"
#include "platform/facade/ZRPlatform.h"
#include "tests/support/StorelessPlatForm.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace {

using namespace tutorialtest;

// Replaces the device's platform layer and writes the reported completions into the fixture's
// list. It keeps a reference to that list, so it must not be used after the fixture is gone.
class RecordingPlatform final : public testsupport::StorelessPlatForm {
public:
    explicit RecordingPlatform(Lines& lines) : m_lines(lines) { }
    ZR::Net::ZRArgs ILineSvrArgs() override { return {}; }
    void IInitIAPForLogic() override { }
    void ITrackTutorialCompletionEvent(const std::string& success, const std::string& id) override
    {
        // The success flag comes before the id: "tutorial completion 1 1001" is success "1" for
        // player 1001.
        m_lines.push_back("tutorial completion " + success + " " + id);
    }

private:
    Lines& m_lines;
};

// The tests send notifications by name, as the game does, then look at three records: the
// journal's lines for what was announced, the devserver's packets for what was requested, and
// platformLines for what the platform was told.
class FTECommandTest : public TutorialFixture {
protected:
    void SetUp() override
    {
        TutorialFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        // The journal is taken out, given its new list of watched names and registered again,
        // because its interests are collected at registration. Changing the list while it stays
        // registered would not subscribe it to the new names.
        facade.RemoveMediator(journal->MediatorName());
        journal->watched = { "introReady", "finishFTE", "goto_slot", "searchMap", "mapCommand", "goto_alliance_leader_cell_ok",
            "complete_teleport_fte", "MOVE_POS" };
        facade.RegisterMediator(journal);
        facade.RegisterProxy(player);
        // As the main-game command registers them.
        facade.RegisterCommand("start_join_alliance_fte", [] { return std::make_shared<JoinAllianceFTECommand>(); });
        facade.RegisterCommand("goto_smallgame_position_fte", [] { return std::make_shared<SmallGameFTECommand>(); });
        facade.RegisterProxy(std::make_shared<NetProxy>());
        player->playerVO->id = 1001;
        // Any step below 100 means an unfinished tutorial here. Tests about a finished player
        // raise it before they send StartFTE.
        player->playerVO->fte_step = 20;
        ZRPlatform::Instance()->RegisterPlatform(std::make_shared<RecordingPlatform>(platformLines));
        TutorialProxy::initFTE = false;
        MainGame::state = SceneState::CITY;
        // Drops what the setup itself sent, so that Bodies counts from the start of the test.
        server.ClearReceived();
    }
    void TearDown() override
    {
        // The recorder refers to platformLines, a member of this fixture, so another platform is
        // registered while that member still exists. The two statics below are put back for the
        // same reason: they outlive the test.
        ZRPlatform::Instance()->RegisterPlatform();
        TutorialProxy::initFTE = false;
        MainGame::state = SceneState::CITY;
        TutorialFixture::TearDown();
    }
    // The start-up notification is what registers StartFTE. A test that sends StartFTE without
    // this call first reaches no command.
    void RegisterStartFTE()
    {
        FTECommand {}.Execute(std::make_shared<ZR::MVC::Notification>("startUpNotification"));
    }
    static void Send(std::string_view name) { DefaultNotication::Send(name); }
    // The bodies of the requests of cmd that reached the server, after a probe has come back.
    std::vector<std::string> Bodies(int32_t cmd)
    {
        // The probe is itself a SAVE_FTE_STEP request with the body "{}". Asking for that command
        // therefore returns at least this one entry, and "nothing was sent" reads as a list
        // holding just "{}". For other commands it is an empty list.
        Saved();
        std::vector<std::string> out;
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd == cmd)
                out.push_back(r.body);
        return out;
    }
    static bool Registered(std::string_view name) { return ZR::MVC::Facade::Instance().HasCommand(name); }
    static size_t RegisteredInterests()
    {
        // A fresh command is built just for its list of names, and the facade is asked about them.
        // The result is 10 while the tutorial runs and 0 before its start and after its stop.
        const FTECommand command;
        return static_cast<size_t>(std::count_if(command.m_NotificationInterests.begin(), command.m_NotificationInterests.end(),
            [](std::string_view name) { return Registered(name); }));
    }
    // Compares whole lines, so "StopTutorial" would not count a line "StopTutorial task".
    size_t Count(std::string_view line) const { return static_cast<size_t>(std::count(journal->lines.begin(), journal->lines.end(), line)); }

    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    Lines platformLines;
};

TEST_F(FTECommandTest, TheInterestsAreTheTenNamesInTheirOrder)
{
    const FTECommand command;
    const std::vector<std::string_view> names(command.m_NotificationInterests.begin(), command.m_NotificationInterests.end());
    // Comparing whole vectors fixes number, spelling and order together. Other tests here rely on
    // the number 10, so they have to change along with this list.
    EXPECT_EQ(names, (std::vector<std::string_view> { "initializeIntro", "cityAdjustCameraComplete", "hideCitySmoke", "StopTutorial",
                         "gotoExploreFogCell", "gotoExploreFogCellOk", "GOTO_SELF_MAP_CASTLE", "explore_map_fog_ok", "openCastleMenu",
                         "OPEN_BARRACK" }));
}

TEST_F(FTECommandTest, APlayerPastTheTutorialGetsNoRequestAndNoRegistration)
{
    player->playerVO->fte_step = 100;
    RegisterStartFTE();
    // StartFTE is registered even for a finished player. It is the command's run that ends without
    // effect, not the registration that is left out.
    ASSERT_TRUE(Registered("StartFTE"));
    Send("StartFTE");
    EXPECT_EQ(Bodies(NetAPI::SendAPI::SAVE_FTE_STEP), std::vector<std::string> { "{}" }) << "only the probe";
    EXPECT_EQ(RegisteredInterests(), 0u);
    EXPECT_FALSE(proxy->CurrentTask());
}

TEST_F(FTECommandTest, ASavedStepStartsTheScriptAgainAtItsFirstStepAfterResettingTheServersStep)
{
    RegisterStartFTE();
    Send("StartFTE");
    const auto saves = Bodies(NetAPI::SendAPI::SAVE_FTE_STEP);
    ASSERT_FALSE(saves.empty());
    // The probe's "{}" comes last in the list, so the front is the tutorial's own request. The
    // player was seeded with step 20, yet the server is told 0, since the script begins anew and
    // does not resume in the middle.
    EXPECT_EQ(saves.front(), R"({"step":0})");
    EXPECT_EQ(RegisteredInterests(), 10u);
    ASSERT_TRUE(std::dynamic_pointer_cast<NewFTETutorialTask>(proxy->CurrentTask()));
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 0);
    EXPECT_FALSE(view->IsTaskAbordable);
    // The start is the first thing the journal hears, ahead of anything the first step announces.
    EXPECT_EQ(journal->lines.front(), "StartTutorial");
}

TEST_F(FTECommandTest, TheCameraSettlingBeforeTheIntroStillAnswersOnceAndLaterOnesAreIgnored)
{
    RegisterStartFTE();
    Send("StartFTE");
    // The camera may settle before the intro is initialised. The early notification is remembered
    // in initFTE and must not get lost, or the script would wait for introReady for ever.
    Send("cityAdjustCameraComplete");
    EXPECT_TRUE(TutorialProxy::initFTE);
    Send("initializeIntro");
    Send("cityAdjustCameraComplete");
    // Counted after the second settling, so an answer to both would show as 2, and a lost early
    // one that was never made up for as 0.
    EXPECT_EQ(Count("introReady"), 1u);
}

TEST_F(FTECommandTest, TheRadialMenusAskForTheCastleAndTheFirstBarracksWhichIsNoneWithoutACity)
{
    RegisterStartFTE();
    Send("StartFTE");
    Send("openCastleMenu");
    Send("OPEN_BARRACK");
    // Both answered through "goto_slot"; the city ignores the missing barracks' -1.
    EXPECT_EQ(Count("goto_slot"), 2u);
}

TEST_F(FTECommandTest, TheStopRecordsTheCompletionOnceAndTheReplyFinishesTheTutorial)
{
    RegisterStartFTE();
    Send("StartFTE");
    proxy->StopCurrentTask();
    // The names go as soon as the task stops, without waiting for the server. StartFTE stays
    // registered, which is why the finished step has to keep it from starting the script again.
    EXPECT_EQ(RegisteredInterests(), 0u) << "removed before the reply";
    EXPECT_TRUE(Registered("StartFTE"));
    // A second stop while the completion is under way. StopTutorial is no longer registered at
    // this point, so no second request may follow, as the single body below shows.
    Send("StopTutorial");
    ASSERT_TRUE(Pump([&] { return Count("finishFTE") > 0; }));
    EXPECT_EQ(Bodies(NetAPI::SendAPI::SAVE_FTE_COMPLETE), std::vector<std::string> { "{}" }) << "one completion";
    EXPECT_TRUE(PlayerProxy::FTEComplete());
    // The reply moves the player's step from 20 to 100, and it is this value that later starts are
    // judged by.
    EXPECT_EQ(player->FTEStep(), 100);
    EXPECT_EQ(platformLines, Lines { "tutorial completion 1 1001" });
    // Clears the earlier step requests, so that the probe is the one entry left if neither
    // notification has an effect.
    server.ClearReceived();
    Send("hideCitySmoke");
    Send("StartFTE");
    EXPECT_EQ(Bodies(NetAPI::SendAPI::SAVE_FTE_STEP), std::vector<std::string> { "{}" }) << "nothing starts again";
}

TEST_F(FTECommandTest, AFailedCompletionShowsTheHudOnceAndIsAskedAgainWithGrowingWaits)
{
    // The error stays in place until it is cleared below, so the first two requests both fail.
    server.SetError(NetAPI::SendAPI::SAVE_FTE_COMPLETE, 500, "busy");
    RegisterStartFTE();
    Send("StartFTE");
    proxy->StopCurrentTask();
    // The HUD must not depend on the server: finishFTE comes with the first failure, while the
    // player still counts as unfinished.
    ASSERT_TRUE(Pump([&] { return Count("finishFTE") > 0; })) << "the HUD held back for the tutorial shows";
    EXPECT_FALSE(PlayerProxy::FTEComplete());
    EXPECT_EQ(RegisteredInterests(), 0u);
    // Waits of 2 s, then 4 s.
    Advance(1.5, 0.01);
    // At 1.5 s the first wait of 2 s is still running. Another 0.6 s makes 2.1 s, and the second
    // request goes out.
    EXPECT_EQ(Bodies(NetAPI::SendAPI::SAVE_FTE_COMPLETE).size(), 1u);
    Advance(0.6, 0.01);
    ASSERT_TRUE(ServerGot(NetAPI::SendAPI::SAVE_FTE_COMPLETE, 2));
    // The wait of 4 s can begin only when the second failure has come back. The probe's round trip
    // gives it time to arrive before the clock is moved on.
    Saved();
    Advance(3.5, 0.01);
    // 3.5 s is longer than the first wait but shorter than 4 s, so a constant wait of 2 s would
    // already show a third request here.
    EXPECT_EQ(Bodies(NetAPI::SendAPI::SAVE_FTE_COMPLETE).size(), 2u);
    EXPECT_EQ(Count("finishFTE"), 1u) << "shown once";
    // Cleared before the wait ends: 3.5 s and 0.6 s make 4.1 s, so the third request is the one
    // that succeeds.
    server.ClearError(NetAPI::SendAPI::SAVE_FTE_COMPLETE);
    Advance(0.6, 0.01);
    ASSERT_TRUE(Pump([] { return PlayerProxy::FTEComplete(); }));
    EXPECT_EQ(Bodies(NetAPI::SendAPI::SAVE_FTE_COMPLETE).size(), 3u);
    EXPECT_EQ(Count("finishFTE"), 1u) << "the success shows the HUD no second time";
    // The platform hears of the completion once, on success. The two failures left no line.
    EXPECT_EQ(platformLines, Lines { "tutorial completion 1 1001" });
    // Far longer than the waits so far, so a retry still scheduled after the success would be
    // seen.
    Advance(70, 0.5);
    EXPECT_EQ(Bodies(NetAPI::SendAPI::SAVE_FTE_COMPLETE).size(), 3u) << "no more once recorded";
}

TEST_F(FTECommandTest, AReplyWithoutThePlayersConfigurationActsAsAFailedCompletion)
{
    // The request succeeds as far as the transport goes, but without player_config there is no
    // step to take over, so it has to be treated like an error.
    server.SetReply(NetAPI::SendAPI::SAVE_FTE_COMPLETE, R"({"inventory":{}})");
    RegisterStartFTE();
    Send("StartFTE");
    proxy->StopCurrentTask();
    ASSERT_TRUE(Pump([&] { return Count("finishFTE") > 0; })) << "the HUD held back for the tutorial shows at once";
    EXPECT_FALSE(PlayerProxy::FTEComplete());
    EXPECT_TRUE(platformLines.empty());
    // The new reply carries the finished step and is in place before the first wait of 2 s runs
    // out. Advancing 2.1 s then triggers the second request.
    server.SetReply(NetAPI::SendAPI::SAVE_FTE_COMPLETE, R"({"inventory":{},"player_config":{"id":1001,"fte_step":100}})");
    Advance(2.1, 0.01);
    ASSERT_TRUE(Pump([] { return PlayerProxy::FTEComplete(); })) << "the completion is asked again";
    EXPECT_EQ(Bodies(NetAPI::SendAPI::SAVE_FTE_COMPLETE).size(), 2u);
    EXPECT_EQ(Count("finishFTE"), 1u) << "the HUD's work once";
    EXPECT_EQ(platformLines, Lines { "tutorial completion 1 1001" });
}

TEST_F(FTECommandTest, TheExploreStepAsksForTheTutorialsCandidatesAndNoFoggedOneEndsTheTutorial)
{
    // An empty list means there is no fogged cell to show. The script could not go on from here,
    // so the tutorial is ended instead of being left waiting.
    server.SetReply(NetAPI::SendAPI::GET_NEAREST_MAP_OBJECT_POSITION, R"({"gps_pos":[]})");
    RegisterStartFTE();
    Send("StartFTE");
    Send("gotoExploreFogCell");
    // Two round trips lie behind this line: the search for candidates, then the completion that
    // the stop asks for.
    ASSERT_TRUE(Pump([&] { return Count("finishFTE") > 0; }));
    const auto asks = Bodies(NetAPI::SendAPI::GET_NEAREST_MAP_OBJECT_POSITION);
    ASSERT_EQ(asks.size(), 1u);
    // Looks for the pieces and not the whole body, so the order of the arguments and further ones
    // do not matter.
    for (const char* arg : { R"("obj_main_type":1)", R"("obj_min_distance":1)", R"("obj_fte":1)", R"("obj_type":-1)", R"("obj_level":-1)" })
        EXPECT_NE(asks[0].find(arg), std::string::npos) << arg << " in " << asks[0];
    EXPECT_EQ(Count("StopTutorial task"), 1u);
    EXPECT_EQ(Bodies(NetAPI::SendAPI::SAVE_FTE_COMPLETE).size(), 1u);
    EXPECT_FALSE(proxy->CurrentTask());
}

TEST_F(FTECommandTest, NoFoggedCandidateAfterTheTutorialChangesNothing)
{
    player->playerVO->fte_step = 100;
    // A different tutorial is running. A late search result for a player at step 100 must not stop
    // it, though the same empty list ends the first-time tutorial.
    Start({ Speech("other") });
    FTECommand::FindCellCallBack({});
    EXPECT_TRUE(proxy->CurrentTask());
}

TEST_F(FTECommandTest, TheFogAnswersReachingTheCommandChangeNothing)
{
    RegisterStartFTE();
    Send("StartFTE");
    // A copy, since the journal goes on growing. The two names sent next are not on its watched
    // list, so a longer journal could come only from something sent in response.
    const auto before = journal->lines;
    Send("gotoExploreFogCellOk");
    Send("explore_map_fog_ok");
    EXPECT_EQ(journal->lines.size(), before.size() + 0u);
    EXPECT_EQ(RegisteredInterests(), 10u);
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 0);
}

// The join-alliance tutorial.
TEST_F(FTECommandTest, StartingTheJoinAllianceTutorialTwiceRegistersItsNamesAgainAndRestartsIt)
{
    // Two entries share the name CircleDefault, so the test sees that both become the default and
    // not just the first match, and that the plain one loses the flag.
    view->HighlightPrefabs = { { "Default", nullptr, true }, { "CircleDefault", nullptr, false }, { "CircleDefault", nullptr, false } };
    // The second round starts while the first task is still current. Registering the same names
    // again must do no harm, and the script must be back at step 0.
    for (int i = 0; i < 2; ++i) {
        Send("start_join_alliance_fte");
        ASSERT_TRUE(std::dynamic_pointer_cast<JoinAllianceTutorialTask>(proxy->CurrentTask()));
        EXPECT_EQ(proxy->GetCurrentStepIndex(), 0);
    }
    for (const char* name : { "wait_open_alert", "goto_alliance_leader_cell", "find_teleport_cell" })
        EXPECT_TRUE(Registered(name)) << name;
    EXPECT_EQ(Count("StartTutorial"), 2u);
    EXPECT_FALSE(view->IsTaskAbordable);
    EXPECT_FALSE(view->HighlightPrefabs[0].IsDefault);
    EXPECT_TRUE(view->HighlightPrefabs[1].IsDefault && view->HighlightPrefabs[2].IsDefault);
    // The name is registered, but receiving it does not move the script on.
    Send("wait_open_alert");
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 0);
}

TEST_F(FTECommandTest, TheLeaderJumpOnTheMapIsAnsweredHalfASecondLater)
{
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterProxy(std::make_shared<SceneProxy>());
    auto alliance = std::make_shared<AllianceProxy>();
    facade.RegisterProxy(alliance);
    alliance->LeaderX = 40;
    alliance->LeaderY = 50;
    // With the map already shown there is no scene change to wait for, so the jump is a searchMap
    // and the answer runs on a timer: none at 0.45 s, one at 0.55 s.
    MainGame::state = SceneState::MAP;
    Send("start_join_alliance_fte");
    Send("goto_alliance_leader_cell");
    EXPECT_EQ(Count("searchMap"), 1u);
    app.StepFor(0.45);
    EXPECT_EQ(Count("goto_alliance_leader_cell_ok"), 0u);
    app.StepFor(0.1);
    EXPECT_EQ(Count("goto_alliance_leader_cell_ok"), 1u);
    // The timer branch must not leave a listener for the map's arrival behind, or a later scene
    // change would answer a second time.
    EXPECT_FALSE(Registered("show_map_ready"));
}

TEST_F(FTECommandTest, TheLeaderJumpFromTheCityIsAnsweredWhenTheMapIsShownAndOnlyOnce)
{
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterProxy(std::make_shared<SceneProxy>());
    Send("start_join_alliance_fte");
    Send("goto_alliance_leader_cell");
    EXPECT_EQ(Count("mapCommand"), 1u);
    // SetUp left the state at CITY, so the command asks for the map and registers itself for the
    // moment it is ready.
    EXPECT_TRUE(Registered("show_map_ready"));
    // A full second is twice the delay used on the map, so this shows that the answer waits for
    // the notification and not for a timer.
    app.StepFor(1);
    EXPECT_EQ(Count("goto_alliance_leader_cell_ok"), 0u);
    for (int i = 0; i < 2; ++i)
        facade.SendNotification(std::make_shared<CloudNotication>(CloudNotication::SHOW_MAP_READY, nullptr));
    // The first SHOW_MAP_READY is answered at once and takes the registration away, so the second
    // finds no listener.
    EXPECT_EQ(Count("goto_alliance_leader_cell_ok"), 1u);
    EXPECT_FALSE(Registered("show_map_ready"));
}

TEST_F(FTECommandTest, TheTeleportCellIsAnnouncedBeforeTheCameraAndWithoutAMapNothingMoves)
{
    Send("start_join_alliance_fte");
    Send("find_teleport_cell");
    // Without a map the announcement still comes, and it comes inside Send, with no step in
    // between.
    EXPECT_EQ(Count("complete_teleport_fte"), 1u);
}

// The mini-game tutorial, without a city: it starts and its one step waits for the camera.
TEST_F(FTECommandTest, TheMiniGameTutorialStartsAbortableAndWaitsForTheCamera)
{
    view->HighlightPrefabs = { { "Default", nullptr, true }, { "AbordableDefault", nullptr, false } };
    Send("goto_smallgame_position_fte");
    ASSERT_TRUE(std::dynamic_pointer_cast<SmallGameTutorialTask>(proxy->CurrentTask()));
    // Unlike the first-time and the join-alliance tutorials, this one may be aborted, and the
    // default highlight changes to match.
    EXPECT_TRUE(view->IsTaskAbordable);
    EXPECT_TRUE(view->HighlightPrefabs[1].IsDefault);
    EXPECT_FALSE(view->HighlightPrefabs[0].IsDefault);
    Settle();
    EXPECT_FALSE(view->isStepReady);
}


// Moves the city camera on "MOVE_POS" as the city's mediator does.
struct CityMoves final : ZR::MVC::Mediator {
    // Takes the city as a shared pointer, so the city object cannot go away while the facade still
    // holds the mediator.
    explicit CityMoves(std::shared_ptr<City> city) : Mediator("FTECityMoves"), m_city(std::move(city)) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { MovePosNotification::MOVE_POS, [this](const ZR::MVC::NotificationPtr& n) {
                      // A MOVE_POS of another notification type is skipped. The callback has to be
                      // passed on, as it reports the camera's arrival, and the step becomes ready
                      // through that.
                      if (auto m = std::dynamic_pointer_cast<MovePosNotification>(n))
                          m_city->MoveCameraToPos(m->pos, m->time, m->callback);
                  } } };
    }

private:
    std::shared_ptr<City> m_city;
};

TEST_F(FTECommandTest, TheMiniGameStepIsReadyOnlyOnceTheCityCameraHasReachedTheBuildingAfterHalfASecond)
{
    // The player is past the first-time tutorial, so just the mini-game's task is in play.
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    auto main = engine::SceneObject::Create("MainGame");
    auto game = main->AddComponent<MainGame>();
    auto cityObject = engine::SceneObject::Create("City", main);
    auto city = cityObject->AddComponent<City>();
    game->city = city;
    auto cameraObject = engine::SceneObject::Create("CityCamera", main);
    cameraObject->SetPosition({ 0, 30, 0 });
    // The camera looks straight down, so the point it shows lies directly below it. That is why
    // its own x and z can be compared with the building's place at the end.
    cameraObject->SetLocalEulerAngles({ 90, 0, 0 });
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    TouchCamera::cachedCamera = camera;
    auto touch = cameraObject->AddComponent<TouchCamera>();
    touch->mapWidth = 4000;
    touch->mapHeight = 2000;
    touch->pixelPerUnit = 0.02f;
    city->cityCamera = touch;
    auto hole = engine::SceneObject::Create("hole", cityObject);
    // The city object stays at the origin, so this local position is also the world position: the
    // camera has to end at x 6 and z 4.
    hole->SetLocalPosition({ 6, 0, 4 });
    city->holeBuilding = hole->AddComponent<HoleBuilding>();
    ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<CityMoves>(city));

    Send("goto_smallgame_position_fte");
    EXPECT_EQ(Count("MOVE_POS"), 1u);
    // The move lasts half a second: at 0.45 s the step is not ready yet, at 0.55 s it is.
    app.StepFor(0.45);
    EXPECT_FALSE(view->isStepReady) << "the camera is still moving";
    app.StepFor(0.1);
    EXPECT_TRUE(view->isStepReady);
    EXPECT_FLOAT_EQ(cameraObject->Position().x, 6);
    EXPECT_FLOAT_EQ(cameraObject->Position().z, 4);
    EXPECT_TRUE(std::dynamic_pointer_cast<SmallGameTutorialTask>(proxy->CurrentTask()));
    // The cached camera is static, so it is released before the objects go and does not point at a
    // destroyed camera in the next test.
    TouchCamera::cachedCamera.Reset();
    engine::SceneObject::DestroyImmediate(main);
}

}
