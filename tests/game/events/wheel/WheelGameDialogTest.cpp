// The wheel game dialog on a real frame and the manual clock: the chips a spin needs, the
// jackpot's change label and counting time, the slice a win stops on, the second jackpot,
// the free spin once its time comes, short slice lists and replies after the dialog closed.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/constants/ColorConstants.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/events/wheel/ChipBalanceNotification.h"
#include "game/events/wheel/WheelGame.h"
#include "game/events/wheel/WheelPanel.h"
#include "game/events/wheel/WheelTemplates.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "core/utils/ExtraMethods.h"
#include "ui/widgets/RewardListItem.h"
#include "engine/ui/UISprite.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "game/items/ObtainViewVO.h"
#include "ui/widgets/TweenNumber.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

using Slices = std::vector<std::vector<int32_t>>;

// Runs the real dialog against a scripted server on a clock the tests move by hand. A test opens
// the dialog through Open, calls its handlers directly, then compares what follows: request
// numbers from SentBy, toasts, and the windows noted in the journal. 13195 asks the wheel's state,
// 13196 spins and 13198 refreshes.
class WheelGameDialogTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    void SetUp() override
    {
        // The catalogue's own setup goes first. Both template sets are then put into one library,
        // which is registered under LIB_PATH before the frame is made, so a window opened by a
        // test finds its prefabs there.
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        WheelTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        WheelTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        // A fixed server time keeps the free spin predictable: Info's default next time,
        // 1767009999, lies 9999 seconds ahead, so no free spin falls due unless a test asks for
        // one.
        Settings::SetServerTime(1767000000);
        // The first state is the test's own: an empty wheel until it says.
        server.SetReply(13195, "{}");
        MakeFrame();
        app.Step();
    }
    void TearDown() override
    {
        // The frame and its windows go while the catalogue still stands. Resources is static and
        // outlives the fixture, so it is emptied last to keep this library out of the next test.
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // The defaults give eight slices, no free spin and a next free time far ahead, so a test that
    // names just the jackpot and the chips depends on chips alone.
    static ZRServer::WheelGameInfoVO Info(int32_t jackpot, int32_t chips, Slices slices = Eight(), int32_t free = 0, int32_t next = 1767009999)
    {
        ZRServer::WheelGameInfoVO vo;
        vo.player_jackpot = jackpot;
        vo.chip_balance = chips;
        vo.player_pokers = std::move(slices);
        vo.player_free_spin = free;
        vo.player_next_free_time = next;
        return vo;
    }
    // A slice is a kind, an item id and a count; kind -1 marks the jackpot, here slice 1. Items
    // 4001, 4002 and 4003 come twice with different counts, so a prize can be placed only when its
    // count is compared too. Tests that name slice numbers rely on this order.
    static Slices Eight() { return { { 1, 4001, 2 }, { -1, 0, 0 }, { 1, 4002, 1 }, { 1, 4003, 3 }, { 1, 4004, 1 }, { 1, 4001, 5 }, { 1, 4002, 4 }, { 1, 4003, 1 } }; }
    // The dialog opened on an empty first state, then the test's, its jackpot counted.
    std::shared_ptr<WheelGame> Open(const ZRServer::WheelGameInfoVO& vo)
    {
        ZRFrameManager::Open(WindowID::WHEEL_GAME_DIALOG, ContentID::WHEEL_GAME_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
        app.Step();
        auto view = Current<WheelGame>(WindowID::WHEEL_GAME_DIALOG);
        // The empty first state has to be answered before initData; a late answer could otherwise
        // replace the state the test puts in. A dialog that didn't open comes back null, which the
        // callers assert on.
        Settle();
        if (view)
            view->initData(vo);
        // The longest count the tests expect takes 2 seconds, so after 2.5 the jackpot label
        // stands at its final value.
        Advance(2.5, 0.02);
        return view;
    }
    static bool Enabled(const engine::Weak<engine::UIButton>& b) { return b.Get() && b.Get()->IsEnabled(); }
};

TEST_F(WheelGameDialogTest, ASpinNeedsAFreeSpinOrAHundredChips)
{
    auto view = Open(Info(100, 99));
    ASSERT_TRUE(view);
    // Reading the toasts also empties the list, so this call drops whatever opening the dialog
    // left there.
    Toasts();
    EXPECT_EQ(SentBy([&] { view->onClickSpin(); }), (std::vector<int32_t> {}));
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.wheelgame.nobalance | common_tanhao" }));
    // A refused spin sends nothing and leaves the wheel still; the offer to buy chips is put off
    // through a delayed call, so it is looked for as a pending invoke.
    EXPECT_TRUE(view->IsInvoking("delayShowBuyBalance"));
    EXPECT_FALSE(view->wheelPanel.Get()->isSpin());

    // Exactly 100 chips are enough, and 99 were one too few.
    view->initData(Info(100, 100));
    // The world's prize is on no slice of this wheel: its state is asked too.
    EXPECT_EQ(SentBy([&] { view->onClickSpin(); }), (std::vector<int32_t> { 13196, 13195 }));
    EXPECT_FALSE(Enabled(view->spinBtn));
}

TEST_F(WheelGameDialogTest, TheJackpotsChangeShowsFromTheSecondStateAndCountsByThousands)
{
    auto view = Open(Info(5000, 0));
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->lblJackpotChanged)) << "a change from no jackpot shows nothing";
    EXPECT_EQ(Text(view->lblJackpotValue), "5,000");
    struct Case {
        int32_t to;
        const char* label;
        float seconds;
    };
    int32_t from = 5000;
    // The steps chain, since each change is measured from the state before it: 5000 to 4000 is
    // -1000 and counts for 1 second, 4000 to 4999 is +999 and takes 0.2, and 4999 to 9999 is +5000
    // and takes 2 seconds, not 5. Reordering the cases changes the labels and times.
    for (const auto& c : std::vector<Case> { { 4000, "-1000", 1 }, { 4999, "+999", 0.2f }, { 9999, "+5000", 2 } }) {
        SCOPED_TRACE(c.to);
        view->initData(Info(c.to, 0));
        EXPECT_EQ(Text(view->lblJackpotChanged), c.label);
        EXPECT_TRUE(Shown(view->lblJackpotChanged));
        EXPECT_EQ(view->lblJackpotChanged.Get()->GetColor(), c.to < from ? ColorConstants::COST_RED_COLOR_TINT : ColorConstants::COST_GREEN_COLOR_TINT);
        EXPECT_FLOAT_EQ(view->jackpotTweenNumber.Get()->duration, c.seconds);
        // The count must be over before the next case, both to read the final value here and to
        // start the next change from a settled label.
        Advance(2.5, 0.02);
        EXPECT_EQ(Text(view->lblJackpotValue), ExtraMethods::FormatWithComma(c.to));
        from = c.to;
    }
}

