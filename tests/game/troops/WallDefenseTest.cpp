// The wall defence dialog against the devserver: the value against the capacity, the
// repair animation and its request, the cool-down ticks, the fire block and the fill-up.
#include "content/GDSManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/troops/WallDefenseNotification.h"
#include "game/troops/WallDefenseView.h"
#include "game/troops/WallTemplates.h"
#include "tests/game/troops/WallDialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>
#include <vector>

namespace {

using walltest::NOW;

// Drives the wall defence dialog through the fixture's frame, clock and devserver, and reads its
// labels, slider and buttons directly. A test seeds the city with Wall, plus buffs or a fire job
// where needed, and only then calls Open, so the first drawing already shows them. It then calls
// the view's own handlers: Settle lets a request and its reply pass, and Frame moves the clock for
// delayed and repeating calls. Level 1 walls hold 1,000 defence unless a buff raises it.
class WallDefenseTest : public walltest::WallDialogTest {
protected:
    std::shared_ptr<WallDefenseView> Open() { return WallDialogTest::Open<WallDefenseView>(WallDefenseView::WINDOW_ID, WallDefenseView::CONTENT_ID); }
    static bool Usable(const engine::Weak<engine::UIButton>& b) { return Shown(b) && b.Get()->IsEnabled(); }
    static float Slider(const std::shared_ptr<WallDefenseView>& view) { return view->slider.Get()->Value(); }
    // The blink is a tween on the object of the bar's foreground, not on the bar itself. The
    // result is dereferenced, so the dialog must be open with that tween in place.
    static engine::TweenAlpha& Blink(const std::shared_ptr<WallDefenseView>& view)
    {
        return *view->slider.Get()->Foreground.Get()->Object()->GetComponent<engine::TweenAlpha>();
    }
};

TEST_F(WallDefenseTest, OpeningShowsTheValueTheFixedTextsAndTheHiddenHelp)
{
    Wall(1, 500);
    // Buff 301 adds 234 to the 1,000 of level 1, so the capacity is 1,234 and the slider stands at
    // about 0.405.
    AddBuff(301);
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WallDefenseView::WINDOW_ID), "common.defense");
    EXPECT_EQ(Text(view->lblDefense), "500/1,234") << "the capacity cut, not rounded";
    EXPECT_FLOAT_EQ(Slider(view), 500 / 1234.f);
    EXPECT_EQ(Blink(view).TweenStyle, engine::UITweener::Style::Loop);
    EXPECT_EQ(Text(view->lblBuffTimeName), "wall.burning.countdown: ");
    EXPECT_EQ(Text(view->lblOutFire), "common.extinguish");
    EXPECT_EQ(Text(view->lblGold), "50");
    EXPECT_EQ(Text(view->lblRepairTime), "wall.defense.repair");
    EXPECT_EQ(Text(view->lblLoss), "wall.burning.none");
    EXPECT_EQ(Text(view->lblInstantRepair), "common.instant.repair");
    auto caption = view->lblRepairRaiseName.Get();
    EXPECT_FLOAT_EQ(view->lblRepairRaise.Get()->Object()->LocalPosition().x, caption->Object()->LocalPosition().x + caption->Width() + 10);
    EXPECT_TRUE(Usable(view->repairButton));
    EXPECT_TRUE(Usable(view->instantRepaireButton));
    EXPECT_TRUE(Shown(view->firebody)) << "below capacity the repair figures show";
    EXPECT_FALSE(Shown(view->lblTips));

    auto help = view->helpContent.Get();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->Object()->Parent(), view->Object());
    EXPECT_EQ(help->Object()->LocalPosition(), (engine::Vector3 { 250, -165, 0 }));
    EXPECT_FALSE(Shown(help.get()));
    EXPECT_EQ(Text(help->lbltitle), "common.defense");
    EXPECT_EQ(Text(help->lblDesc), "trap.desc");
    view->OnHelp();
    EXPECT_TRUE(Shown(help.get()));
    EXPECT_FALSE(Shown(view->lblHelp));
    help->callback();
    EXPECT_FALSE(Shown(help.get()));
    EXPECT_TRUE(Shown(view->lblHelp));
}

