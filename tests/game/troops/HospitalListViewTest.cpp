// The healing screen on a real frame: the two selections, the cells' count editing, the
// totals and their gold, the two heal requests and the running job's list.
#include "core/reward/GoldPrice.h"
#include "engine/ui/UIGrid.h"
#include "tests/game/ItemBuffs.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/city/MoveSlotNotication.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/city/WorkerNotication.h"
#include "game/troops/HospitalItem.h"
#include "game/troops/HospitalListView.h"
#include "tests/game/troops/TroopDialogFixture.h"

namespace trooptest {
namespace {

// The three tiers from highest to lowest: levels 3, 2 and 1. The tests also spell these ids as
// text keys such as "1001", so both forms have to change together.
constexpr int32_t FIRST = 1001;
constexpr int32_t SECOND = 1002;
constexpr int32_t THIRD = 1003;

// Records slot move requests as text, so a test can compare the whole list and notice an extra
// one.
class Moves final : public ZR::MVC::Mediator {
public:
    Moves() : Mediator("HospitalMoves") { }
    std::vector<std::string> lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { MoveSlotNotication::MOVE_SLOT, [this](const ZR::MVC::NotificationPtr& n) {
            // A notification of another class under the same name is recorded as "?" and so fails
            // the comparison.
            auto m = std::dynamic_pointer_cast<MoveSlotNotication>(n);
            // std::to_string writes six decimals, 0.300000, and the first three characters make
            // "0.3".
            lines.push_back("MOVE_SLOT " + (m ? std::to_string(m->slot) + " in " + std::to_string(m->time).substr(0, 3) : "?"));
        } } };
    }
};

// Start seeds a hospital with an idle job, OpenView shows the dialog on a real frame, and Chosen
// and Cell read the resulting selection. Start has to come before OpenView.
class HospitalListViewTest : public TroopDialogTest {
public:
    // Three tiers, healed for 5 food and 12 seconds a troop; the second also for a stone.
    void Start(int32_t capacity, const ZR::IdCounts& wounded, int32_t stoneHeal = 0)
    {
        Tables({ { .id = FIRST, .level = 3, .healTime = 12, .healFood = 5 }, { .id = SECOND, .level = 2, .healTime = 12, .healFood = 5, .healStones = stoneHeal },
                   { .id = THIRD, .level = 1, .healTime = 12, .healFood = 5 } },
            100, 0, capacity);
        Standing(20, BuildingConstants::HOSPITAL, 1, 7);
        city->SeedTroops({ { "1001", 1 }, { "1002", 1 }, { "1003", 1 } });
        // The hospital's job record, made idle by status 0. Its id 5201 is what a heal request
        // must carry as jw_id.
        auto job = Job(5201, WorkerType::HOSPITAL, 0, {});
        job.status = 0;
        city->SeedWorker(job, false);
        hospital->SeedHospital(wounded);
        ZR::MVC::Facade::Instance().RegisterMediator(moves);
        // Drops what the seeding wrote, so that a test's own lines begin from an empty journal.
        journal->lines.clear();
    }
    std::shared_ptr<HospitalListView> OpenView()
    {
        Open(WindowID::HOSPITALLISTVIEW_DIALOG, ContentID::HOSPITALLISTVIEW_CONTENT, {});
        // The dialog gets one frame to build its list before its view is looked up.
        app.Step();
        return Current<HospitalListView>(WindowID::HOSPITALLISTVIEW_DIALOG);
    }
    void Close()
    {
        ZRFrameManager::Instance()->Hide(std::string(WindowID::HOSPITALLISTVIEW_DIALOG));
        app.Step();
    }
    // One entry per record in list order, as type:chosen/held. "1001:10/60" means 10 of 60 are to
    // be healed, and a type left out of the list is missing from the text.
    static std::string Chosen(const HospitalListView& view)
    {
        std::string text;
        for (const auto& t : view.dataList) {
            // The screen's records are wounded-troop records only.
            auto w = std::static_pointer_cast<ZRClient::HospitalTroopVO>(t);
            text += (text.empty() ? "" : " ") + (w ? std::to_string(w->type_id()) + ":" + std::to_string(w->cure_count) + "/" + std::to_string(w->hold_count) : "?");
        }
        return text;
    }
    // Cells without a record are skipped, and null means that the type has no cell. Callers that
    // go on to use the cell rely on its type being in the list.
    std::shared_ptr<HospitalItem> Cell(const HospitalListView& view, int32_t type) const
    {
        for (const auto& cell : view.ObjectPtr()->GetComponentsInChildren<HospitalItem>())
            if (cell->troopVo && cell->troopVo->type_id() == type)
                return cell;
        return nullptr;
    }

