// The dragon dialog on a real frame: its pager, the header of the dragon in focus, the
// timer and the buttons' requests.
#include "engine/render/Material.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/dragon/DragonDialog.h"
#include "game/dragon/DragonPropView.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/dragon/SimpleWater.h"
#include "game/dragon/SpinWithMouse.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include <cmath>

namespace dragontest {
namespace {

using S = DragonStatus;

// Drives the open dialog through its public fields and handlers, with the clock moved by hand.
// Tests build their dragons with Idle or Seed, call Open, then move time with Run where a tween or
// countdown has to finish before the next check.
class DragonDialogTest : public DragonViewsTest {
public:
    // Dragons of the types given, idle unless said otherwise, the dialog open on the first.
    std::shared_ptr<DragonDialog> Open(std::vector<std::shared_ptr<DragonVO>> list, size_t focus = 0)
    {
        // Only the dragon in focus is handed over. The others in the list take part because they
        // were seeded before this call, so a dragon must go through Seed to get a page. A focus
        // beyond the list, or an empty list, throws here.
        DragonProxy::OpenDragonDialog(list.at(focus));
        // The window is looked up a frame after the request, and the view then gets one more frame
        // before a test reads it. A view that did not open comes back null, which is why callers
        // assert on the result first.
        app.Step();
        auto view = Current<DragonDialog>(WindowID::DRAGON_DIALOG);
        app.Step();
        return view;
    }
    std::shared_ptr<DragonVO> Idle(int32_t type, int32_t march = 0)
    {
        // The arguments after the level are stage 1, step 0 and the march status, which is the one
        // thing the callers vary. The maximum love of 100 set below makes a love value read
        // directly as a percentage.
        auto info = Info(type, S::IDLE, 9, 1, 0, march);
        info.max_friendship = 100;
        return Seed(info);
    }
    // The manual clock on in small frames.
    void Run(double seconds) { Advance(seconds, 0.02); }
    // Love read as `love` now.
    static void Love(DragonVO& dragon, int32_t love)
    {
        // Love is stored as the moment it runs out, at 400 seconds a point: 40 points put the end
        // 16000 seconds ahead, and 0 puts it at the present moment. It therefore falls as the
        // clock runs.
        dragon.loveEndTime = Settings::ServerTime() + love * 400;
    }
    std::vector<std::string> Points(const DragonDialog& view) const
    {
        // Builds one string a point from its name, its x cut to a whole number, and a star when
        // its "on" child is active. "1@0" is thus the second point, in the centre and not lit.
        std::vector<std::string> out;
        for (const auto& p : view.pagePointsParent.Get()->Children())
            out.push_back(p->Name() + "@" + std::to_string(static_cast<int>(p->LocalPosition().x)) + (p->Find("on")->ActiveSelf() ? "*" : ""));
        return out;
    }
};

TEST_F(DragonDialogTest, OneDragonHasOnePointAtTheCentreAndNoArrows)
{
    const auto dragon = Idle(1);
    dragon->_name = "Ember";
    Love(*dragon, 40);
    const auto view = Open({ dragon });
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::DRAGON_DIALOG), "dialogs.dragon.title");
    // A single point sits at x 0 and is lit, since its page is the one in focus.
    EXPECT_EQ(Points(*view), (std::vector<std::string> { "0@0*" }));
    EXPECT_FALSE(Shown(view->leftArrow));
    EXPECT_FALSE(Shown(view->rightArrow));
    EXPECT_TRUE(Shown(view->shadow));
    EXPECT_EQ(view->currentIndex, 0);
    EXPECT_EQ(Text(view->lblDragonName), "Ember");
    EXPECT_EQ(Text(view->lblLoveTitle), "common.dragon.lovetitle");
    EXPECT_EQ(Text(view->lblLoveValue), "40/100");
    EXPECT_EQ(Text(view->lblLevel), "9");
    EXPECT_EQ(Text(view->lblDragonStatus), "common.idle");
    EXPECT_TRUE(Shown(view->btnGarrison));
    EXPECT_TRUE(Shown(view->dragonGroup));
    EXPECT_FALSE(Shown(view->eggGroup));
    // The gauge fills over a second.
    Run(1.1);
    // Love of 40 out of 100 gives a level of 0.4. The clock ran 1.1 seconds because the gauge has
    // not reached that level until its one-second fill is over.
    EXPECT_NEAR(view->water.Get()->myMaterial->GetFloat("_WaterHeight"), 0.4f, 1e-4);
    const auto name = view->lblDragonName.Get();
    const auto edit = view->btnEditName.Get();
    // The edit button's place depends on the name's width: half of both widths together, added to
    // 560. A longer name pushes the button further right, so the expected value is worked out from
    // the live widths.
    EXPECT_FLOAT_EQ(edit->Object()->LocalPosition().x, static_cast<float>(name->Width() + edit->Width()) * 0.5f + 560);
    const auto target = view->spin.Get()->target.Get();
    ASSERT_TRUE(target) << "the page's model holder turns";
    EXPECT_NEAR(target->LocalEulerAngles().y, 315, 1e-3);
}