TEST_F(WheelGameDialogTest, AWinStopsOnItsSliceAndAnUnmatchedOneIsNoSlice)
{
    auto view = Open(Info(100, 500));
    ASSERT_TRUE(view);
    ZRServer::PlayWheelGameVO reply;
    struct Case {
        std::vector<int32_t> poker;
        int32_t jackpot, index;
    };
    // Item 4003 with count 3 is slice 3, not slice 7, which holds 1. A jackpot win finds slice 1
    // although its amount of 7000 differs from the slice's 0. Count 9 is on no slice, 4002 with
    // count 4 is slice 6 rather than 2, and an empty prize also gives -1 instead of failing.
    for (const auto& c : std::vector<Case> { { { 1, 4003, 3 }, 0, 3 }, { { -1, 0, 7000 }, 1, 1 }, { { 1, 4003, 9 }, 0, -1 }, { { 1, 4002, 4 }, 0, 6 }, { {}, 0, -1 } }) {
        reply.poker = c.poker;
        reply.is_jackpot = c.jackpot;
        EXPECT_EQ(view->WinningIndex(reply), c.index);
    }
    // A spin: the reply slows the wheel onto the slice and keeps the result.
    reply.poker = { 1, 4004, 1 };
    reply.is_jackpot = 0;
    reply.chip_balance = 400;
    // The reply is handed to the handler directly, without a click. Its prize, item 4004 once, is
    // on slice 4, so the state needn't be asked again.
    view->OnSpinReply(reply);
    EXPECT_TRUE(view->wheelPanel.Get()->isSpin());
    EXPECT_EQ(view->result.index, 4);
    // A chip item used meanwhile is in the state shown after the spin.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ChipBalanceNotification>(ChipBalanceNotification::UPDATE_CHIP_BALANCE, 900));
    EXPECT_EQ(Text(view->lblCurrBalance), "900");
    // Eight seconds outlast the spin. The further second leaves time for what the dialog does
    // after the stop; the kept balance must then be the 900 from the notification, not the reply's
    // 400.
    Advance(8, 0.05);
    EXPECT_FALSE(view->wheelPanel.Get()->isSpin());
    Advance(1, 0.05);
    EXPECT_EQ(view->infoVO->chip_balance, 900);
    EXPECT_TRUE(Enabled(view->spinBtn));
}

