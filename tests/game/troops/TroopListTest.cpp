// The training screen on a real frame: the rows of the family, the default count and what
// it costs, the count controls, the row in training and the requests of the two buttons.
#include "core/constants/ColorConstants.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/city/WorkerCircle.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/troops/TroopAdvanceListItem.h"
#include "game/troops/TroopInfo.h"
#include "game/troops/TroopInfoPage.h"
#include "game/troops/TroopList.h"
#include "game/troops/TroopListItem.h"
#include "game/troops/TroopListMediator.h"
#include "tests/game/troops/TroopDialogFixture.h"
#include <map>

namespace trooptest {
namespace {

// The type that can be trained at once and carries every cost that the price and count checks work
// with.
constexpr int32_t FOOT = 1001;
// Needs barracks 10 while Start builds them at level 5, so its row is shown but cannot be trained.
constexpr int32_t LOCKED = 1002;
constexpr int32_t BARRACKS = static_cast<int32_t>(BuildingConstants::BARRACKS);

// Ten tiers of the barracks family: 1001 costs food 10, wood 20, stone 30, ore 40 and two
// stones a troop, 1002 needs barracks 10.
std::vector<Unit> Family()
{
    std::vector<Unit> units { { .id = FOOT, .level = 1, .time = 10, .food = 10, .wood = 20, .stone = 30, .ore = 40, .stones = 2 },
        { .id = LOCKED, .level = 2, .time = 10, .food = 1, .reqBuilding = BARRACKS, .reqLevel = 10 } };
    // Fills up tiers 3 to 10 as ids 1003 to 1010. The index in the family is therefore the tier
    // less one, which the row numbers in the tests rely on.
    for (int32_t level = 3; level <= 10; ++level)
        units.push_back({ .id = 1000 + level, .level = level, .time = 60 });
    return units;
}

class TroopListTest : public TroopDialogTest {
public:
    void SetUp() override
    {
        TroopDialogTest::SetUp();
        Start(Family());
    }
    // Tables of the units, the barracks at level 5, one troop of each type and an idle job.
    void Start(const std::vector<Unit>& units, int32_t volume = 100, int32_t stonePrice = 0)
    {
        Tables(units, volume, stonePrice);
        Standing(10, BuildingConstants::BARRACKS, 5, 3);
        // Every unit given gets one troop, so the city holds a record for each type whose row a
        // test expects to see.
        ZR::IdCounts counts;
        for (const auto& u : units)
            counts[std::to_string(u.id)] = 1;
        city->SeedTroops(counts);
        // Type 0 and the last argument false make the job idle. Its id 5101 is the jw_id that the
        // training request must carry.
        TrainJob(5101, WorkerType::BARRACKS, 0, 0, false);
        // 1000 stones pay for 500 of the foot troops at two each, well above the default volume of
        // 100, so stones do not limit the count unless a test lowers them.
        items->SeedPlayerItems({ { "40404", 1000 } });
        journal->lines.clear();
    }
    // The optype picks the half of the family on show: tiers 1 to 8 in the normal list, 9 and 10
    // in the advanced one.
    std::shared_ptr<TroopList> OpenList(int32_t optype = TroopList::NORMAL_LIST)
    {
        Open(WindowID::TRAIN_TROOPS, ContentID::TROOP_LIST, std::any(std::map<std::string, int32_t> { { "type_id", BARRACKS }, { "optype", optype } }));
        return Current<TroopList>(WindowID::TRAIN_TROOPS);
    }
    // Opens the normal list and picks the row of a type directly, without the flip that a tap on
    // the row plays. A type that is not in the list leaves the default row selected, and a window
    // that did not open gives null.
    std::shared_ptr<TroopList> Select(int32_t typeId)
    {
        auto view = OpenList();
        if (!view)
            return nullptr;
        for (size_t i = 0; i < view->troopList.size(); ++i)
            if (view->troopList[i]->type_id == typeId)
                view->OnTroopTrainClick(static_cast<int32_t>(i));
        return view;
    }
    static std::string RowTypes(const TroopList& view)
    {
        std::string text;
        for (const auto& t : view.troopList)
            text += (text.empty() ? "" : " ") + std::to_string(t->type_id);
        return text;
    }
    // A label that is gone counts as not red, so an expectation of false does not prove that the
    // label exists.
    static bool Red(const engine::Weak<engine::UILabel>& label) { return label.Get() && label.Get()->GetColor() == ColorConstants::COST_RED_COLOR_TINT; }
};

TEST_F(TroopListTest, TheNormalListShowsTiersUpToEightAndTheAdvancedListTheRest)
{
    auto normal = OpenList(TroopList::NORMAL_LIST);
    ASSERT_TRUE(normal);
    EXPECT_EQ(RowTypes(*normal), "1001 1002 1003 1004 1005 1006 1007 1008");
    EXPECT_EQ(Title(WindowID::TRAIN_TROOPS), "building.barracks.name");
    EXPECT_EQ(Text(normal->labelbusy), "common.busy");
    ASSERT_EQ(normal->items.size(), 8u);
    EXPECT_EQ(Text(normal->items[0]->lblName), "troops.1001.name");
    EXPECT_EQ(Text(normal->items[0]->lblCount), "1");
    EXPECT_EQ(Text(normal->items[1]->lblLevel), "II");
    auto grid = normal->troopGroup.Get();
    EXPECT_EQ(grid->MaxPerLine, 4);
    EXPECT_FLOAT_EQ(grid->CellWidth, 225);
    // The last trainable row is the default one.
    EXPECT_EQ(normal->currentSelectIndex, 7);
    EXPECT_TRUE(normal->items[7]->toggle.Get()->Value());
    EXPECT_FALSE(normal->items[0]->toggle.Get()->Value());

    // Both lists use the same window, so the first is hidden and a frame is stepped before the
    // second opens.
    ZRFrameManager::Instance()->Hide(std::string(WindowID::TRAIN_TROOPS));
    app.Step();
    auto advanced = OpenList(TroopList::ADVANCED_LIST);
    ASSERT_TRUE(advanced);
    EXPECT_EQ(RowTypes(*advanced), "1009 1010");
    EXPECT_EQ(advanced->troopGroup.Get()->MaxPerLine, 2);
    EXPECT_FLOAT_EQ(advanced->troopGroup.Get()->CellHeight, 370);
}

TEST_F(TroopListTest, ALockedTypeShowsItsBuildingRequirementInPlaceOfTheControls)
{
    auto view = Select(LOCKED);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->troopList[1]->CanTrain);
    // The echoing text service returns the key followed by its arguments, which makes the building
    // and the level visible in the tip.
    EXPECT_EQ(view->troopList[1]->TrainTip, "train.buildingreuire build=building.barracks.name level=10");
    EXPECT_FALSE(Shown(view->trainGroup));
    EXPECT_TRUE(Shown(view->tip));
    EXPECT_EQ(Text(view->lblTip), view->troopList[1]->TrainTip);
    // Going back to a trainable row has to swap the panels again, so the tip of the locked row
    // must not stay behind.
    view->OnTroopTrainClick(0);
    EXPECT_TRUE(Shown(view->trainGroup));
    EXPECT_FALSE(Shown(view->tip));
}

TEST_F(TroopListTest, APlayerWhoAffordsNoneGetsOneWithRedLabelsAndTheFirstShortResourceIsToldInOrder)
{
    struct Case {
        const char* name;
        int64_t food, wood, stone, ore;
        const char* note;
    };
    // Each note is the code of the resource told to the player. With everything short it is 100,
    // while food, stone and ore alone give 101, 102 and 103, so food is not the first to be told
    // although it comes first in the costs.
    const Case cases[] = {
        { "nothing", 0, 0, 0, 0, "res_quick_get 100" },
        { "only food short", 0, 100000, 100000, 100000, "res_quick_get 101" },
        { "only stone short", 100000, 100000, 0, 100000, "res_quick_get 102" },
        { "only ore short", 100000, 100000, 100000, 0, "res_quick_get 103" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resources(c.food, c.wood, c.stone, c.ore);
        auto view = Select(FOOT);
        ASSERT_TRUE(view);
        // Zero affordable troops still become a count of 1, so that the labels show the price of
        // one and the shortage can be seen.
        EXPECT_EQ(view->currentCount, 1);
        EXPECT_EQ(view->trainNum, 1);
        EXPECT_EQ(Red(view->lblFood), c.food == 0);
        EXPECT_EQ(Red(view->lblWood), c.wood == 0);
        EXPECT_EQ(Red(view->lblOre), c.ore == 0);
        // Notes from opening the window or from the case before would otherwise be compared along
        // with the one Train sends.
        notes->lines.clear();
        EXPECT_EQ(SentBy([&] { view->Train(); }), std::vector<int32_t> {});
        EXPECT_EQ(Toasts(), std::vector<std::string> { "toast toaster.notenough.resource | common_tanhao" });
        EXPECT_EQ(notes->lines, std::vector<std::string> { c.note });
        ZRFrameManager::Instance()->Hide(std::string(WindowID::TRAIN_TROOPS));
        app.Step();
    }
}

TEST_F(TroopListTest, TheDefaultCountIsWhatTheStocksAndStonesPayForWithinTheJobsVolume)
{
    struct Case {
        const char* name;
        int64_t food;
        int32_t stones;
        int32_t count;
    };
    // The count is the smallest of what each stock pays for and the volume, but at least 1. A
    // troop costs 10 food and two stones: 375 food pay for 37, 13 stones for 6. With plenty of
    // both, the volume of 100 decides, as 100000 ore would still pay for 2500.
    const Case cases[] = {
        { "the volume", 100000, 1000, 100 },
        { "food for 37", 375, 1000, 37 },
        { "stones for 6", 100000, 13, 6 },
        { "no stones", 100000, 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resources(c.food, 100000, 100000, 100000);
        items->SeedPlayerItems({ { "40404", c.stones } });
        auto view = Select(FOOT);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->currentCount, c.count);
        EXPECT_EQ(view->needFood, 10 * c.count);
        EXPECT_EQ(view->needItem, 2 * c.count);
        EXPECT_EQ(view->txtTroopNum.Get()->Value(), std::to_string(c.count));
        // The slider spreads the counts 1 to 100 over 0 to 1, so 37 sits at 36 / 99 and a count of
        // 1 at the left end.
        EXPECT_FLOAT_EQ(view->slider.Get()->Value(), static_cast<float>(c.count - 1) / 99.f);
        EXPECT_EQ(Text(view->lblItemCost), "/" + std::to_string(2 * c.count));
        ZRFrameManager::Instance()->Hide(std::string(WindowID::TRAIN_TROOPS));
        app.Step();
    }
}

TEST_F(TroopListTest, TheCountInputSliderAndButtonsStayWithinOneAndTheVolume)
{
    auto view = Select(FOOT);
    ASSERT_TRUE(view);
    struct Case {
        const char* name;
        std::function<void(TroopList&)> step;
        int32_t count;
    };
    // Sets the text and submits it, since the count is settled on submit. The lambda keeps the
    // bare pointer, which is fine for the literals used here but not for a temporary string.
    auto type = [](const char* text) {
        return [text](TroopList& v) {
            v.txtTroopNum.Get()->SetValue(text);
            v.txtTroopNum.Get()->Submit();
        };
    };
    // The cases run in order on one view and build on each other: "plus" makes 43 from the 42
    // before it, and "minus at 1" needs the slider at 0 first. Slider 0.5 means 1 + 0.5 * 99 =
    // 50.5 and ends as 50. A number above the volume drops to 100, but one too large for 32 bits
    // counts as unreadable and gives 1.
    const Case cases[] = {
        { "abc", type("abc"), 1 },
        { "empty", type(""), 1 },
        { "100000", type("100000"), 100 },
        { "too large for 32 bits", type("99999999999"), 1 },
        { "42", type("42"), 42 },
        { "plus", [](TroopList& v) { v.OnAdd(); }, 43 },
        { "slider 0.5", [](TroopList& v) { v.slider.Get()->SetValue(0.5f); }, 50 },
        { "slider 0", [](TroopList& v) { v.slider.Get()->SetValue(0.f); }, 1 },
        { "minus at 1", [](TroopList& v) { v.OnSub(); }, 1 },
        { "slider 0.001", [](TroopList& v) { v.slider.Get()->SetValue(0.001f); }, 1 },
        { "plus at the volume", [](TroopList& v) { v.slider.Get()->SetValue(1.f); v.OnAdd(); }, 100 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.step(*view);
        EXPECT_EQ(view->currentCount, c.count);
        EXPECT_EQ(view->trainNum, c.count);
        // The input must be rewritten with the settled count, so a text such as "abc" does not
        // stay on screen.
        EXPECT_EQ(view->txtTroopNum.Get()->Value(), std::to_string(c.count));
    }
    // A submit moves the slider to the count it settled on.
    type("51")(*view);
    EXPECT_FLOAT_EQ(view->slider.Get()->Value(), 50.f / 99.f);
    // The plus button changes the count and leaves the slider where the submit put it, at 50 / 99.
    view->OnAdd();
    EXPECT_FLOAT_EQ(view->slider.Get()->Value(), 50.f / 99.f);
}

TEST_F(TroopListTest, AVolumeOfOneKeepsTheSliderAtZeroAndTheCountAtOne)
{
    // With a volume of 1 the slider's range, volume less one, is zero. Dividing by it would give
    // no usable number, so the slider has to be held at 0.
    Start(Family(), 1);
    auto view = Select(FOOT);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->MaxTrainNum(), 1);
    EXPECT_EQ(view->currentCount, 1);
    EXPECT_FLOAT_EQ(view->slider.Get()->Value(), 0.f);
    view->txtTroopNum.Get()->SetValue("7");
    view->txtTroopNum.Get()->Submit();
    EXPECT_EQ(view->currentCount, 1);
    EXPECT_FLOAT_EQ(view->slider.Get()->Value(), 0.f);
}

TEST_F(TroopListTest, TheInstantPriceAddsTheShortfallsTheTimeAndTheMissingStones)
{
    struct Case {
        const char* name;
        int32_t time;
        int32_t stones;
        int32_t price;
        // Gold for one unit of each kind, by name; a kind that is not listed costs nothing in that
        // case.
        std::map<std::string, float> perUnit;
        int32_t gold;
    };
    // Time is not priced in proportion: ten times the seconds cost 1845 against 266, less than
    // seven times as much. A fraction is rounded up, so 100 food at 0.003 make 0.3 and cost 1
    // gold. Three missing stones at 7 each add 21.
    const Case cases[] = {
        { "360 s", 360, 0, 0, { { "Time", 1.f } }, 266 },
        { "3600 s", 3600, 0, 0, { { "Time", 1.f } }, 1845 },
        { "0.3 gold of food", 0, 0, 0, { { "Food", 0.003f } }, 1 },
        { "nothing", 0, 0, 0, { { "Time", 1.f } }, 0 },
        { "three missing stones at 7", 0, 3, 7, {}, 21 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes over the kinds already in the price table and sets the unlisted ones to 0, so no
        // price leaks from the case before. A kind the table does not hold is not added, and
        // naming it in a case would have no effect.
        for (auto& [kind, value] : prices->perUnit)
            value = c.perUnit.count(kind) ? c.perUnit.at(kind) : 0.f;
        // A volume of 1 keeps the count at one troop, so the expected gold is the price of a
        // single unit.
        Start({ { .id = FOOT, .level = 1, .time = c.time, .food = 100, .stones = c.stones } }, 1, c.price);
        Resources(0, 0, 0, 0);
        // Comes after Start, which puts 1000 stones in the bag; before it, the zero would be lost
        // and no stones would be missing.
        items->SeedPlayerItems({ { "40404", 0 } });
        auto view = Select(FOOT);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->instantTrainGold, c.gold);
        EXPECT_EQ(Text(view->lblTrainGold), ExtraMethods::FormatWithComma(c.gold));
        EXPECT_EQ(Shown(view->txtItem), c.stones > 0);
        ZRFrameManager::Instance()->Hide(std::string(WindowID::TRAIN_TROOPS));
        app.Step();
    }
}

TEST_F(TroopListTest, TrainingSendsTheFamilysJobAndShortStonesGoThroughTheQuickShop)
{
    auto view = Select(FOOT);
    ASSERT_TRUE(view);
    view->txtTroopNum.Get()->SetValue("10");
    view->txtTroopNum.Get()->Submit();
    // The stocks cover ten troops, so the order goes out at once with an empty resource block and
    // buy_and_use 0.
    EXPECT_EQ(SentBy([&] { view->Train(); }), std::vector<int32_t> { 13021 });
    EXPECT_EQ(Body(13021), R"({"jw_id":5101,"troop_type":1001,"troop_count":10,"resource":{"food":0,"wood":0,"stone":0,"ore":0,"gold":0,)"
                           R"("item_id":0,"item_count":0,"item_id2":0,"item_count2":0},"buy_and_use":0})");

    Start(Family());
    // Ten troops need 20 stones and 5 are left, which is what turns the order into a purchase.
    items->SeedPlayerItems({ { "40404", 5 } });
    view = Select(FOOT);
    ASSERT_TRUE(view);
    view->txtTroopNum.Get()->SetValue("10");
    view->txtTroopNum.Get()->Submit();
    EXPECT_FALSE(view->isItemEnough);
    EXPECT_EQ(SentBy([&] { view->Train(); }), std::vector<int32_t> {});
    auto shop = Shop();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->busyWorker);
    // The shop is given the full need for ten troops, 10 * 10 food and so on up to 10 * 40 ore,
    // and not the part that is missing.
    EXPECT_EQ(shop->needFood, 100);
    EXPECT_EQ(shop->needWood, 200);
    EXPECT_EQ(shop->needStone, 300);
    EXPECT_EQ(shop->needOre, 400);
    EXPECT_EQ(shop->itemId, STONE_ITEM);
    // The whole need of 20 again; the request below carries 15, the 20 less the 5 in the bag.
    EXPECT_EQ(shop->itemCount, 20);
    EXPECT_EQ(shop->itemId2, 0);
    ASSERT_TRUE(shop->callback);
    // Plays the shop's confirmation at a price of 30 gold. That price goes into the order as its
    // gold, and buy_and_use becomes 1.
    EXPECT_EQ(SentBy([&] { shop->callback(*shop, 30); }), std::vector<int32_t> { 13021 });
    EXPECT_EQ(Body(13021), R"({"jw_id":5101,"troop_type":1001,"troop_count":10,"resource":{"food":0,"wood":0,"stone":0,"ore":0,"gold":30,)"
                           R"("item_id":40404,"item_count":15,"item_id2":0,"item_count2":0},"buy_and_use":1})");
    // Gold short of the price: the purchase view instead.
    EXPECT_EQ(SentBy([&] { shop->callback(*shop, 999999); }), std::vector<int32_t> {});
}

TEST_F(TroopListTest, DuringTheTutorialTheScreenClosesOnceTheTroopsAreOrdered)
{
    // Step 5 stands for a running tutorial and 100 for a player who is past it. The order is sent
    // in both cases; what differs is whether the window stays open.
    for (int32_t step : { 5, 100 }) {
        SCOPED_TRACE(step);
        player->playerVO->fte_step = step;
        auto view = Select(FOOT);
        ASSERT_TRUE(view);
        EXPECT_EQ(SentBy([&] { view->Train(); }), std::vector<int32_t> { 13021 });
        EXPECT_EQ(IsOpen(WindowID::TRAIN_TROOPS), step == 100);
        // At step 5 the window has closed already, at 100 it has not; hiding it either way gives
        // the next round a fresh start.
        ZRFrameManager::Instance()->Hide(std::string(WindowID::TRAIN_TROOPS));
        app.Step();
    }
}

TEST_F(TroopListTest, TrainingNowSendsTheInstantPrice)
{
    // Prices time as in the table of instant prices: 36 troops at 10 s take 360 s and so cost the
    // same 266 gold.
    prices->perUnit["Time"] = 1.f;
    auto view = Select(FOOT);
    ASSERT_TRUE(view);
    view->txtTroopNum.Get()->SetValue("36");
    view->txtTroopNum.Get()->Submit();
    EXPECT_EQ(view->instantTrainGold, 266);
    EXPECT_EQ(SentBy([&] { view->TrainNow(); }), std::vector<int32_t> { 13022 });
    EXPECT_EQ(Body(13022), R"({"troop_type":1001,"troop_count":36,"gems":266})");
}

TEST_F(TroopListTest, WithoutTheFamilysJobRecordNothingIsSentAndTheJobTypeIsLogged)
{
    // The view opens without a job record too, so the lack of one shows when training is ordered
    // and not before.
    city->City.workers.clear();
    auto view = Select(FOOT);
    ASSERT_TRUE(view);
    // Started after the window is open, so the one message counted comes from Train.
    LogCapture log;
    EXPECT_EQ(SentBy([&] { view->Train(); }), std::vector<int32_t> {});
    EXPECT_EQ(log.Count("TroopListMediator: the city holds no training job of type 41"), 1);
}

TEST_F(TroopListTest, ARunningJobDisablesTrainingButNotTrainingNowUntilItGoesIdle)
{
    // Type 1005 is the fifth of the family, so both the index in the family and the row in the
    // normal list are 4.
    TrainJob(5101, WorkerType::BARRACKS, 1005, 10);
    auto view = Select(FOOT);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->isTraningIndex, 4);
    EXPECT_EQ(view->TrainingRow(), 4);
    // The selected row is 1001, not the one in training. Its controls stay visible, with the
    // queue's button off and the instant one still on, because training now does not need the
    // queue.
    EXPECT_FALSE(view->btnTrain.Get()->IsEnabled());
    EXPECT_TRUE(view->btnTrainNow.Get()->IsEnabled());
    EXPECT_TRUE(Shown(view->labelbusy));
    EXPECT_TRUE(Shown(view->items[4]->workerCircle));
    EXPECT_FALSE(Shown(view->items[3]->workerCircle));
    EXPECT_EQ(SentBy([&] { view->TrainNow(); }), std::vector<int32_t> { 13022 });