TEST_F(DragonDialogTest, EachPageHoldsItsOwnEggAndModel)
{
    const auto view = Open({ Idle(1), Idle(2) });
    ASSERT_TRUE(view);
    // The true argument takes in inactive objects, so pages not on show are checked as well.
    const auto pages = view->Object()->GetComponentsInChildren<DragonDialogItem>(true);
    ASSERT_GE(pages.size(), 2u) << "a page a dragon";
    for (const auto& page : pages) {
        SCOPED_TRACE(page->Object()->Path());
        // A missing egg texture becomes a null pointer here, so it fails the assertion below
        // instead of being dereferenced. Both parts must lie under their own page; a part shared
        // between pages would fail for one of them.
        for (const engine::SceneObject* part : { page->eggTexture.Get() ? page->eggTexture.Get()->Object() : nullptr, page->dragonTarget.Get().get() }) {
            ASSERT_NE(part, nullptr);
            EXPECT_TRUE(part->IsChildOf(*page->Object()));
        }
    }
}

TEST_F(DragonDialogTest, TheHeaderAndShadowHideWhileAPageMovesAndTheFocusedDragonFillsThemAfter)
{
    const auto a = Idle(0), b = Idle(1), c = Idle(2);
    const auto view = Open({ a, b, c });
    ASSERT_TRUE(view);
    // Points stand 38 apart around the centre: with three of them the first is one step left at
    // -38, the second at 0 and the third at 38.
    EXPECT_EQ(Points(*view), (std::vector<std::string> { "0@-38*", "1@0", "2@38" }));
    EXPECT_FALSE(Shown(view->leftArrow));
    EXPECT_TRUE(Shown(view->rightArrow));

    // The header is checked before any frame runs, so the arrow itself must hide it and not a
    // later update. After 0.6 seconds the move has ended and the header belongs to the second
    // dragon.
    view->OnClickRightArrow();
    EXPECT_FALSE(Shown(view->dragonGroup));
    EXPECT_FALSE(Shown(view->shadow));
    Run(0.6);
    EXPECT_EQ(view->dragon, b);
    EXPECT_TRUE(Shown(view->dragonGroup));
    EXPECT_TRUE(Shown(view->shadow));

    // A tapped point reaches the dialog by message: half the row away, 0.85 + 0.3 s.
    view->pagePointsParent.Get()->GetChild(2)->GetComponent<DragonPagePoint>()->OnClick();
    EXPECT_TRUE(view->isPageMoving);
    EXPECT_FALSE(Shown(view->shadow));
    // The move and its delay add up to 1.15 seconds, so 1.2 is just enough for it to end.
    Run(1.2);
    EXPECT_FALSE(view->isPageMoving);
    EXPECT_EQ(view->dragon, c);
    // The third dragon is the last one, which leaves a way back to the left and none to the right.
    EXPECT_TRUE(Shown(view->leftArrow));
    EXPECT_FALSE(Shown(view->rightArrow));
}

TEST_F(DragonDialogTest, AnEggRunningOutAsksForItsTypeOnce)
{
    auto info = Info(1, S::EGG, 1);
    // Three seconds are left, so the countdown is still running when the dialog opens and ends
    // within the run below.
    info.job_end_time = Settings::ServerTime() + 3;
    const auto egg = Seed(info);
    const auto view = Open({ egg });
    ASSERT_TRUE(view);
    EXPECT_TRUE(Shown(view->eggGroup));
    EXPECT_FALSE(Shown(view->dragonGroup));
    EXPECT_EQ(Text(view->lblDragon), "common.calldragon");
    EXPECT_TRUE(Shown(view->lblCountDown));
    // Only the start of the text is compared, because the frames spent opening the dialog may
    // already have taken something off the last digit.
    EXPECT_EQ(Text(view->lblCountDown).rfind("common.hatching: 00:00:0", 0), 0u) << Text(view->lblCountDown);
    // Five seconds go two past the end of the egg. A timer that kept asking after zero would show
    // up as a second request in the count.
    const auto sent = SentBy([&] { Run(5); });
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13408), 1);
    EXPECT_NE(Body(13408).find("\"dragon_type\":1"), std::string::npos) << Body(13408);
    EXPECT_FALSE(view->IsInvoking("updatetime"));
}

