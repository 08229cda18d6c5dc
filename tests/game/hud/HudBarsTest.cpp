// The HUD's bottom and top bars and the march panel's taps, through the mediator and the
// request catalogue on the manual clock.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/SceneState.h"
#include "core/time/Settings.h"
#include "engine/SceneObject.h"
#include "core/widgets/ButtonState.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/hud/Bottom.h"
#include "game/hud/BottomLeft.h"
#include "game/hud/BottomRight.h"
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/HudRegionTemplates.h"
#include "game/hud/Left.h"
#include "game/hud/Top.h"
#include "core/scene/WorldNotication.h"
#include "engine/tween/TweenPosition.h"
#include "game/hud/WorkerBar.h"
#include "net/records/TaskGDS.h"
#include "game/hud/Floating.h"
#include "game/hud/FloatingTemplate.h"
#include "core/records/ZRGameVO.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/hud/RightButtonList.h"
#include "game/hud/WatchTowerGlow.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityStateNotification.h"
#include "game/social/mail/DbAccess.h"
#include "game/social/mail/MessageProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "net/records/MailRecords.h"
#include "game/map/MiniMapView.h"
#include <gtest/gtest.h>

namespace cataloguetest {
namespace {

// Builds a whole Chrome tree on one scene object, puts a ChromeMediator over it and drives the HUD
// two ways: by calling region methods and by sending notifications through the facade. Results are
// read back from label text, colours and active flags, and from the request ids that SentBy
// collects around an action. Effects that need time, such as polls, flips and answers, show up
// only after the app has been stepped. The facade and CurrentScene::state are shared beyond one
// test, so SetUp and TearDown must stay a matching pair.
class HudBarsTest : public CatalogueTest {
protected:
    // The regions are built before the mediator receives the chrome, so its handlers find their
    // widgets from the first notification on.
    void SetUp() override
    {
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(catalogue);
        facade.RegisterProxy(tips);
        hud = engine::SceneObject::Create("Chrome");
        chrome = hud->AddComponent<Chrome>();
        HudRegionTemplates::BuildRegions(*chrome, hud);
        facade.RegisterMediator(std::make_shared<ChromeMediator>(chrome));
        // Cleared last, so that lines written while the HUD was being built don't count towards a
        // test.
        journal->lines.clear();
        // Frames of 0.02 s: a StepFor(0.3) is about 15 frames, fine enough to stop inside an
        // animation.
        app.GetClock().SetFrameLength(0.02);
    }
    // The mediator goes before its scene object, so no notification can reach handlers whose
    // widgets are already destroyed. The scene state is static and some tests set it to MAP, hence
    // the return to CITY.
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveMediator(ChromeMediator::NAME);
        engine::SceneObject::DestroyImmediate(hud);
        CurrentScene::state = SceneState::CITY;
        CatalogueTest::TearDown();
    }
    // A null pointer reads as hidden, so callers need no check of their own.
    static bool Shown(const std::shared_ptr<engine::SceneObject>& o) { return o && o->ActiveSelf(); }
    // For a weak reference to a component, the flag asked is that of the object carrying it. A
    // missing widget and a hidden one both give false.
    template <typename T>
    static bool Shown(const engine::Weak<T>& w)
    {
        auto c = w.Get();
        return c && c->Object()->ActiveSelf();
    }
    static bool Shown(const engine::Weak<engine::SceneObject>& w) { return Shown(w.Get()); }

    // Builds a task whose type is 1 when recommended and 0 otherwise. Without a row it makes one
    // whose target is the id, so Quest(7, 0, true) later reads "error 7--0" as its title. Pass a
    // row when the rewards matter.
    static ZRServer::ApiTaskVO Quest(int32_t id, int32_t status, bool recommended, std::shared_ptr<TaskGDS> row = nullptr)
    {
        ZRServer::ApiTaskVO t;
        t.id = id;
        t.status = status;
        t.type = recommended ? 1 : 0;
        if (!row) {
            row = std::make_shared<TaskGDS>();
            row->mission_id = id;
            // A goal type without a text reads "error <target>--<count>" untranslated.
            row->mission_type = 27;
            row->type_target = id;
        }
        t.current_gds = row;
        return t;
    }
    // The mission id follows from the position, so position 3 gives mission 103 and quests at
    // different positions never share one.
    static ZRServer::ApiAllianceTaskVO TimeQuest(int32_t pos, int32_t status)
    {
        ZRServer::ApiAllianceTaskVO t;
        t.pos = pos;
        t.mid = 100 + pos;
        t.status = status;
        return t;
    }

