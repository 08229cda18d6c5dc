// The crafting dialog on a real frame against the devserver: the chances of the worked
// examples and their edges, prices, the forge's busy state, the job notifications, the
// material popup, the lower piece and the two craft requests.
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITexture.h"
#include "game/city/WorkerNotication.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/equip/EquipCraftChances.h"
#include "game/equip/EquipCraftingMaterial.h"
#include "game/equip/EquipDetailItem.h"
#include "game/equip/SpecialEquipTimer.h"
#include "tests/game/equip/CraftDialogFixture.h"
#include <boost/json.hpp>

namespace crafttest {
namespace {

using Lines = std::vector<std::string>;

// The helpers seed a piece, choose it as the lower piece and read the popup through the model and
// notifications, so these tests need no other dialog.
class EquipCraftingViewTest : public CraftDialogTest {
public:
    // A held piece of an equipment id, with gems when asked.
    std::shared_ptr<ZRClient::EquipVO> Own(int64_t id, int32_t equipId, int32_t gem = 0)
    {
        // The proxy takes the equipment id before the piece's own id, the reverse of this helper.
        // The gem goes into the first hole, and 0 leaves it empty.
        equip->SeedPlayerEquip(equipId, id, { 1, 0, 0, 0 }, { gem, 0, 0, 0 }, 1, 0, 0);
        return equip->getPlayerEquipVO(id);
    }
    void Choose(const std::shared_ptr<ZRClient::EquipVO>& piece)
    {
        // This notification carries the chosen piece, so no select dialog has to be open. The step
        // after it gives the view a frame before a test reads it.
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<EquipNotication>(EquipNotication::SELECT_PLAYER_EQUIP, piece));
        app.Step();
    }
    std::vector<std::shared_ptr<EquipCraftingMaterial>> Cells(const EquipCraftingView& view)
    {
        // Only active children that are material cells count, so the result is what the popup
        // shows now, in the grid's order.
        std::vector<std::shared_ptr<EquipCraftingMaterial>> cells;
        for (const auto& child : view.selectGrid.Get()->ObjectPtr()->Children())
            if (auto cell = child->GetComponent<EquipCraftingMaterial>(); cell && child->ActiveSelf())
                cells.push_back(cell);
        return cells;
    }
};

TEST_F(EquipCraftingViewTest, ChancesFollowTheWorkedExamplesAndTheirEdges)
{
    // A held pair is material id and count, where 53 is type 5 at quality 3, and the six texts run
    // from quality 1 to 6. In the first example the lowest quality present is 2 and its text is
    // what the others leave: 100 - 62.5 - 16.7 = 20.8. A row that lacks a material or its lower
    // piece shows "0%" six times.
    struct Case {
        const char* name;
        int32_t equipClass;
        std::vector<std::pair<int32_t, int32_t>> held;
        bool lowerPiece;
        Lines chances;
    } cases[] = {
        { "the first example", 30, { { 52, 5 }, { 53, 3 }, { 63, 2 }, { 54, 1 } }, false, { "0%", "20.8%", "62.5%", "16.7%", "0%", "0%" } },
        { "the second example, with a lower piece", 31, { { 71, 2 }, { 81, 2 }, { 92, 1 }, { 73, 1 } }, true,
            { "13.8%", "24.1%", "62.1%", "0%", "0%", "0%" } },
        { "its lower piece not chosen", 31, { { 71, 2 }, { 81, 2 }, { 92, 1 }, { 73, 1 } }, false, { "0%", "0%", "0%", "0%", "0%", "0%" } },
        { "one quality takes all", 32, { { 52, 1 } }, false, { "0%", "100.0%", "0%", "0%", "0%", "0%" } },
        { "a quality nothing has in between", 33, { { 52, 2 }, { 54, 1 } }, false, { "0%", "26.7%", "20%", "53.3%", "0%", "0%" } },
        { "no weight row: the lowest takes the rest", 34, { { 81, 1 }, { 52, 1 } }, false, { "100.0%", "0%", "0%", "0%", "0%", "0%" } },
        { "a slot short", 30, { { 52, 4 }, { 53, 3 }, { 63, 2 }, { 54, 1 } }, false, { "0%", "0%", "0%", "0%", "0%", "0%" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        items->getAllPlayerItems();
        // The rows share one player, and these ids cover the materials of all rows. A 54 left from
        // an earlier row would be taken for a slot before the single 52 of the row where one
        // quality takes all.
        for (const int32_t id : { 52, 53, 54, 63, 71, 73, 81, 92 })
            items->removePlayerItem(id);
        // Held before the dialog opens, because opening fills the slots from the held materials.
        Hold(c.held);
        auto view = OpenCrafting(c.equipClass);
        ASSERT_TRUE(view);
        if (c.lowerPiece)
            Choose(Own(9003, 1003));
        EXPECT_EQ(Text(view->lblChancesValue[0]), "equipment.chances.title");
        EXPECT_EQ(Chances(*view), c.chances);
        Close(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    }
}

TEST(EquipCraftChances, DecimalTextsKeepSevenDigitsRoundOnePlaceAwayFromZeroAndTheLowestIsNeverNegative)
{
    // A value that is already whole drops its decimal, as 20 does, while one that becomes whole by
    // rounding keeps it: 99.96 gives "100.0" and 1e-9 gives "0.0". 0.05 lies on the half and goes
    // up to 0.1.
    struct Case {
        float value;
        const char* text;
    } cases[] = { { 62.5f, "62.5" }, { 20.0f, "20" }, { 16.666666f, "16.7" }, { 0.05f, "0.1" }, { 24.13793f, "24.1" }, { 99.96f, "100.0" },
        { 1e-9f, "0.0" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at a value none of the texts parses to, so a call that left the number unwritten
        // would fail below.
        float rounded = -1;
        EXPECT_EQ(EquipCraftChances::DecimalText(c.value, &rounded), c.text);
        EXPECT_FLOAT_EQ(rounded, std::strtof(c.text, nullptr));
    }
    // A fraction of B survives: R = 4 puts 5 / 2^2 on the lowest quality.
    const auto four = EquipCraftChances::Compute({ { 5, 1, 1 }, { 5, 4, 1 } }, std::nullopt, {}, [](int32_t, int32_t) { return 10; }, nullptr);
    // W = 1.25 x 10 x 1, 1 x 10 x 1, 1 x 10 x 1, 4 x 1 x 10: 12.5 of 72.5.
    EXPECT_EQ(four[3], "55.2%");
    // The result is indexed by quality minus one. 40 of 72.5 prints 55.2, the two middle qualities
    // take 13.8 each, and 100 - 55.2 - 13.8 - 13.8 leaves 17.2 for quality 1.
    EXPECT_EQ(four[0], "17.2%");
    // 6.3 and 93.8 pass 100 between them: the lowest reads 0, never a negative.
    const std::array<int32_t, 4> weights { 0, 0, 1, 15 };
    // The lookup receives a quality, so entry 0 of the array is only padding. Qualities 2 and 3
    // weigh 1 and 15 of 16, which is 6.25 and 93.75; both halves round up, to 100.1 together, and
    // the remainder of -0.1 is held at zero.
    const auto over = EquipCraftChances::Compute({ { 5, 1, 1 }, { 5, 2, 1 }, { 5, 3, 1 } }, std::nullopt, {},
        [&](int32_t, int32_t q) { return weights[static_cast<size_t>(q)]; }, nullptr);
    // The lowest quality taking part keeps its decimal even at zero, unlike the plain "0%" of a
    // quality that takes no part.
    EXPECT_EQ(over[0], "0.0%");
    EXPECT_EQ(over[1], "6.3%");
    EXPECT_EQ(over[2], "93.8%");
    // Qualities outside 1..6 take no part.
    const auto odd = EquipCraftChances::Compute({ { 5, 0, 3 }, { 5, 9, 3 } }, std::nullopt, {}, [](int32_t, int32_t) { return 10; }, nullptr);
    for (const auto& text : odd)
        EXPECT_EQ(text, "0%");
}

TEST_F(EquipCraftingViewTest, TheInstantPriceIsTheMissingSilverAndTheTimeInGold)
{
    // Class 10 asks 1000 silver. With 500 held, the missing 500 cost 5 gold and the silver label
    // turns red; with exactly 1000 nothing is missing, so the equal case counts as enough.
    struct Case {
        const char* name;
        int32_t equipClass;
        int32_t silver;
        const char* price;
        bool red;
    } cases[] = {
        { "enough silver and no time: free", 35, 50000, "0", false },
        { "500 silver short", 10, 500, "5", true },
        { "just enough", 10, 1000, "0", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->playerVO->silver = c.silver;
        auto view = OpenCrafting(c.equipClass);
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblGoldCost), c.price);
        EXPECT_EQ(view->lblSilverCost.Get()->GetColor() == (engine::Color { 1, 0, 0, 1 }), c.red);
        EXPECT_EQ(Text(view->lblSilver), ExtraMethods::FormatWithComma(c.silver));
        Close(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    }
}

TEST_F(EquipCraftingViewTest, AnotherClassInTheForgeDisablesCraftingButNotTheInstantCraft)
{
    Hold({ { 54, 1 }, { 62, 1 } });
    CraftJob(11);
    auto view = OpenCrafting(10);
    ASSERT_TRUE(view);
    // The status is that of the class on show, so a job of class 11 leaves class 10 ready. That
    // the forge is taken shows in the disabled button and the busy text instead.
    EXPECT_EQ(view->craftStatus, EquipProxy::CRAFT_SATUS_READY);
    EXPECT_TRUE(Shown(view->craftButtons));
    EXPECT_FALSE(view->btnCraft.Get()->IsEnabled());
    EXPECT_TRUE(Shown(view->lblBusy));
    EXPECT_EQ(Text(view->lblBusy), "common.busy");
    EXPECT_TRUE(view->btnInstant.Get()->IsEnabled());
    EXPECT_FALSE(Shown(view->forgeAnimation));

    // Both slots took the highest quality held.
    EXPECT_EQ(Text(view->slots[0].count), "1/1");
    EXPECT_EQ(view->equipMaterialGDSs[0]->MATERIAL_ID, 54);
    EXPECT_EQ(view->equipMaterialGDSs[1]->MATERIAL_ID, 62);
    // Slots the recipe leaves out show their locks.
    EXPECT_TRUE(Shown(view->slots[2].lock));
    EXPECT_TRUE(Shown(view->slots[3].lock));

    const auto sent = SentBy([&] { Tap(view->btnInstant.Get()); });
    EXPECT_EQ(sent, (std::vector<int32_t> { 13623 }));
    const auto body = boost::json::parse(Body(13623)).as_object();
    EXPECT_EQ(body.at("et_id").as_int64(), 10);
    EXPECT_EQ(body.at("p0").as_int64(), 54);
    EXPECT_EQ(body.at("p1").as_int64(), 62);
    // A slot the recipe leaves out is still sent, as material 0.
    EXPECT_EQ(body.at("p2").as_int64(), 0);
    EXPECT_EQ(body.at("gems").as_int64(), 0);
    // The answer's new piece opens in the detail dialog in place of this one.
    app.Step();
    EXPECT_FALSE(IsOpen(WindowID::EQUIP_TYPE_BOARD_DIALOG));
    // The journal was not cleared in this test, so only the latest show is compared.
    const auto shows = Shows();
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows.back(), "show equip_detail_dialog equip_detail_content transformwindow");
}

TEST_F(EquipCraftingViewTest, ThisClassInTheForgeShowsItsJobBarAndTheForgeWithTheJobsMaterials)
{
    // The job brings its own materials: position 0 is a real slot, while position 7 lies past the
    // last one and has nowhere to be drawn.
    CraftJob(10, true, 0, { { { "pos", 0 }, { "m_id", 52 }, { "count", 1 } }, { { "pos", 7 }, { "m_id", 62 }, { "count", 1 } } });
    auto view = OpenCrafting(10);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->craftStatus, EquipProxy::CRAFT_SATUS_CRAFTING);
    EXPECT_TRUE(Shown(view->workerBar));
    EXPECT_FALSE(Shown(view->craftButtons));
    EXPECT_FALSE(Shown(view->timeGroup));
    EXPECT_TRUE(Shown(view->forgeAnimation));
    EXPECT_TRUE(view->equipmentFire.Get()->IsPlaying());
    // The job's material, counted plainly; its slot out of range is left alone.
    EXPECT_EQ(Text(view->slots[0].count), "1");
    EXPECT_EQ(view->equipMaterialGDSs[0]->MATERIAL_ID, 52);
    EXPECT_TRUE(Shown(view->ready));
    EXPECT_TRUE(Shown(view->forgeAnimation.Get()->FindDeep("subequip_fire")));
    EXPECT_TRUE(view->forgeAnimation.Get()->FindDeep("subequip_fire")->GetComponent<engine::ParticleSystem>()->IsPlaying());

    // Its cancel: idle, and crafting is offered again.
    Hold({ { 54, 1 }, { 62, 1 } });
    // The materials are given before the cancel, since the redraw it causes needs them to fill the
    // slots and enable the craft button. The note carries the worker, and that same worker must
    // come out idle.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::WORKER_CANCEL, city->getEquipCraftWorker()));
    app.Step();
    EXPECT_TRUE(city->getEquipCraftWorker()->IsIdle());
    EXPECT_EQ(view->craftStatus, EquipProxy::CRAFT_SATUS_READY);
    EXPECT_FALSE(Shown(view->forgeAnimation));
    EXPECT_TRUE(Shown(view->craftButtons));
    EXPECT_TRUE(view->btnCraft.Get()->IsEnabled());
}

TEST_F(EquipCraftingViewTest, AJobReachingItsEndClosesTheDialogWhateverItCraftsAndGoesToTheBlacksmith)
{
    // The kind of note and the type of the job decide, not its class: an equipment job that
    // reaches its end or finishes closes the dialog, though it crafts class 11 and the dialog
    // shows 10. A cancel of that class or the end of a research job leaves it open. The move needs
    // a blacksmith, so the second row closes without one.
    struct Case {
        const char* name;
        std::string_view note;
        WorkerType type;
        bool blacksmith;
        bool open;
        Lines moves;
    } cases[] = {
        { "another class reaching its end", WorkerNotication::WORKER_REACH_ENDTIME, WorkerType::EQUIPMENT, true, false, { "MOVE_SLOT 9 in 0.5" } },
        { "finished, no blacksmith", WorkerNotication::WORKER_FINISH, WorkerType::EQUIPMENT, false, false, {} },
        { "a job of another type", WorkerNotication::WORKER_REACH_ENDTIME, WorkerType::RESEARCH, true, true, {} },
        { "another class cancelled", WorkerNotication::WORKER_CANCEL, WorkerType::EQUIPMENT, true, true, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        city->City.workers.clear();
        // Loops over a copy, because removing a building changes the list being walked.
        for (const auto& b : std::vector(city->City.buildings))
            if (b->type_id == static_cast<int32_t>(BuildingConstants::BLACKSMITH))
                city->City.RemoveBuilding(b);
        if (c.blacksmith)
            Blacksmith();
        auto job = CraftJob(11);
        job->type = c.type;
        moves->lines.clear();
        auto view = OpenCrafting(10);
        ASSERT_TRUE(view);
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(c.note, job));
        app.Step();
        EXPECT_EQ(IsOpen(WindowID::EQUIP_TYPE_BOARD_DIALOG), c.open);
        EXPECT_EQ(moves->lines, c.moves);
        // The note does not end the job in any of these rows. Even the cancel leaves it busy,
        // unlike a cancel of the class on show, after which the worker is idle.
        EXPECT_EQ(job->isBusy(), true);
        Close(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    }
}

TEST_F(EquipCraftingViewTest, ThePopupPicksAHeldMaterialAndRefusesAShortOne)
{
    Hold({ { 52, 5 }, { 53, 3 }, { 63, 2 }, { 54, 1 }, { 51, 9 } });
    auto view = OpenCrafting(30);
    ASSERT_TRUE(view);
    // Slot 1 asks 3 of type 5: quality 3 was taken.
    Tap(view->slots[1].root.Get());
    app.Step();
    ASSERT_TRUE(Shown(view->selectPopup));
    EXPECT_EQ(view->currSelectMaterialIndex, 1);
    EXPECT_EQ(Text(view->lblSelectTitle), "material.5");
    auto cells = Cells(*view);
    ASSERT_EQ(cells.size(), 4u);
    Lines names, counts;
    for (const auto& cell : cells) {
        // A cell's object is named by its material id. The star marks the selected cell, so one
        // comparison checks both order and mark.
        names.push_back(cell->Object()->Name() + (cell->select.Get()->ActiveSelf() ? "*" : ""));
        counts.push_back(Text(cell->number));
    }
    // Sorted by quality from low to high. 54 is listed although one is too few for a slot asking
    // three, because the tap is what refuses it.
    EXPECT_EQ(names, (Lines { "51", "52", "53*", "54" }));
    EXPECT_EQ(counts, (Lines { "9", "5", "3", "1" }));

    // Short: the slot keeps its material.
    journal->lines.clear();
    Tap(cells[3]->Object()->shared_from_this());
    app.Step();
    EXPECT_EQ(Toasts(), (Lines { "toast equipment.material_not_enough | common_tanhao" }));
    EXPECT_EQ(view->equipMaterialGDSs[1]->MATERIAL_ID, 53);
    // Enough: filled, chances again, the mark moves.
    Tap(cells[0]->Object()->shared_from_this());
    app.Step();
    EXPECT_EQ(view->equipMaterialGDSs[1]->MATERIAL_ID, 51);
    EXPECT_TRUE(cells[0]->select.Get()->ActiveSelf());
    EXPECT_FALSE(cells[2]->select.Get()->ActiveSelf());
    EXPECT_EQ(Chances(*view)[0].back(), '%');
    // Quality 1 now sits in a slot, so the first chance leaves zero; before the pick the lowest
    // quality was 2.
    EXPECT_NE(Chances(*view)[0], "0%");
    // A second tap on a slot closes the popup; a locked slot does nothing.
    Tap(view->slots[1].root.Get());
    app.Step();
    EXPECT_FALSE(Shown(view->selectPopup));
    EXPECT_EQ(view->currSelectMaterialIndex, -1);
    // Picks while no slot is open, so there is nothing to fill and no toast to show.
    view->clickItem(51);
    EXPECT_EQ(Toasts(), Lines {});
}

TEST_F(EquipCraftingViewTest, ALowerPieceWithGemsAsksFirstAndItsCancelSendsNothing)
{
    Hold({ { 71, 2 }, { 81, 2 }, { 92, 1 }, { 73, 1 } });
    auto view = OpenCrafting(31);
    ASSERT_TRUE(view);
    EXPECT_TRUE(Shown(view->subAdd));
    EXPECT_FALSE(Shown(view->ready));
    // The select dialog gets the levels, the class's source and the chosen piece.
    journal->lines.clear();
    Tap(view->subSlot.Get());
    app.Step();
    EXPECT_EQ(Shows(), (Lines { "show equip_select_dialog equip_select_content bigtransformwindow" }));
    // The pointer form of any_cast yields null when another type was handed over, so the assertion
    // can report it where the value form would throw.
    const auto* none = std::any_cast<std::vector<int64_t>>(&journal->lastShown);
    ASSERT_TRUE(none);
    // The last value is the chosen piece, 0 while there is none; after the choice below it is
    // 9003.
    EXPECT_EQ(*none, (std::vector<int64_t> { 5, 0, 0 }));

    Choose(Own(9003, 1003, 50101));
    EXPECT_TRUE(Shown(view->subOwnReady));
    EXPECT_FALSE(Shown(view->subAdd));
    EXPECT_TRUE(Shown(view->ready));
    Tap(view->subSlot.Get());
    app.Step();
    const auto* chosen = std::any_cast<std::vector<int64_t>>(&journal->lastShown);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (std::vector<int64_t> { 5, 0, 9003 }));
    Close(WindowID::EQUIP_SELECT_DIALOG);

    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { Tap(view->btnCraft.Get()); }), std::vector<int32_t> {});
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "redconfirm.warning.break.inlaygem");
    EXPECT_EQ(alert->title, "common.warning");
    EXPECT_EQ(SentBy([&] { Answer(false); }), std::vector<int32_t> {});

