// The dragon travel dialog on a real frame: the countdown, the claim, the early finish and
// the refill on every dragon update.
#include "content/LanguageManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/dragon/DragonTravalConfirm.h"
#include "game/march/AttackMonsterItemVo.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"

namespace dragontest {
namespace {

using S = DragonStatus;

// The reward flights and the plain notifications the dialog sends.
struct Flights final : ZR::MVC::Mediator {
    Flights() : Mediator("DragonTravalFlights") { }
    // Reward flights are stored in order of arrival, for tests to compare position and contents;
    // the eye notification is only counted. A flight of another notification type would be stored
    // as null.
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { std::string(OpenRewardsEffectNotication::PLAY_REWARDS_EFFECT),
                     [this](const ZR::MVC::NotificationPtr& n) { flights.push_back(std::dynamic_pointer_cast<OpenRewardsEffectNotication>(n)); } },
            { "ALREADY_DRAGON_EYE", [this](const ZR::MVC::NotificationPtr&) { ++eyes; } } };
    }
    std::vector<std::shared_ptr<OpenRewardsEffectNotication>> flights;
    int eyes { 0 };
};

// Opens the travel dialog on dragons that are away, back with a reward, or idle, and listens
// through the mediator for what the dialog announces to the rest of the game.
class DragonTravalTest : public DragonViewsTest {
public:
    void SetUp() override
    {
        DragonViewsTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterMediator(flights);
    }
    void TearDown() override
    {
        // The language is static state and one test switches it to Arabic, so it is put back here
        // to keep later tests from inheriting it.
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        DragonViewsTest::TearDown();
    }
    // Goes through the proxy's own opening call and not the frame manager, so the choice of window
    // and content is tested too.
    std::shared_ptr<DragonTravalConfirm> Open(const std::shared_ptr<DragonVO>& dragon)
    {
        DragonProxy::OpenDragonTraval(dragon);
        app.Step();
        return Current<DragonTravalConfirm>(WindowID::DRAGON_TRVAL_DIALOG);
    }
    std::shared_ptr<DragonVO> Travelling(int32_t type, int32_t left)
    {
        auto info = Info(type, S::TRAVALING, 9, 1);
        // The end is counted from the server time at the moment of the call, so the full time is
        // left even if the clock has already moved.
        info.job_end_time = Settings::ServerTime() + left;
        return Seed(info);
    }
    // An idle dragon whose reward hasn't been claimed yet. In each reward the second number is the
    // item's id and the third its count, so the list should show two items, the second with a
    // count of 5.
    std::shared_ptr<DragonVO> Back(int32_t type)
    {
        auto info = Info(type, S::IDLE, 9, 1);
        info.travel_reward_status = 1;
        info.travel_reward = { { 1, 4001, 2 }, { 1, 4002, 5 } };
        return Seed(info);
    }
    std::shared_ptr<Flights> flights { std::make_shared<Flights>() };
};

TEST_F(DragonTravalTest, FiveSecondsOfTravelCountDownAndClose)
{
    const auto view = Open(Travelling(1, 5));
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::DRAGON_TRVAL_DIALOG), "common.travaldragon");
    EXPECT_TRUE(Shown(view->travalingGroup));
    EXPECT_FALSE(Shown(view->travalGroup));
    EXPECT_EQ(Text(view->lblTravalDesc), "dialogs.dragontraval.travaling");
    EXPECT_EQ(Text(view->lblBtn), "common.finishdragontraval");
    EXPECT_EQ(Text(view->lblCenterDesc), "[242217]dialogs.dragontraval.travaling.time [00519c]00:00:05");
    EXPECT_EQ(view->btnGotomap.Get()->NormalSprite(), "ico_dragoneye_1");
    Advance(0.2, 0.05);
    EXPECT_EQ(flights->eyes, 1);
    // 3.2 seconds have passed after this, so the 5 second journey is still running; the next 3
    // bring it to 6.2 and the dialog closes by itself.
    Advance(3, 0.5);
    EXPECT_TRUE(IsOpen(WindowID::DRAGON_TRVAL_DIALOG));
    Advance(3, 0.5);
    EXPECT_FALSE(IsOpen(WindowID::DRAGON_TRVAL_DIALOG));
}