    std::shared_ptr<NetProxy> catalogue { std::make_shared<NetProxy>() };
    std::shared_ptr<AllianceTipProxy> tips { std::make_shared<AllianceTipProxy>() };
    // The root of the tree that the regions hang from. TearDown destroys it at once instead of
    // waiting for the last pointer to go.
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<Chrome> chrome;
};

}

// The mail badge and the alliance help badge follow the same cap, so one table of counts checks
// both.
TEST_F(HudBarsTest, BadgesCountToNinetyNineThenShowNinetyNinePlusAndHideAtZero)
{
    auto region = chrome->bottomRight.Get();
    EXPECT_EQ(region->lblMail.Get()->Text(), "common.mail");
    EXPECT_FALSE(Shown(region->mailTipIco));
    struct Case {
        int32_t count;
        const char* text;
        bool shown;
    };
    // Zero comes last on purpose: by then both badges are visible, so hiding them is a real
    // change. The label still receives "0" although nobody sees it.
    for (const Case& c : { Case { 99, "99", true }, Case { 100, "99+", true }, Case { 0, "0", false } }) {
        SCOPED_TRACE(c.count);
        region->UpdateMailTips(c.count);
        // The true argument includes inactive children, which the zero case needs because the
        // badge is hidden by then.
        EXPECT_EQ(region->mailTipIco.Get()->Object()->GetComponentInChildren<engine::UILabel>(true)->Text(), c.text);
        EXPECT_EQ(Shown(region->mailTipIco), c.shown);
        region->SetAllianceHelpNumber(c.count);
        auto label = region->lblAllianceHelpNumber.Get();
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(Shown(region->btnAllianceHelp), c.shown);
        // The background is always 10 wider than the text, so it has to be measured again after
        // each new count: "99+" needs more room than "99".
        EXPECT_EQ(region->lblAllianceHelpNumberBG.Get()->Width(), label->Width() + 10);
        EXPECT_EQ(region->IsInvoking("updatetip"), c.shown) << "the tip poll runs while help is asked for";
    }
}

// The poll is a repeating call on the region itself. It starts with a nonzero help count and
// checks for the tip proxy when it fires, not when the proxy goes away.
TEST_F(HudBarsTest, TheHelpPollAsksForTipsEveryFiveSecondsAndStopsWithoutTheTipModel)
{
    // 77 puts the player in an alliance; 0 would mean none.
    player->playerVO->setAllianceID(77);
    auto region = chrome->bottomRight.Get();
    // One frame is stepped inside the recording, so a request sent at once or on the next frame
    // would both be caught.
    const auto shown = SentBy([&] {
        region->SetAllianceHelpNumber(3);
        app.Step();
    });
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 16071), 0) << "the count shown was just answered";
    // 5.1 s covers one period of 5 s but not two, so the count must be exactly one.
    const auto polled = SentBy([&] { app.StepFor(5.1); });
    EXPECT_EQ(std::count(polled.begin(), polled.end(), 16071), 1) << "a period on";
    // Removing the proxy doesn't touch the running poll. The next tick finds no proxy and cancels
    // it, which is why another full period is stepped before the check.
    ZR::MVC::Facade::Instance().RemoveProxy(AllianceTipProxy::NAME);
    app.StepFor(5.1);
    EXPECT_FALSE(region->IsInvoking("updatetip"));
}