TEST_F(DragonDialogTest, LoveAndCoolDownsDriveTheTimer)
{
    const auto dragon = Idle(1);
    Love(*dragon, 0);
    auto view = Open({ dragon });
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblLoveValue), "0/100");
    // With no love left and no cool-down set there is nothing to count, so the timer is not
    // started at all.
    EXPECT_FALSE(view->IsInvoking("updatetime")) << "nothing left to count";
    EXPECT_TRUE(view->btnStroke.Get()->IsEnabled());

    dragon->touchEndTime = Settings::ServerTime() + 3;
    // The cool-down was written straight into the dragon, which tells the view nothing. Setting
    // the data again makes it read the new end time and start its timer.
    view->SetData(dragon);
    EXPECT_TRUE(view->IsInvoking("updatetime"));
    EXPECT_FALSE(view->btnStroke.Get()->IsEnabled());
    EXPECT_EQ(Text(view->lblStokeTime), "00:00:03");
    // Half a second beyond the cool-down lets the timer see the end, clear the text, enable the
    // button and stop itself.
    Run(3.5);
    EXPECT_TRUE(view->btnStroke.Get()->IsEnabled());
    EXPECT_EQ(Text(view->lblStokeTime), "");
    EXPECT_FALSE(view->IsInvoking("updatetime"));

    Love(*dragon, 250);
    view->SetData(dragon);
    EXPECT_EQ(Text(view->lblLoveValue), "100/100") << "above the maximum shows the maximum";
    // A maximum of zero must not end up as a divisor for the gauge: the expected level is exactly
    // 0. The wait again covers the one-second fill.
    dragon->_maxLoveValue = 0;
    view->SetData(dragon);
    Run(1.1);
    EXPECT_EQ(view->water.Get()->myMaterial->GetFloat("_WaterHeight"), 0) << "no maximum, no level";
}

TEST_F(DragonDialogTest, GarrisonedAndMarchingDragonsHideTheGarrisonButton)
{
    // The second argument is the march status: 2 reads as residing with the troops, 1 as being
    // outside. Both hide the garrison button, though the dragon itself is idle.
    const auto home = Idle(1, 2), out = Idle(2, 1);
    const auto view = Open({ home, out });
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblDragonStatus), "common.status.troopreside");
    EXPECT_FALSE(Shown(view->btnGarrison));
    view->setDragon(out);
    EXPECT_EQ(Text(view->lblDragonStatus), "common.outside");
    EXPECT_FALSE(Shown(view->btnGarrison));
}

TEST_F(DragonDialogTest, UpdatesOfAnotherTypeKeepTheFocus)
{
    const auto a = Idle(0), b = Idle(1);
    const auto view = Open({ a, b }, 1);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->currentIndex, 1);
    EXPECT_EQ(view->dragon, b);
    a->_name = "Other";
    // The name of the first dragon changes while the second is in focus. The dialog must neither
    // turn to the sender's page nor take over its data; the same message about the focused type,
    // further down, does refresh the name.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, a));
    EXPECT_EQ(view->currentIndex, 1);
    EXPECT_EQ(view->dragon, b);
    b->_name = "Same";
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, b));
    EXPECT_EQ(Text(view->lblDragonName), "Same");

    view->SetData(a);
    EXPECT_EQ(view->currentIndex, 0) << "index 0 resets the list";
    EXPECT_EQ(view->listView.Get()->FocusedItemIndex(), 0);
    EXPECT_EQ(view->dragon, a);
}

