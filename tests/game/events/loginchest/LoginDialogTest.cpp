// The login dialog on a real frame: its chest widgets by state, the banner carousel and its
// page points, the key counts, the first list asked for, and the bronze chest's open.
#include "content/tables/BuildingConstants.h"
#include "engine/tween/TweenManager.h"
#include <algorithm>
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/events/loginchest/ActivityLoginView.h"
#include "game/events/loginchest/BronzeLoginChest.h"
#include "tests/game/events/loginchest/LoginChestFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/list/ZRListView.h"

namespace loginchesttest {
namespace {

using Codes = std::vector<int32_t>;

// Opens the dialog as the game does, through the frame manager, and reads its widgets by way of
// the view.
class LoginDialogTest : public LoginChestDialogTest {
public:
    // Show is followed by one frame before the view is looked up. The result can be null, so
    // callers check it first.
    std::shared_ptr<ActivityLoginView> Open()
    {
        ZRFrameManager::Instance()->Show(std::string(WindowID::ACTIVITY_LOGIN_DIALOG), std::string(ContentID::ACTIVITY_LOGIN_CONTENT), {},
            std::string(WindowStyle::POP_BIG_WINDOW));
        app.Step();
        return Current<ActivityLoginView>(WindowID::ACTIVITY_LOGIN_DIALOG);
    }
    // A missing button counts as disabled. A false result therefore proves both that the button is
    // there and that it can be pressed.
    static bool Disabled(const engine::Weak<engine::UIButton>& b) { return !b.Get() || b.Get()->GetState() == engine::UIButton::State::Disabled; }
    // The page points' x positions by name.
    static std::vector<float> Points(const ActivityLoginView& view)
    {
        // Looks the points up by name, 0, 1 and so on, so the result follows the page number and
        // not the order of the children. Names that are not found are left out, and without a
        // parent the list is empty.
        std::vector<float> xs;
        auto panel = view.pagePointsParent.Get();
        for (int i = 0; panel && i < panel->Object()->ChildCount(); ++i)
            if (auto p = panel->Object()->Find(std::to_string(i)))
                xs.push_back(p->LocalPosition().x);
        return xs;
    }
};

TEST_F(LoginDialogTest, OpenedBeforeTheFirstListItAsksAndFillsTheWidgetsWhenTheListComes)
{
    std::shared_ptr<ActivityLoginView> view;
    // Set before the dialog opens, because the view sends 13310 while it is being opened.
    server.SetReply(13310, ListJson({ ChestJson(1, 60, 0, 3, 0), ChestJson(2, 60, 0, 5, 0), ChestJson(3, 60, 0, 5, 2) }));
    EXPECT_EQ(SentBy([&] { view = Open(); }), Codes { 13310 });
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::ACTIVITY_LOGIN_DIALOG), "dialogs.loginchest.title");
    // One more frame lets the widgets take the list that came with the reply.
    app.Step();
    auto bronze = view->bronzeChest.Get();
    ASSERT_TRUE(bronze->chest);
    EXPECT_EQ(Text(bronze->lblName), "common.bronze.chest");
    EXPECT_EQ(Text(view->goldChest.Get()->lblName), "common.gold.chest");
    EXPECT_EQ(Text(view->goldChest.Get()->lblStatus), "dialogs.loginchest.golddesc");
    // Gold has two free opens, which is why it offers one and plays its effect with 60 seconds
    // still on its timer.
    EXPECT_EQ(Text(view->goldChest.Get()->lblBtnOpen), "common.freeopen");
    EXPECT_TRUE(view->goldChest.Get()->IsPlayingEffect());
    // A search held to position 0 tests that the text begins this way; what follows the colour
    // code is not checked.
    EXPECT_EQ(Text(view->lblbottomDesc).rfind("[242217]dialogs.loginchest.resetdesc [00519D]", 0), 0u) << Text(view->lblbottomDesc);
}