// For Arabic the dialog places the time ahead of the text itself, so the label's own right-to-left
// conversion is off and leaves that order alone.
TEST_F(DragonTravalTest, RightToLeftPutsTheColouredTimeFirst)
{
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    const auto view = Open(Travelling(1, 65));
    ASSERT_TRUE(view);
    const std::string text = Text(view->lblCenterDesc);
    EXPECT_EQ(text.rfind("[00519c]", 0), 0u) << text;
    EXPECT_NE(text.find(" [242217]"), std::string::npos) << text;
    EXPECT_FALSE(view->lblCenterDesc.Get()->RtlConvert());
}

TEST_F(DragonTravalTest, ClaimingFliesTheRewardsFromTheListAndCloses)
{
    const auto dragon = Back(1);
    const auto view = Open(dragon);
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblDesc), "dialogs.dragontraval.finish.desc");
    EXPECT_EQ(Text(view->lblBtn), "common.confirm");
    EXPECT_FALSE(Shown(view->empty));
    ASSERT_EQ(view->items.size(), 2u);
    EXPECT_EQ(view->items[1]->count, 5);
    // Taken before the click, because the claim closes the dialog. The flight must start from this
    // very point, and the check for a non-zero x keeps that comparison from passing on an unset
    // position.
    const auto at = view->GetFlyPos();
    EXPECT_NE(at.x, 0);
    server.ClearReceived();
    view->OnClick();
    // The button is already off before the answer arrives, so the reward can't be claimed twice.
    EXPECT_FALSE(view->btnSet.Get()->IsEnabled());
    ASSERT_TRUE(Pump([&] { return !flights->flights.empty(); }));
    EXPECT_EQ(Body(13409), R"({"action":5,"dragon_type":1})");
    EXPECT_FLOAT_EQ(flights->flights[0]->x, at.x);
    EXPECT_FLOAT_EQ(flights->flights[0]->y, at.y);
    ASSERT_TRUE(flights->flights[0]->changes);
    // The list showed 5 of this item, so a 3 proves that the flight's contents come from the
    // reply.
    EXPECT_EQ(flights->flights[0]->changes->at("4002"), 3) << "the world's reply holds three of 4002";
    app.Step();
    EXPECT_FALSE(IsOpen(WindowID::DRAGON_TRVAL_DIALOG));
}

TEST_F(DragonTravalTest, FinishingEarlyAsksAndCancellingSendsNothing)
{
    const auto dragon = Travelling(1, 600);
    const auto view = Open(dragon);
    ASSERT_TRUE(view);
    server.ClearReceived();
    // Cleared so that the prompt checked below can only come from this click.
    journal->lastShown = {};
    view->OnClick();
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "confirm.notice.dragontraval.cancel");
    EXPECT_EQ(Alert()->confirmLabel, "common.ok");
    Answer(false);
    Settle();
    // "none" means that no such packet has come in since the clear; the button must still work, as
    // the second click shows.
    EXPECT_EQ(Body(13409), "none");
    EXPECT_TRUE(view->btnSet.Get()->IsEnabled());
    view->OnClick();
    Answer(true);
    Settle();
    EXPECT_EQ(Body(13409), R"({"action":3,"dragon_type":1})");
}

// The dialog takes over whichever dragon the update carries, even one of another type. A
// travelling type 1 dragon gives way to an idle type 2, so the groups swap and the countdown has
// to stop, or it would go on writing over the new text.
TEST_F(DragonTravalTest, AnUpdateOfAnotherDragonRefillsTheDialog)
{
    const auto view = Open(Travelling(1, 600));
    ASSERT_TRUE(view);
    auto info = Info(2, S::IDLE, 1);
    const auto other = Seed(info);
    // The checks follow with no frame in between, so the refill has to happen while the
    // notification is being sent.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, other));
    EXPECT_EQ(view->dragon, other);
    EXPECT_TRUE(Shown(view->travalGroup));
    EXPECT_FALSE(Shown(view->travalingGroup));
    EXPECT_TRUE(Shown(view->empty)) << "no travel items configured for the type";
    EXPECT_EQ(Text(view->lblBtn), "common.dragontraval");
    EXPECT_EQ(Text(view->lblCenterDesc), "[242217]dialogs.dragontraval.noitems.desc");
    EXPECT_FALSE(view->IsInvoking("updatetime")) << "the refill stops the countdown";
    server.ClearReceived();
    // The button now acts for the new dragon: the request names type 2 and uses action 2, where
    // finishing early used 3 and claiming used 5.
    view->OnClick();
    Settle();
    EXPECT_EQ(Body(13409), R"({"action":2,"dragon_type":2})");
}

}
}