    std::shared_ptr<Moves> moves { std::make_shared<Moves>() };
};

TEST_F(HospitalListViewTest, WithNoWoundedTheListIsEmptyAndCostsNothing)
{
    Start(100, {});
    auto view = OpenView();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::HOSPITALLISTVIEW_DIALOG), "building.hospital.name");
    EXPECT_TRUE(Shown(view->emptyWarning));
    EXPECT_EQ(Text(view->lblEmptyWarning), "dialog.empty.hospital");
    EXPECT_EQ(Text(view->lbWoundedText), "common.wounded:");
    EXPECT_EQ(Text(view->lbWoundedValue), "0/100");
    // The four costs are added so that one check covers them; the gold shown for instant healing
    // is checked separately.
    EXPECT_EQ(view->costFood + view->costItem + view->costGold + view->costTime, 0);
    EXPECT_EQ(Text(view->valueInstandHeal), "0");
}

// In affordable mode 50 food at 5 a troop heals 10 of the first type, and the others stay listed
// with 0. In capacity mode 100 places are filled from the top, 60 and then 40, and the third type
// leaves the list. The whole sequence runs twice because a new opening must begin in affordable
// mode again.
TEST_F(HospitalListViewTest, EachOpeningStartsAffordableAndTheButtonSwitchesToTheCapacityAndBack)
{
    Start(100, { { "1001", 60 }, { "1002", 60 }, { "1003", 30 } });
    Resources(50, 0, 0, 0);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto view = OpenView();
        ASSERT_TRUE(view);
        EXPECT_FALSE(view->isCheckRes);
        EXPECT_EQ(Chosen(*view), "1001:10/60 1002:0/60 1003:0/30");
        EXPECT_EQ(view->costFood, 50);
        // All wounded, 60 + 60 + 30, against the capacity; the first number may exceed the second.
        EXPECT_EQ(Text(view->lbWoundedValue), "150/100");
        view->SelectAllTroops();
        EXPECT_TRUE(view->isCheckRes);
        EXPECT_EQ(Chosen(*view), "1001:60/60 1002:40/60");
        EXPECT_EQ(view->selectedWounded, 100);
        view->SelectAllTroops();
        EXPECT_EQ(Chosen(*view), "1001:10/60 1002:0/60 1003:0/30");
        Close();
    }
}