TEST_F(WheelGameDialogTest, AnUnmatchedWinAsksTheWheelsStateAndStopsOnThePrizeThereOrShowsItWithoutAFlight)
{
    // The server's wheel holds the prize on slice 5; then a state without it.
    auto held = Eight();
    // Slice 5 normally holds five of item 4001. The reply's wheel has nine there, which the wheel
    // on show lacks, so the prize is unmatched at first.
    held[5] = { 1, 4001, 9 };
    struct Case {
        const char* name;
        std::string state;
        int32_t index;
        bool obtain;
    };
    // Both cases get the same spin reply, so the different index and the obtain window follow from
    // the asked state alone. The two states differ just in the count on slice 5: 9 matches the
    // prize, 5 doesn't.
    const Case cases[] = {
        { "the state has its slice", R"({"chip_balance":400,"player_pokers":[[1,4001,2],[-1,0,0],[1,4002,1],[1,4003,3],[1,4004,1],[1,4001,9],[1,4002,4],[1,4003,1]]})", 5, false },
        { "the state has none", R"({"chip_balance":400,"player_pokers":[[1,4001,2],[-1,0,0],[1,4002,1],[1,4003,3],[1,4004,1],[1,4001,5],[1,4002,4],[1,4003,1]]})", -1, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = Open(Info(100, 500));
        ASSERT_TRUE(view);
        server.SetReply(13195, c.state);
        ZRServer::PlayWheelGameVO reply;
        reply.poker = { 1, 4001, 9 };
        reply.chip_balance = 400;
        reply.player_pokers = held;
        // The journal is emptied before the reply, so a show line found later belongs to this
        // case.
        journal->lines.clear();
        EXPECT_EQ(SentBy([&] { view->OnSpinReply(reply); }), (std::vector<int32_t> { 13195 }));
        EXPECT_TRUE(view->wheelPanel.Get()->isSpin()) << "turning on while the state is asked";
        // By now the state has been answered, so the flag is down again while the wheel is still
        // turning; the index must be settled before it stops.
        EXPECT_FALSE(view->result.asking);
        EXPECT_EQ(view->result.index, c.index);
        EXPECT_EQ(view->infoVO->player_pokers[5][2], c.obtain ? 5 : 9) << "the server's slices shown";
        Advance(8, 0.05);
        ASSERT_FALSE(view->wheelPanel.Get()->isSpin());
        const bool shown = std::find(journal->lines.begin(), journal->lines.end(), "show obtain_dialog obtain_content transformwindow") != journal->lines.end();
        EXPECT_EQ(shown, c.obtain);
        if (c.obtain) {
            // The cast yields null when the last window was shown with another kind of argument,
            // so the assertion covers both the type and the pointer.
            const auto* obtain = std::any_cast<ObtainViewPtr>(&journal->lastShown);
            ASSERT_TRUE(obtain && *obtain);
            ASSERT_EQ((*obtain)->items.size(), 1u);
            EXPECT_EQ((*obtain)->items[0]->id(), 4001);
            EXPECT_EQ((*obtain)->items[0]->count, 9);
        }
        Advance(1, 0.05);
        EXPECT_TRUE(Enabled(view->spinBtn));
        // The next case opens the same window id, so this one is closed and given two frames to
        // go.
        frame->CloseAllOpenWindows();
        app.StepFrames(2);
    }
}

TEST_F(WheelGameDialogTest, AnUnmatchedWinWhoseStateFailsStopsOnSliceZeroAndShowsThePrize)
{
    auto view = Open(Info(100, 500));
    ASSERT_TRUE(view);
    // The error is set after Open, so the dialog's first state still arrives and just the question
    // asked by the unmatched win fails.
    server.SetError(13195, 1, "busy");
    ZRServer::PlayWheelGameVO reply;
    reply.poker = { 1, 4001, 9 };
    reply.player_pokers = Eight();
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { view->OnSpinReply(reply); }), (std::vector<int32_t> { 13195 }));
    // A failed answer must lower the flag too. The prize is still owed to the player, so the
    // obtain window shows item 4001 although no slice holds it.
    EXPECT_FALSE(view->result.asking);
    Advance(8, 0.05);
    ASSERT_FALSE(view->wheelPanel.Get()->isSpin());
    const auto* obtain = std::any_cast<ObtainViewPtr>(&journal->lastShown);
    ASSERT_TRUE(obtain && *obtain);
    EXPECT_EQ((*obtain)->items.at(0)->id(), 4001);
    Advance(1, 0.05);
    EXPECT_TRUE(Enabled(view->spinBtn));
}