    // The row in training shows the job's bar instead of the controls.
    view->OnTroopTrainClick(4);
    EXPECT_FALSE(Shown(view->trainGroup));
    ASSERT_TRUE(view->workerBar.Get());
    EXPECT_TRUE(Shown(view->workerContent));
    // Compares pointers: the bar has to follow the city's own job record, not a copy that would
    // miss later changes.
    EXPECT_EQ(view->workerBar.Get()->worker, city->City.FindWorker(5101, WorkerType::BARRACKS));
    EXPECT_TRUE(view->workerBar.Get()->isAutoClose);

    // Collected: the refresh frees the queue (the bar closes the window once its time passes).
    TrainJob(5101, WorkerType::BARRACKS, 0, 0, false);
    DefaultNotication::Send(DefaultNotication::UPDATE_TROOPS);
    EXPECT_EQ(view->isTraningIndex, -1);
    EXPECT_EQ(view->TrainingRow(), -1);
    EXPECT_TRUE(Shown(view->trainGroup));
    EXPECT_FALSE(Shown(view->workerContent));
    // Picks a trainable row, to see that the button which was off during the job is usable again.
    view->OnTroopTrainClick(0);
    ASSERT_TRUE(view->btnTrain.Get());
    EXPECT_TRUE(view->btnTrain.Get()->IsEnabled());
    EXPECT_FALSE(Shown(view->labelbusy));
}