TEST_F(WallDefenseTest, ARepairAnimatesByTheRaiseInThirtyOneStepsCappedAtTheCapacity)
{
    struct Case {
        int32_t from;
        int32_t to;
        const char* shown;
    };
    // One repair raises the defence by 10: 500 gives 510, while 995 would give 1,005 and stops at
    // the capacity of 1,000.
    const Case cases[] = { { 500, 510, "510/1,000" }, { 995, 1000, "1,000/1,000" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Wall(1, c.from);
        auto view = Open();
        ASSERT_TRUE(view);
        Frame(1.1f); // the opening's delayed redraw
        view->addDefense();
        EXPECT_FALSE(view->repairButton.Get()->IsEnabled());
        EXPECT_EQ(view->defenseStart, c.from);
        EXPECT_EQ(view->defenseEnd, c.to);
        // The limit of 100 frames ends the loop even if the repeating call is not cancelled; the
        // check after it then fails instead of the test hanging.
        for (int frame = 0; frame < 100 && view->IsInvoking("updateDefense"); ++frame)
            Frame(0.011f);
        EXPECT_FALSE(view->IsInvoking("updateDefense"));
        EXPECT_NEAR(view->lerpTime, 31 * WallDefenseView::REPAIR_STEP, 1e-4) << "31 steps";
        EXPECT_EQ(Text(view->lblDefense), c.shown);
        EXPECT_FLOAT_EQ(Slider(view), c.to / 1000.f);
    }
}

TEST_F(WallDefenseTest, TheRepairButtonAsksTheServerAndTheReplyIsRedrawnASecondLater)
{
    Wall(1, 500);
    auto view = Open();
    ASSERT_TRUE(view);
    server.ClearReceived();
    view->OnRepair();
    // Checked before Settle: the animation starts with the click and does not wait for the reply.
    EXPECT_TRUE(view->IsInvoking("updateDefense"));
    Settle();
    EXPECT_EQ(Body(13082), R"({"city_id":2001})");
    EXPECT_EQ(city->City.defence, 700) << "the reply's value";
    // The city already holds the reply's 700, but the label waits for a redraw delayed by a
    // second; 1.1 seconds carry the clock past it.
    Frame(1.1f);
    EXPECT_EQ(Text(view->lblDefense), "700/1,000");
    EXPECT_FLOAT_EQ(Slider(view), 0.7f);
}

TEST_F(WallDefenseTest, AFullWallWithoutFireHidesTheButtonsAndTheFiguresAndStopsBlinking)
{
    Wall(1, 1000);
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->repairButton));
    EXPECT_FALSE(Shown(view->instantRepaireButton));
    EXPECT_FALSE(view->repairButton.Get()->IsEnabled());
    EXPECT_FALSE(Shown(view->firebody));
    EXPECT_TRUE(Shown(view->lblTips));
    EXPECT_EQ(Text(view->lblTips), "wall.intact.tips");
    EXPECT_FLOAT_EQ(Slider(view), 1);
    EXPECT_EQ(Blink(view).TweenStyle, engine::UITweener::Style::Once);
}

TEST_F(WallDefenseTest, AWallWithNoCapacityReadsFullAndNeverDivides)
{
    Wall(2, 0); // level 2 holds no defence
    auto view = Open();
    ASSERT_TRUE(view);
    // Dividing 0 by 0 would give NaN, so a zero capacity has to count as full.
    EXPECT_FLOAT_EQ(Slider(view), 1);
    EXPECT_EQ(Text(view->lblDefense), "0/0");
    EXPECT_FALSE(Shown(view->repairButton));
}

TEST_F(WallDefenseTest, BurningCountsTheFireJobDownEverySecondAndPuttingOutAsksWithoutAGoldCheck)
{
    // State 2 makes the wall burn, but the time left comes from the busy CASTLE_FIRE job added
    // below.
    Wall(1, 400, { 2 });
    auto fire = std::make_shared<ZRClient::Worker>();
    fire->id = 7001;
    fire->type = WorkerType::CASTLE_FIRE;
    fire->setStatus(WorkerStatus::BUSY);
    // The clock reads NOW, so 10 of the job's 100 seconds are gone and 90 remain, shown as
    // 00:01:30.
    fire->start_time = NOW - 10;
    fire->end_time = NOW + 90;
    city->City.workers.push_back(fire);
    // With no gold at all the request must still go out, although the dialog shows a price of 50.
    player->playerVO->gold = 0;
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblBuffTime), "00:01:30");
    EXPECT_TRUE(Shown(view->lblBuffTime));
    EXPECT_TRUE(Shown(view->btnGold));
    EXPECT_TRUE(Shown(view->fireEffect));
    EXPECT_EQ(view->txBg.Get()->GetColor(), WallDefenseView::FIRE_TINT);
    EXPECT_EQ(Text(view->lblLoss), "10/1 common.seconds");
    Frame(1);
    EXPECT_EQ(Text(view->lblBuffTime), "00:01:29");

    server.ClearReceived();
    view->OutFire();
    Settle();
    EXPECT_EQ(Body(13086), R"({"city_id":2001})");
    app.Step();
    // The reply's city holds no state any more.
    EXPECT_FALSE(Shown(view->btnGold));
    EXPECT_FALSE(Shown(view->fireEffect));
    EXPECT_EQ(Text(view->lblBuffTime), "");
    EXPECT_EQ(view->txBg.Get()->GetColor(), engine::Color::White());
    EXPECT_FALSE(view->IsInvoking("OnBurningTime"));
}