TEST_F(DragonDialogTest, StrokeWaitsForItsAnswerAndGarrisonAsksFirstAndComesBackAfterARefusal)
{
    const auto dragon = Idle(1);
    const auto view = Open({ dragon });
    ASSERT_TRUE(view);
    // Requests received while the dialog opened are dropped, so that the body read below belongs
    // to the stroke.
    server.ClearReceived();
    view->OnStrokeDragon();
    EXPECT_FALSE(view->btnStroke.Get()->IsEnabled());
    Settle();
    // Stroke and talk share one command and differ in the action: 1 here, 4 for the talk below.
    EXPECT_EQ(Body(13409), R"({"action":1,"dragon_type":1})");
    EXPECT_TRUE(view->btnStroke.Get()->IsEnabled()) << "the answer re-enables it";

    view->OnTalkDragon();
    Settle();
    EXPECT_EQ(Body(13409), R"({"action":4,"dragon_type":1})");

    // The record of the last window shown is emptied so that the alert found next is the one this
    // tap raises.
    journal->lastShown = {};
    view->OnClickGrassion();
    // The button goes off at the tap, before the question is answered, so every way out has to
    // turn it on again: the player's no here, and the server's error further down.
    EXPECT_FALSE(view->btnGarrison.Get()->IsEnabled());
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "confirm.notice.dragon.switch");
    Answer(false);
    EXPECT_TRUE(view->btnGarrison.Get()->IsEnabled());
    server.ClearReceived();
    view->OnClickGrassion();
    Answer(true);
    Settle();
    // Position 1 is right after the opening brace, so the action has to be the first field of the
    // body. The dragon's id comes from Info, where type 1 gives 9100 + 1.
    EXPECT_EQ(Body(13409).find("\"action\":17"), 1u) << Body(13409);
    EXPECT_NE(Body(13409).find("\"dragon_id\":9101"), std::string::npos) << Body(13409);

    // A refused garrison gives the button back too.
    server.SetError(13409, 1, "no");
    server.ClearReceived();
    view->OnClickGrassion();
    EXPECT_FALSE(view->btnGarrison.Get()->IsEnabled());
    Answer(true);
    Settle();
    EXPECT_EQ(Body(13409).find("\"action\":17"), 1u) << Body(13409);
    EXPECT_TRUE(view->btnGarrison.Get()->IsEnabled());
    // The error is taken back so that it does not reach later requests of the same command.
    server.ClearError(13409);

    view->OnClickUpgrade();
    app.Step();
    // The upgrade button shows the properties view in the same window, on its upgrade page.
    const auto prop = Current<DragonPropView>(WindowID::DRAGON_DIALOG);
    ASSERT_TRUE(prop);
    EXPECT_EQ(prop->CurrentTab(), 0);
    EXPECT_EQ(prop->dragon, view->dragon);
}

TEST_F(DragonDialogTest, TheCallButtonOfAnIncubatingEggOpensItsGift)
{
    // The world's incubating egg is of type 2 (its type 1 is a grown dragon).
    auto info = Info(2, S::EGG, 1);
    // With 300 seconds left the egg is still incubating when the call button is used.
    info.job_end_time = Settings::ServerTime() + 300;
    const auto view = Open({ Seed(info) });
    ASSERT_TRUE(view);
    view->OnCallDragon();
    // The page asks for the egg's gift, whose answer decides what it shows: wait for it.
    Settle();
    EXPECT_FALSE(IsOpen(WindowID::DRAGON_DIALOG));
    EXPECT_TRUE(IsOpen(WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG));
}

TEST_F(DragonDialogTest, SpinningTurnsTheTargetAboutTheVerticalAxis)
{
    auto o = engine::SceneObject::Create("spin");
    auto model = engine::SceneObject::Create("model", o);
    auto spin = o->AddComponent<SpinWithMouse>();
    // A drag of 20 to the right turns by -10 degrees, which reads as 350. With speed 2 below, a
    // drag of -10 turns by +10: half a degree a unit, times the speed, against the drag. The
    // vertical part adds nothing.
    spin->OnDrag({ 20, 5 });
    EXPECT_NEAR(o->LocalEulerAngles().y, 350, 1e-3) << "no target turns its own object";
    spin->target = model;
    spin->speed = 2;
    spin->OnDrag({ -10, 0 });
    EXPECT_NEAR(model->LocalEulerAngles().y, 10, 1e-3);
    spin->OnClick();
    EXPECT_TRUE(spin->isAnimationPlaying) << "no animator plays nothing, and idles at once";
    app.Step();
    EXPECT_FALSE(spin->isAnimationPlaying);
    // The model is a child of this object and goes with it.
    engine::SceneObject::DestroyImmediate(o);
}

}
}