TEST_F(TroopListTest, TheRowInTrainingIsTheRowOfTheJobsTypeInEitherList)
{
    // index is the place in the whole family and row the place in the list on show, -1 when the
    // type in training belongs to the other list.
    struct Case {
        const char* name;
        std::vector<Unit> units;
        int32_t optype;
        int32_t trained;
        int32_t index;
        int32_t row;
    };
    // The city keeps its records by id: tiers 9, 3, 1, 10.
    std::vector<Unit> shuffled { { .id = 2001, .level = 9 }, { .id = 2002, .level = 3 }, { .id = 2003, .level = 1 }, { .id = 2004, .level = 10 } };
    const Case cases[] = {
        { "tier 9 in the advanced list", Family(), TroopList::ADVANCED_LIST, 1009, 8, 0 },
        { "tier 9 in the normal list", Family(), TroopList::NORMAL_LIST, 1009, 8, -1 },
        { "tier 1 out of tier order", shuffled, TroopList::NORMAL_LIST, 2003, 2, 1 },
        { "tier 10 out of tier order", shuffled, TroopList::ADVANCED_LIST, 2004, 3, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.units);
        // Must follow Start, which would set the job back to idle.
        TrainJob(5101, WorkerType::BARRACKS, c.trained, 10);
        auto view = OpenList(c.optype);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->isTraningIndex, c.index);
        EXPECT_EQ(view->TrainingRow(), c.row);
        for (size_t i = 0; i < view->items.size(); ++i)
            EXPECT_EQ(Shown(view->items[i]->workerCircle), static_cast<int32_t>(i) == c.row) << i;
        // A row in training takes the place of the default row when the list opens. With -1 there
        // is no such row and the ordinary default applies.
        if (c.row >= 0) {
            EXPECT_EQ(view->currentSelectIndex, c.row);
        }
        // With the job in the other list, the button may be hidden or disabled, but it must not be
        // visible and enabled at once, as the family's queue is still busy.
        EXPECT_FALSE(view->btnTrain.Get()->IsEnabled() && c.row < 0 && view->trainGroup.Get()->ActiveSelf());
        ZRFrameManager::Instance()->Hide(std::string(WindowID::TRAIN_TROOPS));
        app.Step();
    }
}