TEST_F(WallDefenseTest, BurningWithoutAFireJobLeavesTheCountdownEmpty)
{
    Wall(1, 400, { 2 });
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(Shown(view->lblBuffTime));
    EXPECT_EQ(Text(view->lblBuffTime), "");
}

TEST_F(WallDefenseTest, TheCoolDownShowsAClockAndItsEndEnablesBothButtonsBelowCapacity)
{
    // A repair 3 seconds ago leaves 7 of a 10 second cool-down. The non-zero time also makes Wall
    // set isRepairWall.
    Wall(1, 600, {}, NOW - 3);
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblRepairTime), "00:00:07");
    EXPECT_FALSE(view->repairButton.Get()->IsEnabled());
    // The ticks are sent by hand and the label is read with no frame between, so the dialog has to
    // react within the send.
    auto tick = std::make_shared<WallDefenseNotification>(WallDefenseNotification::RERAIR_DEFENSE_TIME, 5);
    ZR::MVC::Facade::Instance().SendNotification(tick);
    EXPECT_EQ(Text(view->lblRepairTime), "00:00:05");
    EXPECT_FALSE(view->repairButton.Get()->IsEnabled());
    // -1 ends the cool-down; at 600 of 1,000 there is still something to repair, so both buttons
    // come back.
    tick->s_Time = -1;
    ZR::MVC::Facade::Instance().SendNotification(tick);
    EXPECT_EQ(Text(view->lblRepairTime), "wall.defense.repair");
    EXPECT_TRUE(Usable(view->repairButton));
    EXPECT_TRUE(Usable(view->instantRepaireButton));
}

TEST_F(WallDefenseTest, FillingUpOpensTheGetAndUseWindowForTheDefenceItem)
{
    Wall(1, 600);
    auto view = Open();
    ASSERT_TRUE(view);
    server.ClearReceived();
    view->OnInstantRepair();
    app.Step();
    auto quick = QuickWindow::instance.Get();
    ASSERT_TRUE(quick);
    ASSERT_TRUE(quick->subContent);
    // The pointer form of any_cast gives null for another type instead of throwing, so the next
    // check covers both a wrong type and an empty pointer.
    const auto* data = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&quick->subContent->Data());
    ASSERT_TRUE(data && *data);
    EXPECT_EQ((*data)->ids, std::vector<int32_t> { 40302 });
    // Gives a request sent too early the time to arrive, so that "none" proves something.
    Settle();
    EXPECT_EQ(Body(13084), "none") << "nothing is sent before the item is used";
}

TEST_F(WallDefenseTest, TheMediatorLetsGoOfTheButtonsWhenTheDialogCloses)
{
    Wall(1, 600);
    auto view = Open();
    ASSERT_TRUE(view);
    // The handlers must be filled at first, or finding them empty at the end would prove nothing.
    ASSERT_FALSE(view->OnRepairHandler.Empty());
    ZRFrameManager::Instance()->Hide(std::string(WallDefenseView::WINDOW_ID));
    // The local shared_ptr keeps the view alive after its scene object is destroyed, so its
    // handlers can still be read below.
    engine::SceneObject::DestroyImmediate(view->ObjectPtr());
    app.Step();
    EXPECT_TRUE(view->OnRepairHandler.Empty());
    EXPECT_TRUE(view->OnOutFireHandler.Empty());
    EXPECT_TRUE(view->OnInstantRepairHandler.Empty());
}

}