    Tap(view->btnCraft.Get());
    EXPECT_EQ(SentBy([&] { Answer(true); }), (std::vector<int32_t> { 13622 }));
    const auto body = boost::json::parse(Body(13622)).as_object();
    EXPECT_EQ(body.at("sub_equip").as_int64(), 9003);
    // 71 and 73 are both of type 7 and sit in slots 0 and 3, so the body has to go by slot, not by
    // type.
    EXPECT_EQ(body.at("p0").as_int64(), 71);
    EXPECT_EQ(body.at("p3").as_int64(), 73);
    EXPECT_FALSE(view->isDoingWork);
}

TEST_F(EquipCraftingViewTest, MoreSourcesOpenByTheClassesOrigin)
{
    // The first two rows open a dialog of their own. The event class has no monster to lead to, so
    // nothing opens and the log line is the only trace.
    struct Case {
        const char* name;
        int32_t equipClass;
        Lines shows;
        bool logged;
    } cases[] = {
        { "normal: the sources dialog", 10, { "show equipmaterialgetview_dialog equipmaterialgetview_content bigtransformwindow" }, false },
        { "store class", 42, { "show itemnavigationdialog item_navigation popbigtabwindow" }, false },
        { "event class without a monster", 46, {}, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = OpenCrafting(c.equipClass);
        ASSERT_TRUE(view);
        // Cleared after the opening, so that the lines of opening the crafting dialog do not
        // count.
        journal->lines.clear();
        log.lines.clear();
        view->OnClickMore();
        app.Step();
        EXPECT_EQ(Shows(), c.shows);
        EXPECT_EQ(log.Count("EquipClassGDS: 46 EQUIP_GROUP error!") > 0, c.logged);
        // The sources dialog opens while the crafting dialog is still there, so all windows are
        // closed before the next row.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(EquipCraftingViewTest, TheBonusTableWritesEachQualitysValueUnderItsPropertyRow)
{
    auto view = OpenCrafting(10);
    ASSERT_TRUE(view);
    // Rows 0 and 1 hold the two bonuses; the pair with id 0 writes nothing.
    auto rowShown = [&](size_t n) { return view->lblBouns[n][0].Get()->Object()->Parent()->ActiveSelf(); };
    EXPECT_TRUE(rowShown(0));
    EXPECT_TRUE(rowShown(1));
    EXPECT_FALSE(rowShown(2));
    // Index 0 of a row is its title and index n the value at quality n, so 1, 3 and 6 check both
    // ends and the middle. The first bonus prints as a plain number, the second as a percentage.
    EXPECT_EQ(Text(view->lblBouns[0][1]), "100.0");
    EXPECT_EQ(Text(view->lblBouns[0][3]), "300.0");
    EXPECT_EQ(Text(view->lblBouns[0][6]), "600.0");
    EXPECT_EQ(Text(view->lblBouns[1][1]), "2.5%");
    EXPECT_EQ(Text(view->lblBouns[1][6]), "15.0%");
    EXPECT_EQ(Text(view->lblName), "common.lv5\nequipment.10");
    // Not time limited: its timer hides, the piece shows.
    EXPECT_FALSE(Shown(view->specialTimer));
    EXPECT_TRUE(Shown(view->equipIcon));
}

TEST(EquipDetailItem, OddRowsShowTheEvenBackground)
{
    auto row = engine::SceneObject::Create("row");
    auto item = row->AddComponent<EquipDetailItem>();
    item->bonusTitle = TemplateParts::Label(row, "t");
    item->bonus = TemplateParts::Label(row, "v");
    item->odd = TemplateParts::Child(row, "odd");
    item->even = TemplateParts::Child(row, "even");
    const EquipBuffText::TextTable texts { { "attack", "5.0" }, { "defence", "2.5%" } };
    item->SetData(texts, 1);
    EXPECT_EQ(item->bonusTitle.Get()->Text(), "defence");
    EXPECT_EQ(item->bonus.Get()->Text(), "2.5%");
    EXPECT_TRUE(item->even.Get()->ActiveSelf());
    EXPECT_FALSE(item->odd.Get()->ActiveSelf());
    // Index 4 is past the two texts: the labels still read the second pair, while the background
    // goes by the index and turns to the odd one.
    item->SetData(texts, 4);
    EXPECT_EQ(item->bonusTitle.Get()->Text(), "defence");
    EXPECT_FALSE(item->even.Get()->ActiveSelf());
    EXPECT_TRUE(item->odd.Get()->ActiveSelf());
    // No fixture owns this object, so the test removes it itself.
    engine::SceneObject::DestroyImmediate(row);
}

}
}