TEST_F(LoginDialogTest, EachWidgetShowsItsChestsStateAndTheBronzeOneOpensWhenItsTimeRunsOut)
{
    // Bronze has 90 seconds to run and one open of three used. Silver's time ran out 100 seconds
    // ago, but it has no free open, to show that the timer alone gives it none.
    Seed({ ChestJson(1, 90, 1, 3, 0), ChestJson(2, -100, 0, 5, 0), ChestJson(3, 60, 0, 5, 0) });
    auto view = Open();
    ASSERT_TRUE(view);
    auto bronze = view->bronzeChest.Get();
    auto silver = view->silverChest.Get();
    EXPECT_EQ(Text(bronze->lblStatus), "dialogs.loginchest.bronzedesc count=1 max=3");
    // 90 seconds is 00:01:30. Only hours and minutes are compared, since the seconds depend on how
    // many frames have run.
    EXPECT_EQ(Text(bronze->lblBtnOpen).substr(0, 6), "00:01:") << "the countdown";
    EXPECT_TRUE(Disabled(bronze->btnOpen));
    EXPECT_FALSE(bronze->IsPlayingEffect());
    EXPECT_EQ(Text(silver->lblBtnOpen), "common.open") << "no free open, whatever its timer says";
    EXPECT_FALSE(Disabled(silver->btnOpen));
    EXPECT_FALSE(silver->IsPlayingEffect());

    // Two seconds more than the 90 left, so the countdown is past its end and has had time to
    // refresh the widget.
    Run(92);
    EXPECT_EQ(Text(bronze->lblBtnOpen), "common.open");
    EXPECT_FALSE(Disabled(bronze->btnOpen));
    EXPECT_TRUE(bronze->IsPlayingEffect());
    EXPECT_FALSE(bronze->IsInvoking("UpdateUI")) << "an open chest needs no countdown";
    const auto picture = bronze->texChest.Get()->Object();
    // The effect moves through rest again and again, so a single look could miss it. The peaks are
    // taken over 32 runs of 0.05 seconds, about 1.6 seconds in all.
    float largest = 0, turned = 0;
    for (int i = 0; i < 32; ++i) {
        Run(0.05);
        largest = std::max(largest, picture->LocalScale().x);
        turned = std::max(turned, picture->LocalEulerAngles().z);
    }
    EXPECT_GT(largest, 1.1f) << "the effect swells the chest";
    EXPECT_GT(turned, 6.0f) << "and turns it";

    // The new list reaches the open dialog, so the same widgets are checked again. Bronze now has
    // three opens of three and a time that ended ten seconds ago: the maximum has to win over the
    // expired timer.
    Seed({ ChestJson(1, -10, 3, 3, 0), ChestJson(2, 0, 0, 5, 0), ChestJson(3, 0, 0, 5, 0) });
    app.Step();
    EXPECT_EQ(Text(bronze->lblBtnOpen), "common.max") << "the maximum, though its time has run out";
    EXPECT_TRUE(Disabled(bronze->btnOpen));
    EXPECT_FALSE(bronze->IsPlayingEffect());
    // Stopping has to put scale and turn back exactly; otherwise the picture would stay in
    // whatever pose the effect had reached.
    EXPECT_EQ(picture->LocalScale(), (engine::Vector3 { 1, 1, 1 })) << "the stopped effect rests";
    EXPECT_EQ(picture->LocalEulerAngles(), (engine::Vector3 { 0, 0, 0 }));
}

TEST_F(LoginDialogTest, AListShortOfAChestLeavesItsWidgetEmptyAndDisabled)
{
    // Gold is left out, while silver gets a free open to show that the gap does not disturb its
    // neighbour.
    Seed({ ChestJson(1, -1, 0, 3, 0), ChestJson(2, 0, 0, 5, 1) });
    auto view = Open();
    ASSERT_TRUE(view);
    auto gold = view->goldChest.Get();
    EXPECT_FALSE(gold->chest);
    EXPECT_TRUE(Disabled(gold->btnOpen));
    EXPECT_EQ(Text(gold->lblName), "");
    EXPECT_EQ(Text(view->silverChest.Get()->lblBtnOpen), "common.freeopen");
    // The handler can be called without a chest and then has to do nothing, whatever the button's
    // state.
    gold->OnOpenChest();
    EXPECT_TRUE(flights->flights.empty());
}