TEST_F(HospitalListViewTest, ACellsCountFollowsItsInputButtonsAndSlider)
{
    Start(1000, { { "1001", 40 } });
    auto view = OpenView();
    ASSERT_TRUE(view);
    auto cell = Cell(*view, FIRST);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->ObjectPtr()->Name(), "1001");
    EXPECT_EQ(Text(cell->lbCureCount), "/40");
    EXPECT_EQ(Text(cell->lblLevel), "III");
    // One edit and what it must leave behind. The cases share a cell, so each starts from the
    // count the previous one left and their order matters.
    struct Case {
        const char* name;
        std::function<void(HospitalItem&)> step;
        int32_t cure;
        // An ignored entry stays as typed.
        const char* input { nullptr };
    };
    // Sets the text and submits it, since the tests count an entry as made only with the submit.
    auto type = [](const char* text) {
        return [text](HospitalItem& c) {
            c.countInput.Get()->SetValue(text);
            c.countInput.Get()->Submit();
        };
    };
    // A typed 0 is kept, but -5 becomes 1, and 99999 is cut to the 40 held. An empty or
    // non-numeric entry leaves the count at 40. The slider is a share of the held troops: 0.25 x
    // 40 = 10, and 0.2625 x 40, about 10.5, also gives 10.
    const Case cases[] = {
        { "0", type("0"), 0 },
        { "minus at 0", [](HospitalItem& c) { c.onClickSub(); }, 0 },
        { "-5", type("-5"), 1 },
        { "99999", type("99999"), 40 },
        { "plus at the hold", [](HospitalItem& c) { c.onClickAdd(); }, 40 },
        { "empty", type(""), 40, "" },
        { "not a number", type("many"), 40, "many" },
        { "slider 0.25", [](HospitalItem& c) { c.sliderTroopCountSelect.Get()->SetValue(0.25f); }, 10 },
        { "slider to a half", [](HospitalItem& c) { c.sliderTroopCountSelect.Get()->SetValue(0.2625f); }, 10 },
        { "minus", [](HospitalItem& c) { c.onClickSub(); }, 9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.step(*cell);
        EXPECT_EQ(cell->troopVo->cure_count, c.cure);
        EXPECT_EQ(cell->countInput.Get()->Value(), c.input ? c.input : std::to_string(c.cure));
        // With a single wounded type, the view's total must equal this cell's count after every
        // edit.
        EXPECT_EQ(view->selectedWounded, c.cure);
        EXPECT_EQ(view->costFood, 5 * c.cure);
    }
}

TEST_F(HospitalListViewTest, TheGoldPriceRoundsUpSmallSumsAndPricesTheTimeRounded)
{
    Start(1000, { { "1001", 2 } });
    Resources(0, 0, 0, 0);
    // One troop's 5 food then cost 5 x 0.04 = 0.2 gold, less than the smallest whole price.
    prices->perUnit["Food"] = 0.04f;
    auto view = OpenView();
    ASSERT_TRUE(view);
    // Affordable mode with no food: nothing chosen, nothing to pay.
    EXPECT_EQ(view->costGold, 0);
    // The buttons are not bound by the stocks: with no food the count still goes from 0 to 1, and
    // the missing food is what gets priced.
    Cell(*view, FIRST)->onClickAdd();
    EXPECT_EQ(view->costFood, 5);
    EXPECT_EQ(view->costTime, 12);
    EXPECT_EQ(view->costGold, 1) << "0.2 gold";
    EXPECT_EQ(Text(view->valueHeal), "00:00:12");
}

// The same 100.6 s are used in two ways: the view shows 100, as 00:01:40, while the gold is worked
// out for 101.
TEST_F(HospitalListViewTest, AShortenedHealingTimeShowsItsFloorAndIsPricedRounded)
{
    // Seeds its own table because Start's 12 s per troop would not give a suitable fraction.
    Tables({ { .id = FIRST, .level = 1, .healTime = 503 } }, 100, 0, 1000);
    Standing(20, BuildingConstants::HOSPITAL, 1, 7);
    city->SeedTroops({ { "1001", 1 } });
    auto job = Job(5201, WorkerType::HOSPITAL, 0, {});
    job.status = 0;
    city->SeedWorker(job, false);
    hospital->SeedHospital({ { "1001", 1 } });
    // Healing 400 % faster: 503 s become 100.6 s.
    gds->SetGDSText(GDS::GDS_buffs, "ID,TYPE,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE\n41,4,4010050,400,0,0\n");
    // The buff ends an hour from the current server time, so it is in force when the view works
    // out its costs.
    gametest::AddItemBuff(*buffs, *properties, 41, Settings::ServerTime() + 3600);
    prices->perUnit["Time"] = 1.f;
    auto view = OpenView();
    ASSERT_TRUE(view);
    // The figures below are for a single troop, so a different selection has to stop the test
    // here.
    ASSERT_EQ(view->selectedWounded, 1);
    EXPECT_EQ(view->costTime, 100);
    EXPECT_EQ(Text(view->valueHeal), "00:01:40");
    EXPECT_EQ(view->costGold, Utils::floorToInt(Utils::res2Gold("Time", 101)));
    // Makes sure the check above can tell the two apart: if 100 s and 101 s cost the same whole
    // gold, it would pass for either.
    EXPECT_NE(Utils::floorToInt(Utils::res2Gold("Time", 101)), Utils::floorToInt(Utils::res2Gold("Time", 100)));
}