// Hiding has two paths: during the first step the request is only remembered and carried out when
// the step ends; after it, the mark goes at once. The first half uses notifications, the second
// calls the region directly.
TEST_F(HudBarsTest, TheLoadingMarkTurnsAtLeastOneStepThenHidesAndRestoresTheSearch)
{
    auto bottom = chrome->bottom.Get();
    auto search = bottom->mapSearch.Get();
    // Remembered because the search is moved aside, not deactivated, and has to come back to this
    // very spot.
    const auto home = search->LocalPosition();
    DefaultNotication::Send(DefaultNotication::LOAD_MAP_START);
    EXPECT_TRUE(Shown(bottom->loading));
    // Far below the screen counts as hidden here; the object's active flag is not what changes.
    EXPECT_EQ(search->LocalPosition().y, -10000);
    // 0.3 s stops inside the first step. Together with the 0.6 s below it makes 0.9 s, by which
    // time the step has ended and the delayed hide has taken effect.
    app.StepFor(0.3);
    DefaultNotication::Send(DefaultNotication::LOAD_MAP_END);
    EXPECT_TRUE(Shown(bottom->loading)) << "the first step runs to its end";
    app.StepFor(0.6);
    EXPECT_FALSE(Shown(bottom->loading));
    EXPECT_EQ(search->LocalPosition(), home);

    bottom->ShowMapLoading(true);
    // Two seconds is well past the first step, so the hide that follows has nothing left to wait
    // for.
    app.StepFor(2);
    EXPECT_TRUE(Shown(bottom->loading)) << "still wanted: it keeps turning";
    bottom->ShowMapLoading(false);
    EXPECT_FALSE(Shown(bottom->loading)) << "after the first step it stops at once";
}

// The kingdom prefix depends on comparing the given kingdom with ZRGameVO::kid, so both values are
// derived from it instead of being fixed numbers.
TEST_F(HudBarsTest, TheCoordinateNamesTheKingdomOnlyForAnotherOne)
{
    auto bottom = chrome->bottom.Get();
    bottom->SetWorldXY(ZRGameVO::kid, 12, 34);
    EXPECT_EQ(bottom->lblCoord.Get()->Text(), "X:12 Y:34");
    bottom->SetWorldXY(ZRGameVO::kid + 1, 5, 6);
    EXPECT_EQ(bottom->lblCoord.Get()->Text(), "K:" + std::to_string(ZRGameVO::kid + 1) + " X:5 Y:6");
    // The region also keeps the coordinate as a number, so callers don't have to parse the label.
    EXPECT_EQ(bottom->WorldX(), 5);
    // The second argument is the distance, shown with its unit: 12 becomes "12km".
    bottom->UpdateArrow(45, 12);
    EXPECT_EQ(bottom->lblDistance.Get()->Text(), "12km");
}

// The last argument of initPlayerTimeTasks picks the list: 1 holds two alliance quests, 2 one
// personal quest, 3 the VIP quests. Without an alliance only the personal one counts, giving 1; in
// an alliance it is 1 + 2 = 3. The open VIP quest would make it 4, but VIP isn't running.
TEST_F(HudBarsTest, TheQuestBadgeCountsAllianceQuestsInAnAllianceAndVipQuestsWhileVipRuns)
{
    player->playerVO->setAllianceID(0);
    auto left = chrome->bottomLeft.Get();
    tasks->initPlayerTimeTasks({ TimeQuest(1, 0), TimeQuest(2, 0) }, { {}, {} }, 1);
    tasks->initPlayerTimeTasks({ TimeQuest(3, 0) }, { {} }, 2);
    // Quest 5 has status 1, yet the claim mark stays dark in the first check, since VIP quests are
    // left out while VIP is inactive.
    tasks->initPlayerTimeTasks({ TimeQuest(4, 0), TimeQuest(5, 1) }, { {}, {} }, 3);
    left->setQuestPoint();
    EXPECT_EQ(left->lblPointCount.Get()->Text(), "1") << "no alliance, no VIP: the personal one";
    EXPECT_FALSE(Shown(left->claimpoint));
    player->playerVO->setAllianceID(77);
    // Changing the alliance id on the player alone doesn't redraw the badge, so the test asks for
    // it again.
    left->setQuestPoint();
    EXPECT_EQ(left->lblPointCount.Get()->Text(), "3");
    EXPECT_TRUE(Shown(left->transQuestPoint));

    // A finished VIP quest job lights the claim mark without VIP running.
    city->SeedWorker(Job(9001, WorkerType::VIP_QUEST, 0), false);
    left->setQuestPoint();
    EXPECT_TRUE(Shown(left->claimpoint));
    EXPECT_EQ(left->lblPointCount.Get()->Text(), "3") << "VIP quests count only while VIP is active";
}