TEST_F(LoginDialogTest, TheBannersPagePointsSitByTheirNumberAndAreHiddenForOne)
{
    // Level 19 is the last with two banners, as the test at level 20 shows. The castle is seeded
    // before the dialog opens because the banner count is checked straight after.
    city->SeedBuildings({ Building(9, static_cast<int32_t>(BuildingConstants::CASTLE), 19, 0) });
    Seed({ ChestJson(1, 60, 0, 3, 0), ChestJson(2, 60, 0, 5, 0), ChestJson(3, 60, 0, 5, 0) });
    auto view = Open();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->imageTotal(), 2) << "castle level 19: the cards and the growth fund";
    EXPECT_TRUE(Shown(view->pagePointsParent));
    // Points stand 28 apart from 132 on: number 0 at 132, number 1 at 160, and number 2 would be
    // at 188.
    EXPECT_EQ(Points(*view), (std::vector<float> { 132, 160 }));
    Run(0.1);
    EXPECT_EQ(view->currentIndex, 1) << "the carousel turns at once";
    EXPECT_EQ(view->pagePointsParent.Get()->Object()->Find("1")->GetComponent<engine::UISprite>()->SpriteName(), "common_lighton");
    EXPECT_EQ(view->pagePointsParent.Get()->Object()->Find("0")->GetComponent<engine::UISprite>()->SpriteName(), "common_lightoff");
    // The second turn goes past index 1, the last of two, and so comes back to 0.
    Run(5);
    EXPECT_EQ(view->currentIndex, 0) << "then every five seconds, back to the first past the last";
    // The banner goes straight into the view's list, so InitPoint has to be called by hand to
    // bring the points into line.
    view->image_list->push_back(std::make_shared<ZRClient::ActivityLoginAdvertVO>(ActivityLoginView::ADVERT_TYPE::TIMECARD));
    view->InitPoint();
    EXPECT_EQ(Points(*view), (std::vector<float> { 132, 160, 188 })) << "the missing one made; the others stay";

    // With one banner there is nothing to page through, so the parent is hidden.
    view->image_list->resize(1);
    view->InitPoint();
    EXPECT_FALSE(Shown(view->pagePointsParent));
}

TEST_F(LoginDialogTest, AtTheGrowthFundsLevelOnlyTheCardsBannerShowsWithoutPoints)
{
    // One level above the test before, and the growth fund's banner is gone.
    city->SeedBuildings({ Building(9, static_cast<int32_t>(BuildingConstants::CASTLE), 20, 0) });
    Seed({ ChestJson(1, 60, 0, 3, 0), ChestJson(2, 60, 0, 5, 0), ChestJson(3, 60, 0, 5, 0) });
    auto view = Open();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->imageTotal(), 1);
    EXPECT_EQ((*view->image_list)[0]->MutexKey(), "timecard_banner");
    EXPECT_FALSE(Shown(view->pagePointsParent));
    // Long enough for both the immediate turn and the one after five seconds.
    Run(5.1);
    EXPECT_EQ(view->currentIndex, 0) << "the carousel stays on its one banner";
}

TEST_F(LoginDialogTest, AKeyChangeUpdatesTheCountsWithoutMovingTheKeyIcon)
{
    Seed({ ChestJson(1, 60, 0, 3, 0), ChestJson(2, 60, 0, 5, 0), ChestJson(3, 60, 0, 5, 0) });
    auto view = Open();
    ASSERT_TRUE(view);
    auto silver = view->silverChest.Get();
    EXPECT_EQ(Text(silver->lblCount), "X 0");
    // Both positions are taken before any key arrives and compared for exact equality afterwards.
    const auto label = silver->lblCount.Get()->Object()->LocalPosition();
    const auto key = silver->imgKey.Get()->Object()->LocalPosition();
    // The label is placed by its width once, while it reads X 0. Placing it again for X 12 could
    // shift it and the key beside it each time a count changes.
    EXPECT_FLOAT_EQ(label.x, 230 - static_cast<float>(silver->lblCount.Get()->Width()) / 2);
    // No list is sent here: the change of the item count alone has to refresh the labels.
    items->SeedPlayerItem(40907, 12);
    items->SeedPlayerItem(40908, 1);
    EXPECT_EQ(Text(silver->lblCount), "X 12");
    EXPECT_EQ(Text(view->goldChest.Get()->lblCount), "X 1");
    EXPECT_EQ(silver->lblCount.Get()->Object()->LocalPosition(), label);
    EXPECT_EQ(silver->imgKey.Get()->Object()->LocalPosition(), key);
}