// Only the second type needs stones, 2 a troop, so 5 of them cost 10. Taking that type out of the
// choice must also remove the entry and lay out the grid again.
TEST_F(HospitalListViewTest, TheStoneEntryShowsOnlyWhenTheChoiceCostsStones)
{
    Start(1000, { { "1001", 5 }, { "1002", 5 } }, 2);
    items->SeedPlayerItems({ { "40404", 3 } });
    auto view = OpenView();
    ASSERT_TRUE(view);
    // Capacity mode ignores the stocks, so all 5 of the second type are chosen although 3 stones
    // would pay for just one.
    view->SelectAllTroops();
    EXPECT_EQ(view->costItem, 10);
    EXPECT_TRUE(Shown(view->txtItem));
    EXPECT_EQ(Text(view->lbItem), "3");
    EXPECT_EQ(Text(view->lbItemCost), "/10");
    // Three columns of 153 or two of 230 fill nearly the same width, 459 and 460, so the column
    // count and the cell width have to change together.
    EXPECT_EQ(view->costGrid.Get()->MaxPerLine, 3);
    EXPECT_FLOAT_EQ(view->costGrid.Get()->CellWidth, 153);
    Cell(*view, SECOND)->countInput.Get()->SetValue("0");
    Cell(*view, SECOND)->countInput.Get()->Submit();
    EXPECT_EQ(view->costItem, 0);
    EXPECT_FALSE(Shown(view->txtItem));
    EXPECT_EQ(view->costGrid.Get()->MaxPerLine, 2);
    EXPECT_FLOAT_EQ(view->costGrid.Get()->CellWidth, 230);
}

// The first half has enough in stock and sends the request straight away with an empty resource
// part. The second half lacks food, so the shop comes first and its callback sends the request.
TEST_F(HospitalListViewTest, HealingSendsTheChoiceOnTheHospitalJobOrBuysTheShortfallFirst)
{
    Start(1000, { { "1001", 5 } });
    auto view = OpenView();
    ASSERT_TRUE(view);
    EXPECT_EQ(SentBy([&] { view->Heal(); }), std::vector<int32_t> { 13071 });
    EXPECT_EQ(Body(13071), R"({"jw_id":5201,"cure_troops":{"1001":5},"resource":{"food":0,"wood":0,"stone":0,"ore":0,"gold":0,)"
                           R"("item_id":0,"item_count":0,"item_id2":0,"item_count2":0},"buy_and_use":0})");

    Start(1000, { { "1001", 5 } });
    view = OpenView();
    ASSERT_TRUE(view);
    view->SelectAllTroops();
    // The food is cut after the selection, so the 5 troops stay chosen while 10 food no longer
    // cover their 25.
    Resources(10, 0, 0, 0);
    EXPECT_EQ(SentBy([&] { view->Heal(); }), std::vector<int32_t> {});
    auto shop = Shop();
    ASSERT_TRUE(shop);
    // The shop is given the full need of 25, not the missing 15.
    EXPECT_EQ(shop->needFood, 25);
    EXPECT_EQ(shop->itemId, STONE_ITEM);
    EXPECT_EQ(shop->itemCount, 0);
    // The callback's 3 is the gold, which returns in the request's "gold" field. The request's
    // food is the shortfall, 25 - 10 = 15.
    EXPECT_EQ(SentBy([&] { shop->callback(*shop, 3); }), std::vector<int32_t> { 13071 });
    EXPECT_EQ(Body(13071), R"({"jw_id":5201,"cure_troops":{"1001":5},"resource":{"food":15,"wood":0,"stone":0,"ore":0,"gold":3,)"
                           R"("item_id":40404,"item_count":0,"item_id2":0,"item_count2":0},"buy_and_use":0})");
}