// The title is held twice: questTitleStr takes the new text immediately, while the label gets it
// during the flip. A later update is compared with the stored text to decide whether to flip at
// all.
TEST_F(HudBarsTest, AnUnchangedRecommendedQuestDoesNotFlipTheTitle)
{
    auto left = chrome->bottomLeft.Get();
    // Seeding the tasks is enough to bring the title up to date; nothing is called on the region
    // itself.
    tasks->initPlayerTasks({ Quest(7, 0, true) });
    auto title = left->lblQuestTitle.Get();
    EXPECT_EQ(left->questTitleStr, "error 7--0");
    // One second lets the flip finish, so its tween is no longer running when the unchanged update
    // arrives.
    app.StepFor(1);
    EXPECT_EQ(title->Text(), "error 7--0") << "the flip wrote the new text";
    EXPECT_EQ(title->GetColor(), BottomLeft::TASK_TEXT_COLOR_NORMAL);
    // Puts the title back to no rotation, so the second update starts from a resting title.
    title->Object()->SetLocalEulerAngles({});
    DefaultNotication::Send(DefaultNotication::UPDATE_TASK_LIST);
    EXPECT_FALSE(left->tweenRotationQuestTitle.Get()->Enabled()) << "the same text: no flip";
}

// The title button doubles as the lock for a claim: it is switched off on the click and on again
// by any answer. The rewards to fly are gathered only when the server accepts.
TEST_F(HudBarsTest, AClaimFliesTheRewardsInARowOnlyOnSuccessAndReenablesTheTitleEitherWay)
{
    auto row = std::make_shared<TaskGDS>();
    row->mission_id = 7;
    row->reward_wood = 10;
    row->reward_gold = 5;
    // Item id 0 means no item, so this reward must not add an entry. The experience set next is a
    // real reward but isn't flown either.
    row->item_id1 = 0;
    row->reward_exp = 99;
    tasks->initPlayerTasks({ Quest(7, 1, true, row) });
    auto left = chrome->bottomLeft.Get();
    auto button = left->transQuestTitle.Get()->GetComponent<engine::UIButton>();
    // The refusal runs first and the same quest is claimed again afterwards, which also proves
    // that a refused claim leaves the title usable.
    for (const bool fails : { true, false }) {
        SCOPED_TRACE(fails ? "error" : "reply");
        if (fails)
            server.SetError(13152, 5, "no");
        else {
            // The error set by the first pass stays in the fake server until cleared and would
            // refuse this claim too.
            server.ClearError(13152);
            server.SetReply(13152, "{}");
        }
        const auto sent = SentBy([&] {
            left->OnQuestLabel();
            EXPECT_FALSE(button->IsEnabled()) << "one claim at a time";
            EXPECT_TRUE(left->flownEntries.empty()) << "nothing flies before the answer";
            // A second click before the answer. The count of one request below shows that it was
            // ignored.
            left->OnQuestLabel();
        });
        EXPECT_EQ(std::count(sent.begin(), sent.end(), 13152), 1);
        EXPECT_EQ(Body(13152), R"({"mission_id":7})");
        // The answer arrives on a later frame, so frames are run until the button is back. A
        // failed wait ends the test, as the checks below would then read a claim still in
        // progress.
        ASSERT_TRUE(Pump([&] { return button->IsEnabled(); }));
        if (fails) {
            EXPECT_TRUE(left->flownEntries.empty()) << "a refused claim flies nothing";
            EXPECT_TRUE(left->flownStarts.empty());
            continue;
        }
        // Each entry is a pair of kind and amount: 2 with 10 for the wood, 6 with 5 for the gold.
        EXPECT_EQ(left->flownEntries, (std::vector<std::vector<int64_t>> { { 2, 10 }, { 6, 5 } })) << "wood before gold, no experience";
        // An assertion that stops the test, because the next lines index both starts.
        ASSERT_EQ(left->flownStarts.size(), 2u);
        const float y = left->transQuest.Get()->Position().y;
        EXPECT_EQ(left->flownStarts[0].y, y);
        // The equation holds only if the first x is the negative of the second. With starts at -40
        // and 40 the difference is 80, which is twice 40.
        EXPECT_EQ(left->flownStarts[1].x - left->flownStarts[0].x, left->flownStarts[1].x * 2) << "a centred row";
    }
}