TEST_F(TroopListTest, TappingAnotherRowFlipsThePanelAndShowsTheRowAtTheTurn)
{
    auto view = OpenList();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->currentSelectIndex, 7);
    // A tap, unlike the direct choice in Select, plays the flip. The new row is held in
    // preSelectIndex while the panel still shows 1008.
    view->OnClickTroopItem(0);
    EXPECT_TRUE(view->isTweenRotationPlay);
    EXPECT_EQ(view->preSelectIndex, 0);
    EXPECT_EQ(view->currentTroopVO->type_id, 1008);
    // A second tap during the flip only changes the selection.
    view->OnClickTroopItem(2);
    EXPECT_EQ(view->preSelectIndex, 2);
    // The flip has two halves of FLIP_SECONDS each, with 0.1 s added to be past the end. The panel
    // changes at the turn and takes the selection of that moment, so it shows row 2 and skips row
    // 0.
    Advance(TroopTemplates::FLIP_SECONDS + 0.1);
    EXPECT_EQ(view->currentTroopVO->type_id, 1003);
    EXPECT_TRUE(view->isTweenRotationPlay);
    // The second half turns the panel back; the flag must drop at its end, or later taps would be
    // taken for taps during a flip.
    Advance(TroopTemplates::FLIP_SECONDS + 0.1);
    EXPECT_FALSE(view->isTweenRotationPlay);
    EXPECT_TRUE(view->items[2]->toggle.Get()->Value());
}