TEST_F(LoginDialogTest, TheBronzeChestOpensFromTheDialogAndItsRewardsFlyFromItsPictureUnlessTheDialogClosed)
{
    Seed({ ChestJson(1, -1, 0, 3, 0), ChestJson(2, 60, 0, 5, 0), ChestJson(3, 60, 0, 5, 0) });
    auto view = Open();
    ASSERT_TRUE(view);
    // The reply gives the total held after the open and not the gain. With 1 held before and 4 in
    // the reply, 3 fly and the count ends at 4.
    server.SetReply(13311, R"({"rewards":{"inventory":{"4001":4}},"chest_list":[)" + ChestJson(1, 600, 1, 3, 0) + "]}");
    items->SeedPlayerItem(4001, 1);
    EXPECT_EQ(SentBy([&] { view->bronzeChest.Get()->OnOpenChest(); }), Codes { 13311 });
    EXPECT_EQ(Body(13311), R"({"chest_type":1})");
    ASSERT_EQ(flights->flights.size(), 1u);
    // The world position, since the flight is drawn outside the widget and a local position would
    // mean nothing there.
    const auto at = view->bronzeChest.Get()->texChest.Get()->Object()->Position();
    EXPECT_EQ((engine::Vector3 { flights->flights[0]->x, flights->flights[0]->y, flights->flights[0]->z }), at);
    ASSERT_TRUE(flights->flights[0]->changes);
    EXPECT_EQ(flights->flights[0]->changes->at("4001"), 3) << "the gain over the count held before";
    EXPECT_EQ(items->getPlayerItemCount(4001), 4);

    // A list of one chest: the bronze widget takes it, the others none.
    EXPECT_EQ(Text(view->bronzeChest.Get()->lblStatus), "dialogs.loginchest.bronzedesc count=1 max=3");
    EXPECT_FALSE(view->silverChest.Get()->chest);

    // Bronze can be opened again: its time is past and one open of three is used.
    Seed({ ChestJson(1, -1, 1, 3, 0) });
    app.Step();
    // The request goes out while the dialog lives, and the dialog is gone by the time the reply is
    // handled. The handler must not reach for the destroyed picture, and the one flight stays the
    // one from before.
    view->bronzeChest.Get()->OnOpenChest();
    ZRFrameManager::Instance()->Hide(std::string(WindowID::ACTIVITY_LOGIN_DIALOG));
    DestroyObjects();
    ASSERT_TRUE(ServerGot(13311, 2));
    Settle();
    EXPECT_EQ(flights->flights.size(), 1u) << "a reply after the dialog went flies nothing";
}

TEST_F(LoginDialogTest, ASilverOrGoldChestOpensTheObtainDialogOverTheLoginDialog)
{
    Seed({ ChestJson(1, 60, 0, 3, 0), ChestJson(2, 60, 0, 5, 1), ChestJson(3, 60, 0, 5, 0) });
    auto view = Open();
    ASSERT_TRUE(view);
    // Opening silver sends nothing by itself, even with a free open. The request 13311 comes from
    // the obtain dialog's own button.
    EXPECT_EQ(SentBy([&] { view->silverChest.Get()->OnOpenChest(); }), Codes {});
    app.Step();
    EXPECT_TRUE(IsOpen(WindowID::OBTAIN_CHEST_DIALOG));
    EXPECT_TRUE(IsOpen(WindowID::ACTIVITY_LOGIN_DIALOG));
}

}
}