TEST_F(WheelGameDialogTest, AFailedSpinStopsOnSliceZeroAndGivesTheButtonsBack)
{
    auto view = Open(Info(100, 500));
    ASSERT_TRUE(view);
    server.SetReply(13196, "garbage");
    // With no reply there is no result to keep, yet the wheel has to come to rest, because the
    // buttons are given back after the stop.
    view->OnSpinFailed();
    EXPECT_TRUE(view->wheelPanel.Get()->isSpin());
    EXPECT_FALSE(view->result.info);
    Advance(8, 0.05);
    EXPECT_FALSE(view->wheelPanel.Get()->isSpin());
    EXPECT_TRUE(Enabled(view->spinBtn));
    EXPECT_TRUE(Enabled(view->btnRefresh));
}

TEST_F(WheelGameDialogTest, TwoJackpotSlicesShowTheDoubleMarkAndOnlyToast)
{
    auto slices = Eight();
    // Together with slice 1 this makes two jackpots. The slice counts as a jackpot in the widgets
    // as well: its jackpot picture shows and its reward item hides.
    slices[4] = { -1, 0, 0 };
    auto view = Open(Info(100, 0, slices));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isTwoJackpots());
    EXPECT_TRUE(Shown(view->go2ndJackpotDouble));
    EXPECT_FALSE(Shown(view->go2ndJackpotSingle));
    EXPECT_FALSE(Shown(view->lbl2ndJackpotCount));
    Toasts();
    // With the second jackpot already on the wheel a tap answers with a toast and opens no alert.
    view->onClickSlice();
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.wheelgame.jackpot.doubled | common_tanhao" }));
    EXPECT_FALSE(Alert());
    EXPECT_TRUE(Shown(view->jackpots[4]));
    EXPECT_FALSE(Shown(view->rewardListItems[4]));
}

TEST_F(WheelGameDialogTest, TheFreeSpinShowsOnceItsTimeHasCome)
{
    auto view = Open(Info(100, 0, Eight(), 0, 1767000060));
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->freeBtn));
    EXPECT_TRUE(Shown(view->spinBtn));
    // The due second itself counts as come: 60 seconds after the start, not 61. The 1.1 seconds
    // let the invoked updateFreeNextTime run, and it must no longer be scheduled once the free
    // button shows.
    Settings::SetServerTime(1767000060);
    Advance(1.1, 0.05);
    EXPECT_TRUE(Shown(view->freeBtn));
    EXPECT_FALSE(Shown(view->spinBtn));
    EXPECT_FALSE(view->IsInvoking("updateFreeNextTime"));
}

TEST_F(WheelGameDialogTest, AShortSliceListHidesTheSlicesPastItAndCountsAsChanged)
{
    auto view = Open(Info(100, 0));
    ASSERT_TRUE(view);
    EXPECT_TRUE(Shown(view->rewardListItems[7]));
    EXPECT_EQ(Text(view->rewardListItems[5].Get()->lblNumber), "5");
    EXPECT_FALSE(Shown(view->rewardListItems[2].Get()->lblNumber)) << "a count of one shows no number";
    // These are the first three slices of Eight unchanged, so the length alone makes the lists
    // differ.
    const Slices three { { 1, 4001, 2 }, { -1, 0, 0 }, { 1, 4002, 1 } };
    EXPECT_TRUE(view->isRewardsChanged(Info(100, 0, three)));
    view->initData(Info(100, 0, three));
    Advance(1, 0.05);
    // The bound is the number of widgets, not of slices, so what the longer list left on slices 3
    // and up is checked as gone.
    for (size_t i = 3; i < view->jackpots.size(); ++i) {
        EXPECT_FALSE(Shown(view->jackpots[i])) << i;
        EXPECT_FALSE(Shown(view->rewardListItems[i])) << i;
    }
    EXPECT_FALSE(view->isRewardsChanged(Info(100, 0, three)));
}

TEST_F(WheelGameDialogTest, TheWinnersLineRunsLeftAndWrapsToTheRight)
{
    auto vo = Info(100, 0);
    vo.jackpot_players = { { 1, "Lucky", 500 } };
    auto view = Open(vo);
    ASSERT_TRUE(view);
    auto label = view->lblHorseRaceLamp.Get();
    ASSERT_FALSE(label->Text().empty());
    const float clip = view->panelHorseRaceLamp.Get()->BaseClipRegion().z;
    // Puts the line's right edge 2 units inside the left clip edge, so the next step carries it
    // out. With a clip 400 wide and a label of 100 it stands at -248, then wraps to 250, where its
    // left edge meets the right clip edge, and moves on by LAMP_STEP from there.
    label->Object()->SetLocalPosition({ -clip / 2 - static_cast<float>(label->Width() / 2) + 2, 0, 0 });
    app.Step();
    EXPECT_FLOAT_EQ(label->Object()->LocalPosition().x, clip / 2 + static_cast<float>(label->Width() / 2));
    app.Step();
    EXPECT_FLOAT_EQ(label->Object()->LocalPosition().x, clip / 2 + static_cast<float>(label->Width() / 2) - WheelGame::LAMP_STEP);
}