// Two reasons to send nothing: an empty choice, which alerts the player, and a city without a
// hospital job, which is logged.
TEST_F(HospitalListViewTest, NothingChosenAsksForATroopAndNoHospitalJobSendsNothing)
{
    Start(1000, { { "1001", 5 } });
    Resources(0, 0, 0, 0);
    auto view = OpenView();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->selectedWounded, 0);
    // Both buttons must refuse in the same way, so they run through the same checks by member
    // pointer.
    for (auto action : { &HospitalListView::Heal, &HospitalListView::InstantHeal }) {
        EXPECT_EQ(SentBy([&] { ((*view).*action)(); }), std::vector<int32_t> {});
        auto alert = Alert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->desc, "alert.notice.not.select.troop");
        EXPECT_EQ(alert->title, "common.notice");
        // Closes the alert, so the second round finds its own and not the one left from the first.
        Answer(true);
    }
    Resources(1000, 0, 0, 0);
    city->City.workers.clear();
    // Two switches, to capacity and back to affordable, make the view choose again with the new
    // 1000 food, which covers all 5.
    view->SelectAllTroops();
    view->SelectAllTroops();
    ASSERT_EQ(view->selectedWounded, 5);
    LogCapture log;
    EXPECT_EQ(SentBy([&] { view->Heal(); }), std::vector<int32_t> {});
    EXPECT_EQ(log.Count("HospitalListViewMediator: the city holds no job record of type 50"), 1);
}

// At a price for time, 5 troops at 12 s make 60 s. The request carries the price the view shows
// and the troops, but no job id.
TEST_F(HospitalListViewTest, HealingNowSendsTheGoldPrice)
{
    Start(1000, { { "1001", 5 } });
    prices->perUnit["Time"] = 1.f;
    auto view = OpenView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->costTime, 60);
    const int32_t gems = view->costGold;
    // Without a price above 0 the body check below would say little about which amount is sent.
    EXPECT_GT(gems, 0);
    EXPECT_EQ(SentBy([&] { view->InstantHeal(); }), std::vector<int32_t> { 13074 });
    EXPECT_EQ(Body(13074), R"({"gems":)" + std::to_string(gems) + R"(,"cure_troops":{"1001":5}})");
}

// The job's 20 troops are added to the 5 still wounded, so the first type reads 20/25, while the
// type outside the job shows 0/4. The end is announced by hand, without stepping through the job's
// 600 s.
TEST_F(HospitalListViewTest, WhileTheJobRunsItsTroopsShowDisabledAndItsEndClosesTheDialog)
{
    Start(1000, { { "1001", 5 }, { "1003", 4 } });
    const int32_t now = Settings::ServerTime();
    // Unlike in Start, the status is not reset to 0 here; together with the end time ahead this
    // makes it the running job.
    auto job = Job(5201, WorkerType::HOSPITAL, now + 600, { { "troop_list", boost::json::object { { "1001", 20 } } } });
    job.start_time = now;
    city->SeedWorker(job, false);
    auto view = OpenView();
    ASSERT_TRUE(view);
    EXPECT_EQ(Chosen(*view), "1001:20/25 1003:0/4");
    EXPECT_TRUE(Shown(view->workerGroup));
    EXPECT_FALSE(Shown(view->hospitalTroopOpGroup));
    EXPECT_FALSE(view->selectButton.Get()->IsEnabled());
    auto cell = Cell(*view, FIRST);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(Shown(cell->disableMask));
    EXPECT_EQ(Text(view->troopHealingDesc), "common.troops_currently_healing");
    EXPECT_FALSE(view->workerBar.Get()->isAutoClose);

    ZR::MVC::Facade::Instance().SendNotification(
        std::make_shared<WorkerNotication>(WorkerNotication::WORKER_REACH_ENDTIME, city->City.FindWorker(5201, WorkerType::HOSPITAL)));
    // The dialog gets a frame to close before it is looked for.
    app.Step();
    EXPECT_FALSE(IsOpen(WindowID::HOSPITALLISTVIEW_DIALOG));
    EXPECT_EQ(moves->lines, std::vector<std::string> { "MOVE_SLOT 7 in 0.3" });
}

}
}