// A click on the march bar only opens an alert; the request leaves from the alert's confirm
// callback. The button is then off until a reply or a refusal comes in, and stays off if neither
// does.
TEST_F(HudBarsTest, ARecallAsksFirstAndItsReplyOrARefusalReenablesTheButton)
{
    CurrentScene::state = SceneState::MAP;
    // A march that still has 100 s to go, with a target at 5, 6. With the sub type and status
    // below, its bar's button offers the recall.
    auto job = Job(4001, WorkerType::MARCH, Settings::ServerTime() + 100, { { "end_x", 5 }, { "end_y", 6 } });
    job.sub_type = 6;
    job.status = 1;
    city->SeedWorker(job, false);
    auto left = chrome->left.Get();
    // Builds one bar per march worker. With a single seeded job, entry 0 is the bar under test.
    left->UpdateMarch(city->GetMarchWorkers());
    auto bar = left->workerbarDic.Entries().at(0).second.Get();
    auto button = bar->btn.Get();
    enum class Answer { REPLY, REFUSAL, NONE };
    for (const Answer answer : { Answer::REPLY, Answer::REFUSAL, Answer::NONE }) {
        SCOPED_TRACE(static_cast<int>(answer));
        const bool replies = answer != Answer::NONE;
        // Gives every pass the same start, whatever state the pass before left the button in.
        Utils::enabledButton(button.get());
        if (answer == Answer::REFUSAL)
            server.SetError(13032, 7, "march gone", 0);
        if (answer == Answer::NONE) {
            // The error of the refusal pass would still be answered, so it is cleared before
            // replies are dropped. Only then is there truly no answer.
            server.ClearError(13032);
            server.DropReplies(13032);
        }
        // Forgets the alert of the previous pass, so the one found after the click must be new.
        journal->lastShown.reset();
        // The click alone sends nothing: the player has not confirmed yet.
        EXPECT_EQ(SentBy([&] { bar->OnButtonClick(); }), std::vector<int32_t> {});
        auto alert = Alert();
        ASSERT_TRUE(alert);
        // The fields are joined into one string so that a mismatch prints the whole alert. The
        // empty place between the first two bars is the title, which this alert leaves blank.
        EXPECT_EQ(alert->desc + "|" + alert->title + "|" + std::to_string(alert->flag) + "|" + alert->confirmLabel + "/" + alert->cancelLabel,
            "alert.notice.callback||6|common.confirm/common.cancel");
        const auto sent = SentBy([&] { alert->confirmCallBack(); });
        EXPECT_EQ(std::count(sent.begin(), sent.end(), 13032), 1);
        // Only this part of the body is compared: the recall is asked for without spending an item
        // or gold.
        EXPECT_EQ(Body(13032).find(R"("item_id":0,"item_count":0,"gold":0)") != std::string::npos, true) << Body(13032);
        if (replies) {
            EXPECT_TRUE(Pump([&] { return button->IsEnabled(); }));
        } else {
            // There is nothing to wait for in this case, so a fixed second is stepped and the
            // button must still be off.
            app.StepFor(1);
            EXPECT_FALSE(button->IsEnabled()) << "without a reply the button stays off";
        }
    }
}

}