TEST_F(TroopListTest, AdvancedRowsSlideTheirStatisticsOutInPlace)
{
    auto view = OpenList(TroopList::ADVANCED_LIST);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->items.size(), 2u);
    // The list keeps its rows under the common item type, so the cast also proves that the
    // advanced list builds its own kind of row.
    auto row = std::dynamic_pointer_cast<TroopAdvanceListItem>(view->items[1]);
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->page.Get()->lblHp), "common.hp");
    auto background = row->icon.Get()->ObjectPtr()->Find("sprite")->GetComponent<engine::UISprite>();
    EXPECT_EQ(background->SpriteName(), "common_troopbg");
    // Row 1 is the odd one of the two and so the one that must carry the tint.
    EXPECT_EQ(background->GetColor(), TroopAdvanceListItem::ODD_ROW_TINT);
    row->OnInfo();
    EXPECT_TRUE(row->isOpen);
    // The button is off while the statistics slide, so a second tap cannot reverse them halfway;
    // it comes back once the slide has ended.
    EXPECT_FALSE(row->btnInfo.Get()->IsEnabled());
    Advance(1);
    EXPECT_TRUE(row->btnInfo.Get()->IsEnabled());
    row->OnInfo();
    EXPECT_FALSE(row->isOpen);
}

TEST_F(TroopListTest, ARowsInformationOpensTheTroopInformationOnTheFamilyAtItsIndex)
{
    auto view = OpenList();
    ASSERT_TRUE(view);
    // Row 3 is type 1004. The information replaces the list in the same window, and the step after
    // this lets the change take place.
    view->items[3]->OnInfo();
    app.Step();
    auto info = Current<TroopInfo>(WindowID::TRAIN_TROOPS);
    ASSERT_TRUE(info);
    // The rows of the normal list are handed over, eight and not the ten of the family, so the
    // row's index fits the list the information gets.
    EXPECT_EQ(info->troops.size(), 8u);
    EXPECT_EQ(info->currentIndex, 3);
    EXPECT_EQ(Title(WindowID::TRAIN_TROOPS), "troops.1004.name");
}

}
}