TEST_F(WheelGameDialogTest, TheWinnersLinePrintsTheirNamesAsTyped)
{
    auto vo = Info(100, 0);
    auto view = Open(vo);
    ASSERT_TRUE(view);
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        // The same dialog takes each name in turn, so a name must also fully replace the one
        // before it.
        vo.jackpot_players = { { 1, typed, 500 } };
        view->initData(vo);
        app.Step();
        EXPECT_TRUE(testsupport::PrintsAsTyped(*view->lblHorseRaceLamp.Get(), typed)) << view->lblHorseRaceLamp.Get()->Text();
    }
}

TEST_F(WheelGameDialogTest, RepliesAfterTheDialogClosedAreDropped)
{
    auto view = Open(Info(100, 500));
    ASSERT_TRUE(view);
    server.ClearReceived();
    view->onClickSpin();
    view->onClickRefresh();
    // Both requests are out before the window closes, and the objects are destroyed before Settle,
    // so the answers find no dialog. The local pointer still holds the component, so a late reply
    // could reach a living C++ object whose scene object is gone.
    frame->CloseAllOpenWindows();
    DestroyObjects();
    app.Step();
    Settle();
    Advance(1, 0.05);
    // A handled spin reply would have asked the state as well, as the first test shows, so the
    // absence of 13195 before the marker proves the reply was dropped.
    EXPECT_EQ(Sent(), (std::vector<int32_t> { 13196, 13198, MARKER }));
}

}

namespace {

TEST_F(WheelGameDialogTest, AJackpotWinOpensTheObtainDialogWithTheAmountWon)
{
    auto view = Open(Info(100, 500));
    ASSERT_TRUE(view);
    ZRServer::PlayWheelGameVO reply;
    reply.player_jackpot = 50;
    reply.chip_balance = 400;
    reply.player_pokers = Eight();
    reply.poker = { -1, 0, 7000 };
    reply.is_jackpot = 1;
    view->OnSpinReply(reply);
    EXPECT_EQ(view->result.index, 1);
    // Emptied after the reply, so the first line noted is what the wheel's stop shows.
    journal->lines.clear();
    Advance(8, 0.05);
    ASSERT_FALSE(view->wheelPanel.Get()->isSpin());
    EXPECT_EQ(journal->lines.at(0), "show obtain_dialog obtain_content transformwindow");
    const auto* obtain = std::any_cast<ObtainViewPtr>(&journal->lastShown);
    ASSERT_TRUE(obtain && *obtain);
    ASSERT_EQ((*obtain)->items.size(), 1u);
    // The prize row carries item id 0, so the dialog puts in the jackpot's own id and takes the
    // count from the row's third number.
    EXPECT_EQ((*obtain)->items[0]->id(), ItemProxy::ID_JACKPOT);
    EXPECT_EQ((*obtain)->items[0]->count, 7000);
    EXPECT_EQ((*obtain)->title, "wheelgame.jackpot");
    Advance(1, 0.05);
    EXPECT_EQ(view->infoVO->chip_balance, 400) << "the state after the spin";
}

TEST_F(WheelGameDialogTest, ARefreshTurnsTheSlicesOverThenShowsTheNewSet)
{
    auto view = Open(Info(100, 0));
    ASSERT_TRUE(view);
    // Slice 1 is the jackpot in Eight, so its picture is on before the refresh.
    auto marker = view->jackpots[1].Get()->GetComponent<engine::UISprite>();
    view->onClickRefresh();
    Settle();
    app.Step();
    EXPECT_FALSE(marker->Enabled()) << "the shown jackpot's picture is off while the slices turn";
    // The reply is in, but the old state with 0 chips stays until the slices have turned; the new
    // set must not appear early.
    EXPECT_EQ(view->infoVO->chip_balance, 0);
    Advance(0.9, 0.05);
    EXPECT_TRUE(marker->Enabled());
    EXPECT_EQ(view->infoVO->chip_balance, 18) << "the world's refreshed wheel";
}

}