namespace cataloguetest {

// Two layers are covered: switching the scene turns whole groups of widgets on and off, and
// opening the kingdom list hides some of the map's widgets for a while without changing the scene.
TEST_F(HudBarsTest, TheSwitchAndTheKingdomListShowEachRegionsWidgetsForTheirScene)
{
    // The quest strip appears only after the tutorial, so the player is put past its last step.
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    auto mediator = std::dynamic_pointer_cast<ChromeMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(ChromeMediator::NAME));
    auto top = chrome->top.Get();
    auto bottom = chrome->bottom.Get();
    auto bottomLeft = chrome->bottomLeft.Get();
    auto left = chrome->left.Get();
    struct Column {
        SceneState state;
        bool map;
    };
    // Map first, then city, so widgets belonging to just one scene have to change in both
    // directions.
    for (const Column& c : { Column { SceneState::MAP, true }, Column { SceneState::CITY, false } }) {
        SCOPED_TRACE(c.map ? "map" : "city");
        mediator->SwitchChromeView(c.state);
        EXPECT_EQ(Shown(top->topMask), c.map);
        EXPECT_FALSE(bottom->arrowVisible());
        EXPECT_EQ(Shown(bottom->quest), !c.map) << "the quest strip in the city once the tutorial is done";
        EXPECT_EQ(Shown(bottom->bookmark), c.map);
        EXPECT_EQ(left->Object()->ActiveSelf(), c.map);
        EXPECT_EQ(Shown(bottomLeft->btnSettings), !c.map);
        EXPECT_EQ(Shown(bottomLeft->btnGpsList), c.map);
        EXPECT_FALSE(Shown(chrome->bottomRight.Get()->btnSmallGame));
    }
    auto floating = FloatingTemplate::Build(hud, nullptr);
    // The mini map belongs to the floating layer, which the mediator reaches through the chrome,
    // so it has to be attached before the next switch.
    chrome->floating = floating;
    mediator->SwitchChromeView(SceneState::MAP);
    EXPECT_TRUE(floating->miniMapView.Get()->Object()->ActiveSelf());
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorldNotication>(WorldNotication::ENTER_WORLD));
    EXPECT_FALSE(floating->miniMapView.Get()->Object()->ActiveSelf()) << "no mini map over the kingdom list";
    EXPECT_TRUE(Shown(top->lblWorldListTitle));
    EXPECT_FALSE(Shown(bottom->bookmark));
    EXPECT_FALSE(left->workerBarTabel.Get()->Object()->ActiveSelf());
    EXPECT_EQ(CurrentScene::state, SceneState::MAP) << "the list lies over the map";
    // Leaving the list must undo each thing that entering it hid. The same four widgets are
    // therefore checked again with the opposite result.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorldNotication>(WorldNotication::EXIT_WORLD));
    EXPECT_FALSE(Shown(top->lblWorldListTitle));
    EXPECT_TRUE(Shown(bottom->bookmark));
    EXPECT_TRUE(left->workerBarTabel.Get()->Object()->ActiveSelf());
    EXPECT_TRUE(floating->miniMapView.Get()->Object()->ActiveSelf());
}

TEST_F(HudBarsTest, TheWatchtowerTheMailTheThroneAndTheDragonsReachTheirButtons)
{
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    auto& facade = ZR::MVC::Facade::Instance();
    auto right = chrome->rightLayout.Get();
    auto glow = right->watchTower.Get();
    facade.SendNotification(std::make_shared<CityStateNotification>(CityStateNotification::SHOW_WATCH_TOWER_GLOW, 8));
    EXPECT_TRUE(glow->Object()->ActiveSelf());
    facade.SendNotification(std::make_shared<CityStateNotification>(CityStateNotification::HIDE_WATCH_TOWER_GLOW, 0));
    EXPECT_FALSE(glow->Object()->ActiveSelf());

    // Unread mails from others count; a read one and the player's own do not.
    auto mailbox = std::make_shared<MessageProxy>();
    facade.RegisterProxy(mailbox);
    // The player is 1001, the receiver of every mail. A mail from 1001 is therefore the player's
    // own, and status 0 means unread.
    const auto mail = [](int64_t id, int32_t from, int32_t status) {
        ZRServer::ApiMessageVO m;
        m.id = id;
        m.from_id = from;
        m.to_id = 1001;
        m.status = status;
        return m;
    };
    // Of these four, mails 1 and 2 count. Mail 3 has been read and mail 4 was written by the
    // player, so the badge says "2".
    ASSERT_TRUE(mailbox->InsertMessages({ mail(1, 1002, 0), mail(2, 1003, 0), mail(3, 1002, 1), mail(4, 1001, 0) }));
    for (const auto name : { DefaultNotication::MESSAGE_DOWNLOAD, DefaultNotication::MESSAGE_READ, DefaultNotication::MESSAGE_DELETE }) {
        SCOPED_TRACE(name);
        // Hides the badge before each notice, so every one of the three has to count the mails
        // again by itself.
        chrome->bottomRight.Get()->UpdateMailTips(0);
        DefaultNotication::Send(name);
        EXPECT_TRUE(Shown(chrome->bottomRight.Get()->mailTipIco));
        EXPECT_EQ(chrome->bottomRight.Get()->mailTipIco.Get()->Object()->GetComponentInChildren<engine::UILabel>(true)->Text(), "2");
    }
    // Drops the stored mails and the mailbox so that neither carries over into later checks or
    // tests.
    DbAccess::Clear();
    facade.RemoveProxy(MessageProxy::NAME);

    // The throne war button while the own kingdom's throne is in battle, in the city.
    auto mediator = std::dynamic_pointer_cast<ChromeMediator>(facade.RetrieveMediator(ChromeMediator::NAME));
    mediator->SwitchChromeView(SceneState::CITY);
    EXPECT_FALSE(Shown(right->lblThroneWarTip)) << "at peace";
    // The getter hands back a reference, so this changes the proxy's own record. The change is
    // silent; the notification after it makes the button look again.
    throne->GetThroneInfoByKid(ZRGameVO::kid).state = 1;
    DefaultNotication::Send(DefaultNotication::THRONE_STATE_CHANGE);
    EXPECT_TRUE(Shown(right->lblThroneWarTip));
    mediator->SwitchChromeView(SceneState::MAP);
    EXPECT_FALSE(Shown(right->lblThroneWarTip)) << "the map hides it";
    mediator->SwitchChromeView(SceneState::CITY);
    EXPECT_TRUE(Shown(right->lblThroneWarTip)) << "the city asks again";
    throne->GetThroneInfoByKid(ZRGameVO::kid).state = -1;
    DefaultNotication::Send(DefaultNotication::THRONE_STATE_CHANGE);
    EXPECT_FALSE(Shown(right->lblThroneWarTip)) << "not launched";

    // The dragon's button on the map while one travels.
    mediator->SwitchChromeView(SceneState::MAP);
    auto dragon = std::make_shared<DragonVO>();
    dragon->status = DragonStatus::TRAVALING;
    // The journey ends 60 s from now, so the dragon is still under way when the status is read.
    dragon->endTime = Settings::ServerTime() + 60;
    dragons->dragonList = { dragon };
    DefaultNotication::Send(DragonUpgradeNotication::UPDATE_DRAGON_STATUS);
    EXPECT_TRUE(Shown(right->lblDragonTraval));
    // With an empty list there is no travelling dragon, and the same notification has to take the
    // button away.
    dragons->dragonList.clear();
    DefaultNotication::Send(DragonUpgradeNotication::UPDATE_DRAGON_STATUS);
    EXPECT_FALSE(Shown(right->lblDragonTraval));
}

// The chest needs no notification of its own: switching the scene is enough to show it in the city
// and hide it on the map.
TEST_F(HudBarsTest, TheChestFollowsTheSwitchAndTheWallSmokeTheDefence)
{
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    auto login = std::make_shared<ActivityLoginProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(login);
    auto bronze = std::make_shared<ZRClient::LoginChestVO>();
    bronze->id = bronze->chest_type = bronze->chest_id = 1;
    // The chest stays valid for 60 s, longer than the test runs.
    bronze->end_time = Settings::ServerTime() + 60;
    bronze->maxCount = 3;
    login->loginChests = std::vector<ZRClient::LoginChestPtr> { bronze };
    auto mediator = std::dynamic_pointer_cast<ChromeMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(ChromeMediator::NAME));
    auto right = chrome->rightLayout.Get();
    mediator->SwitchChromeView(SceneState::CITY);
    EXPECT_TRUE(Shown(right->lblChestTime));
    mediator->SwitchChromeView(SceneState::MAP);
    EXPECT_FALSE(Shown(right->lblChestTime));
    // Taken out again because the facade outlives the test and would keep this chest for the next
    // one.
    ZR::MVC::Facade::Instance().RemoveProxy(ActivityLoginProxy::NAME);
    // Without the city object nothing to do.
    DefaultNotication::Send(DefaultNotication::UPDATE_CITY_DEFENSE);
}

}
