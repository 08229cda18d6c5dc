// The troop selection: the automatic fill under the capacity and on resource cells, the
// row rules, the presets and the dragon, the cells and rows, and the march with its rally
// announcement, through the page built from its template and the devserver.
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/city/Worker.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "core/constants/ColorConstants.h"
#include "game/march/MarchVO.h"
#include "game/march/MarchWorker.h"
#include "game/march/SelectTroopList.h"
#include "game/march/SelectTroopListItem.h"
#include "game/march/SelectTroopListMediator.h"
#include "tests/game/dragon/DragonFixture.h"
#include "tests/game/march/MarchDialogFixture.h"
#include <boost/json.hpp>
#include "ui/frame/ContentID.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

namespace tilemenutest {
namespace {

using T = MapTypeConstants;
using Mode = SelectTroopList::MarchMode;
// Opens the troop selection on a seeded city and works it as a player would, by typing counts,
// moving sliders and pressing its buttons. Seed sets the drill grounds, which give the capacity,
// the castle, which opens the preset slots, and the troops. Open then builds a new page for a
// march and fetches the mediator behind it. Results are read from the page's selection, its labels
// and the requests that reached the devserver. Seed has to come before Open, because the automatic
// fill is worked out from the city when the page is shown.
constexpr int32_t DRILLGROUNDS = 13, CASTLE = 1;

// The effects text brings commas of its own and so fills eight columns, the first two being the
// effect's id and its value. A text with fewer commas would shift the columns behind it.
std::string LevelRow(int type, int level, const std::string& effects)
{
    return std::to_string(type) + ",t," + std::to_string(level) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0," + effects + ",,,0,0\n";
}

// Drill grounds of 1000, 5000 and 100000 soldiers a march at levels 1 to 3.
const std::string LEVELS = "header\n" + LevelRow(DRILLGROUNDS, 1, "301007,1000,0,0,0,0,0,0") + LevelRow(DRILLGROUNDS, 2, "301007,5000,0,0,0,0,0,0")
    + LevelRow(DRILLGROUNDS, 3, "301007,100000,0,0,0,0,0,0");
// Tier 3 carries 10, tier 2 5, tier 1 1; 103 and 104 fill the seven-type list.
constexpr const char* UNITS = "ID,TYPE,LEVEL,NAME,SPEED,LOAD\n"
                              "101,1,1,u101,10,1\n102,2,1,u102,10,1\n103,3,1,u103,10,1\n104,4,1,u104,10,1\n"
                              "201,1,2,u201,10,5\n202,2,2,u202,10,5\n301,1,3,u301,10,10\n";

using Troops = std::vector<std::pair<std::string, int32_t>>;
// 1500 soldiers in all: more than the 1000 of level 1 drill grounds and fewer than the 5000 of
// level 2. The level passed to Seed therefore decides whether the fill is cut, to 600, 400 and 0,
// or takes everyone.
const Troops THREE { { "301", 600 }, { "201", 600 }, { "101", 300 } };

class SelectTroopListTest : public MarchDialogTest {
protected:
    void SetUp() override
    {
        MarchDialogTest::SetUp();
        gds->SetGDSText(GDS::GDS_building_levels, LEVELS);
        gds->SetGDSText(GDS::GDS_units_levels, UNITS);
    }
    void TearDown() override
    {
        // The language is a static setting that outlives the fixture, and the rally test leaves it
        // at Arabic. Without the reset, later tests would run in that language.
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        MarchDialogTest::TearDown();
    }

    // Replaces the whole city record, so a test that seeds twice carries nothing over from the
    // first time. The coordinates are read out first and put back, because the fresh record would
    // lose the place the march starts from.
    void Seed(int32_t drill, const Troops& troops, int32_t castle = 1)
    {
        const int32_t x = city->City.xCoord, y = city->City.yCoord;
        city->City = ZRClient::CityVO {};
        city->City.xCoord = x;
        city->City.yCoord = y;
        city->SeedBuildings({ Building(11, DRILLGROUNDS, drill, 11), Building(12, CASTLE, castle, 12) });
        city->SeedTroops(ZR::IdCounts(troops.begin(), troops.end()));
    }
    // The reinforcement limit and the rally minutes default to 0, for the marches that use
    // neither.
    std::shared_ptr<ZRView::MarchVO> March(MarchSubType type, const std::shared_ptr<ZRClient::MapCellVO>& cell, int32_t reinforceMax = 0, int32_t rally = 0)
    {
        return std::make_shared<ZRView::MarchVO>(type, cell, reinforceMax, rally, 0);
    }
    std::shared_ptr<ZRClient::MapCellVO> Castle() { return Cell(120, 210, T::CITY, 2002, 88); }
    // Each call builds another page and replaces both page and model, so a cell or mediator
    // fetched before it belongs to the earlier page. A failed ASSERT in here leaves only this
    // helper, not the test that called it.
    void Open(const std::shared_ptr<ZRView::MarchVO>& march)
    {
        page = Build<SelectTroopList>(ContentID::SELECT_TROOP_LIST);
        ASSERT_TRUE(page);
        page->Show(std::any(march), false);
        model = std::dynamic_pointer_cast<SelectTroopListMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(SelectTroopListMediator::NAME));
        ASSERT_TRUE(model);
    }
    // "type:recommended" in the page's order.
    std::string Recommended() const
    {
        std::string out;
        for (const auto& t : page->troops)
            out += (out.empty() ? "" : " ") + std::to_string(t->type_id) + ":" + std::to_string(t->recommendMarchCount);
        return out;
    }
    // Writes the selection in the page's row order, so one string checks counts and order
    // together. A type with no entry in the selection reads -1, which keeps it apart from one
    // selected at 0.
    std::string Selected() const
    {
        std::string out;
        for (const auto& t : page->troops) {
            const auto it = page->selectTroop.find(t->type_id);
            out += (out.empty() ? "" : " ") + std::to_string(t->type_id) + ":" + std::to_string(it == page->selectTroop.end() ? -1 : it->second);
        }
        return out;
    }
    // Searches only the rows the list has on view and returns null for a type that is not among
    // them. A cell that is switched off is passed over even if it holds a troop, as the right one
    // of an odd last row may.
    std::shared_ptr<SelectTroopListItem> CellOf(int32_t typeId) const
    {
        for (const auto& row : page->list.Get()->VisibleItems())
            if (auto pair = std::dynamic_pointer_cast<DoubleSelectTroopListItem>(row))
                for (const auto& weak : { pair->leftItem, pair->rightItem })
                    if (auto cell = weak.Get(); cell && cell->troop && cell->troop->type_id == typeId && cell->Object()->ActiveSelf())
                        return cell;
        return nullptr;
    }
    // Setting the value is followed by a direct call of the change handler, which does the
    // limiting. The text left in the field afterwards may therefore differ from the text typed.
    void Type(int32_t typeId, const std::string& text)
    {
        auto cell = CellOf(typeId);
        ASSERT_TRUE(cell);
        cell->txtNum.Get()->SetValue(text);
        cell->OnInputChangeValue();
    }
    bool MarchEnabled() const { return page->btnMarch.Get()->IsEnabled(); }

    std::shared_ptr<SelectTroopList> page;
    std::shared_ptr<SelectTroopListMediator> model;
};

TEST_F(SelectTroopListTest, TheFillTakesWholeTroopsUntilTheCapacityOrTheResourceLeftIsReached)
{
    struct Case {
        const char* name;
        int32_t drill;
        MarchSubType type;
        int32_t reinforceMax;
        bool resource, tutorialDone;
        Troops troops;
        const char* recommended;
        const char* total;
    };
    // Together they could carry 300 x 10 + 2000 x 5 + 50 x 1 = 13,050, well above the 5000 on the
    // cell, so the load is what cuts the fill and not the capacity of 100,000.
    const Troops carriers { { "301", 300 }, { "201", 2000 }, { "101", 50 } };
    // The last two cases pass the same limit of 200. A reinforcement obeys it and shows it as its
    // capacity in place of 5,000, while a rally start ignores it and keeps the drill grounds'
    // 5,000.
    const Case cases[] = {
        { "below the capacity", 3, MarchSubType::ATTACK, 0, false, true, THREE, "301:600 201:600 101:300", "1,500[-]/100,000" },
        { "capacity 1000", 1, MarchSubType::ATTACK, 0, false, true, THREE, "301:600 201:400 101:0", "1,000[-]/1,000" },
        // 300 x 10 leaves 2000, ceil(2000 / 5) = 400 of the next, nothing of the last.
        { "5000 food left", 3, MarchSubType::GATHER, 0, true, true, carriers, "301:300 201:400 101:0", "700[-]/100,000" },
        { "before the tutorial's end", 3, MarchSubType::GATHER, 0, true, false, carriers, "301:300 201:2000 101:50", "2,350[-]/100,000" },
        { "reinforcement of at most 200", 2, MarchSubType::REINFORCE, 200, false, true, THREE, "301:200 201:0 101:0", "200[-]/200" },
        { "rally start takes the plain sum", 2, MarchSubType::RALLY_STARTUP, 200, false, true, THREE, "301:600 201:600 101:300", "1,500[-]/5,000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(c.drill, c.troops);
        // The fill heeds the resource left only once the tutorial is done. Before that step the
        // same troops all go, 2,350 of them, though they carry more than the cell holds.
        player->playerVO->fte_step = c.tutorialDone ? PlayerProxy::FTE_DONE_STEP : 0;
        auto target = c.resource ? Cell(110, 205, T::FOOD) : Castle();
        // Castles get the amount too, which shows that it counts only on resource cells: the 600
        // of type 301 alone carry 6000, yet the first case still takes all 1500 soldiers.
        target->extraInfo.total = 5000;
        Open(March(c.type, target, c.reinforceMax));
        EXPECT_EQ(Recommended(), c.recommended);
        EXPECT_EQ(Text(page->lblTroopNum), c.total);
        EXPECT_TRUE(MarchEnabled());
    }
}

TEST_F(SelectTroopListTest, OnAResourceCellTheLoadIsWhatTheMarchCarriesAndSitsBesideTheResourceIcon)
{
    Seed(3, { { "301", 300 }, { "201", 2000 } });
    auto food = Cell(110, 205, T::FOOD);
    food->extraInfo.total = 5000;
    Open(March(MarchSubType::GATHER, food));
    // The fill sends 300 of tier 3 and 400 of tier 2, so the load is 300 x 10 + 400 x 5 = 5000,
    // exactly what the cell holds.
    EXPECT_EQ(Text(page->lblPowerNum), "5,000");
    EXPECT_TRUE(Shown(page->ico_res));
    EXPECT_EQ(page->lblPowerNum.Get()->Object()->LocalPosition().x, 941);
    EXPECT_EQ(Text(page->lblPower), "common.load: ");

    // The same troops against a castle are not cut by any load, and the number moves back to the
    // left because no icon stands before it.
    Open(March(MarchSubType::ATTACK, Castle()));
    EXPECT_FALSE(Shown(page->ico_res));
    EXPECT_EQ(page->lblPowerNum.Get()->Object()->LocalPosition().x, 900);
    EXPECT_EQ(Text(page->lblPowerNum), "13,000") << "300 x 10 + 2000 x 5 without a weight";
    EXPECT_EQ(Title(), "dialogs.march.title");
}

// The handler is called directly, past the disabled button, so it has to refuse an empty selection
// by itself.
TEST_F(SelectTroopListTest, APressOfTheMarchButtonWithNoTroopSelectedSendsNoMarch)
{
    Seed(1, THREE);
    Open(March(MarchSubType::ATTACK, Castle()));
    page->OnQuickSelect();
    ASSERT_EQ(page->GetSelectTotal(), 0);
    EXPECT_FALSE(MarchEnabled());
    // A tutorial's highlight may still have switched the button's collider on.
    EXPECT_EQ(SentBy([&] { page->onMarch(); }), std::vector<int32_t> {});
}

// A row's count is held between 0 and the smaller of two numbers: the type's own troops, and the
// capacity less what the other rows have taken. The capacity here is 1000, so the order in which
// the rows are filled decides which one comes up short.
TEST_F(SelectTroopListTest, ARowGetsWhatTheCapacityAndItsOwnTroopsLeaveAndNeverLessThanNothing)
{
    Seed(1, THREE);
    Open(March(MarchSubType::ATTACK, Castle()));
    page->OnQuickSelect();
    ASSERT_EQ(Selected(), "301:0 201:0 101:0") << "the first quick select empties";
    EXPECT_FALSE(MarchEnabled()) << "nothing to send";

    Type(101, "500");
    EXPECT_EQ(Selected(), "301:0 201:0 101:300") << "typed above its troops";
    // 300 are taken, so 700 of the capacity are left, but the type has only 600 soldiers and its
    // own number is the limit.
    Type(301, "900");
    EXPECT_EQ(Selected(), "301:600 201:0 101:300");
    // Now the capacity is the limit: 1000 - 300 - 600 leaves 100 of the 600 asked for.
    Type(201, "600");
    EXPECT_EQ(Selected(), "301:600 201:100 101:300") << "the rest of the capacity";
    CellOf(201)->OnAdd();
    EXPECT_EQ(Selected(), "301:600 201:100 101:300") << "full";
    Type(101, "abc");
    EXPECT_EQ(Selected(), "301:600 201:100 101:0") << "letters read 0";
    CellOf(101)->OnSub();
    EXPECT_EQ(Selected(), "301:600 201:100 101:0") << "not below 0";
    // Clearing the field writes a 0 back into it, so the row never shows an empty count.
    Type(101, "");
    EXPECT_EQ(CellOf(101)->txtNum.Get()->Value(), "0");
    // The number is above 2,147,483,647, the largest a signed 32-bit integer holds. It reads as 0,
    // not as a very large request cut down to what is free.
    Type(101, "99999999999");
    EXPECT_EQ(Selected(), "301:600 201:100 101:0") << "no 32-bit number";
    EXPECT_EQ(Text(page->lblTroopNum), "700[-]/1,000");
    EXPECT_TRUE(MarchEnabled());

    // The button alternates between emptying and refilling and does not look at the selection: 700
    // soldiers are selected here, and it still refills. The typed counts give way to the
    // recommended ones.
    page->OnQuickSelect();
    EXPECT_EQ(Selected(), "301:600 201:400 101:0") << "the second quick select refills";
}

// The slider's value is a share of the type's own troops, and setting it is enough to run the
// change. When the capacity allows less, the value is pulled back to the share really taken, so
// type 201 ends at 100 of 600 although it was pushed to 1.
TEST_F(SelectTroopListTest, ASliderAtItsEndTakesAllItsTroopsOrWhatTheCapacityLeaves)
{
    Seed(1, THREE);
    Open(March(MarchSubType::ATTACK, Castle()));
    page->OnQuickSelect();
    CellOf(101)->slider.Get()->SetValue(1.f);
    EXPECT_EQ(Selected(), "301:0 201:0 101:300");
    CellOf(301)->slider.Get()->SetValue(1.f);
    CellOf(201)->slider.Get()->SetValue(1.f);
    EXPECT_EQ(Selected(), "301:600 201:100 101:300");
    EXPECT_FLOAT_EQ(CellOf(201)->sliderValue, 100.f / 600.f);
}

// Two types share a row, so seven need four rows and the last has only a left cell. Higher tiers
// come first and lower type ids lead within a tier, which puts 301 and 201 in the first row and
// 104 alone in the last.
TEST_F(SelectTroopListTest, SevenTypesMakeFourRowsTheLastWithItsRightCellHidden)
{
    Seed(3, { { "301", 1 }, { "201", 2 }, { "202", 3 }, { "101", 4 }, { "102", 5 }, { "103", 6 }, { "104", 7 } });
    Open(March(MarchSubType::ATTACK, Castle()));
    auto& list = *page->list.Get();
    ASSERT_EQ(page->GetTotalNum(list), 4);
    auto last = std::dynamic_pointer_cast<DoubleSelectTroopListItem>(page->ItemForRowAtIndexPath(list, 3));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->leftItem.Get()->troop->type_id, 104);
    EXPECT_FALSE(last->rightItem.Get()->Object()->ActiveSelf());
    auto first = std::dynamic_pointer_cast<DoubleSelectTroopListItem>(page->ItemForRowAtIndexPath(list, 0));
    EXPECT_EQ(first->leftItem.Get()->troop->type_id, 301);
    EXPECT_EQ(first->rightItem.Get()->troop->type_id, 201);
    EXPECT_TRUE(first->rightItem.Get()->Object()->ActiveSelf());
    // Rows count from 0, so 4 is the first index past the end, and it gives null instead of an
    // empty row.
    EXPECT_EQ(page->ItemForRowAtIndexPath(list, 4), nullptr);

    // With no troops at all the page shows its warning, and neither filling nor marching can be
    // pressed.
    Seed(3, {});
    Open(March(MarchSubType::ATTACK, Castle()));
    EXPECT_TRUE(Shown(page->emptyWarning));
    EXPECT_EQ(Text(page->lblEmptyWarning), "dialog.empty.march");
    EXPECT_FALSE(page->btnQuickSelect.Get()->IsEnabled());
    EXPECT_FALSE(MarchEnabled());
}

TEST_F(SelectTroopListTest, PresetSlotsOpenWithTheCastleAndTheLockedOnesSayAtWhichLevel)
{
    // One letter for each slot: "o" when the toggle shows without its lock, "x" when the lock
    // shows without its toggle. A "?" means both or neither are showing, so a half-switched slot
    // cannot pass as either.
    const auto open = [&] {
        std::string out;
        for (size_t i = 0; i < 5; ++i)
            out += Shown(page->modes[i]) && !Shown(page->btnLocks[i]) ? "o" : Shown(page->btnLocks[i]) && !Shown(page->modes[i]) ? "x" : "?";
        return out;
    };
    // Castle level 19 is one short of the third slot, which opens at 20, so the edge of the rule
    // is tested along with the text of the lock.
    Seed(3, THREE, 19);
    Open(March(MarchSubType::ATTACK, Castle()));
    EXPECT_EQ(open(), "ooxxx");
    page->OnAlertMode3();
    EXPECT_EQ(AlertText(), "warning.troopsetting.castlelevel level=20 |  | 2");
    Seed(3, THREE, 30);
    Open(March(MarchSubType::ATTACK, Castle()));
    EXPECT_EQ(open(), "ooooo");
}

TEST_F(SelectTroopListTest, APresetIsFetchedOnceAndOneNamingAMissingTypeCannotMarch)
{
    // The first preset names type 999, which the city does not have, and the second asks for 400
    // of type 101, of which there are 300. These are two different ways for a preset to fall
    // short.
    server.SetReply(13026, R"({"troop_setting":{"setting_1":{"101":50,"999":0},"setting_2":{"101":400},"setting_3":{},"setting_4":{},"setting_5":{}}})");
    Seed(3, THREE, 30);
    Open(March(MarchSubType::ATTACK, Castle()));
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { page->Mode1(); }), std::vector<int32_t> { 13026 });
    EXPECT_EQ(Body(13026), "{}");
    EXPECT_EQ(Title(), "dialogs.march.queue.title pos=1");
    EXPECT_EQ(AlertText(), "warning.troopsetting.notenough |  | 2") << "999 has no troop, though saved at 0";
    EXPECT_FALSE(MarchEnabled());
    // The saved types move to the front and the others follow at 0 in their usual order. Type 999
    // gets no row, since there is no troop to show.
    EXPECT_EQ(Selected(), "101:50 301:0 201:0") << "the saved troops first";
    // In a preset the quick select button leads back to the normal mode instead of filling or
    // emptying, and its caption says so.
    EXPECT_EQ(Text(page->lblQuickSelect), "common.return");
    EXPECT_TRUE(page->modes[0].Get()->Value());
    EXPECT_FALSE(page->modes[1].Get()->Value());

    // A preset above what the city holds shows the count in red beside the troops.
    EXPECT_EQ(SentBy([&] { page->Mode2(); }), std::vector<int32_t> {}) << "kept from the first fetch";
    EXPECT_FALSE(MarchEnabled());
    auto cell = CellOf(101);
    ASSERT_TRUE(cell);
    // The field keeps the saved 400 and does not cut it to the 300 in the city, so the player sees
    // what is missing. Rows that ask for nothing keep the normal colour.
    EXPECT_EQ(cell->txtNum.Get()->Value(), "400");
    EXPECT_EQ(cell->txtNum.Get()->ActiveTextColor, ColorConstants::COST_RED_COLOR_TINT);
    EXPECT_EQ(Text(cell->lblCount), "/300");
    EXPECT_EQ(CellOf(301)->txtNum.Get()->ActiveTextColor, ColorConstants::BROWN_COLOR);

    // Back to the normal mode: the order of the preset stays.
    page->OnQuickSelect();
    EXPECT_EQ(page->currentMode, Mode::NORMAL);
    EXPECT_EQ(Title(), "dialogs.march.title");
    // The counts are the recommended ones again, and all 1500 fit into 100,000, but type 101 still
    // stands first because the preset put it there.
    EXPECT_EQ(Selected(), "101:300 301:600 201:600");
    EXPECT_EQ(Text(CellOf(101)->lblCount), "");
}

TEST_F(SelectTroopListTest, EditingAPresetSavesItWithEveryRowAndACancelBringsNoAlert)
{
    server.SetReply(13026, R"({"troop_setting":{"setting_1":{"101":50,"999":0},"setting_2":{},"setting_3":{},"setting_4":{},"setting_5":{}}})");
    // The reply to the save differs from what the fetch gave: 999 is gone and 301 is added. The
    // checks after saving can thus tell the new settings from the old.
    server.SetReply(13027, R"({"troop_setting":{"setting_1":{"101":50,"301":7},"setting_2":{},"setting_3":{},"setting_4":{},"setting_5":{}}})");
    Seed(3, THREE, 30);
    Open(March(MarchSubType::ATTACK, Castle()));
    SentBy([&] { page->Mode1(); });
    // Typing in a preset is what starts the editing. From here the same two buttons mean cancel
    // and save.
    Type(301, "7");
    EXPECT_EQ(page->currentEditMode, SelectTroopList::EditMode::ON);
    EXPECT_EQ(Text(page->lblQuickSelect), "common.cancel");
    EXPECT_EQ(Text(page->lblMarch), "common.save");
    EXPECT_FALSE(Shown(page->timeContainer));
    EXPECT_TRUE(Shown(page->imgEditStar));
    EXPECT_FLOAT_EQ(page->imgEditStar.Get()->Object()->LocalPosition().y, 40);

    journal->lines.clear();
    // Opening the preset already brought an alert for type 999. The last dialog shown is forgotten
    // along with the lines, so that old alert cannot be taken for a new one.
    journal->lastShown.reset();
    page->OnQuickSelect();
    EXPECT_EQ(page->currentEditMode, SelectTroopList::EditMode::OFF);
    EXPECT_EQ(AlertText(), "none") << "a cancel reapplies without the shortage alert";
    EXPECT_EQ(Selected(), "101:50 301:0 201:0");

    Type(301, "7");
    journal->lines.clear();
    // While a preset is being edited this button saves it: the only request is the save, and no
    // march is sent.
    EXPECT_EQ(SentBy([&] { page->onMarch(); }), std::vector<int32_t> { 13027 });
    // Every row goes into the save, including 201 at 0. Type 999 has no row and so drops out of
    // the preset.
    EXPECT_EQ(Body(13027), R"({"pos":1,"troops":{"101":50,"201":0,"301":7}})");
    const auto toast = std::find(journal->lines.begin(), journal->lines.end(), "toast toaster.setingformation.success | common_tanhao");
    EXPECT_NE(toast, journal->lines.end());
    // Saved types stand before unsaved ones and higher tiers first within each group. So 301 leads
    // 101, and 201 comes last although its tier is above that of 101.
    EXPECT_EQ(Selected(), "301:7 101:50 201:0") << "the saved reply applied";
    EXPECT_TRUE(MarchEnabled()) << "every saved type is there now";
    EXPECT_EQ(Text(page->lblMarch), "common.march");
}

TEST_F(SelectTroopListTest, ARepliedPresetAfterTheDialogHasGoneIsDropped)
{
    Seed(3, THREE, 30);
    Open(March(MarchSubType::ATTACK, Castle()));
    // Called without waiting, so the request is still unanswered when the window is destroyed on
    // the next line.
    page->Mode1();
    engine::SceneObject::DestroyImmediate(window);
    // The pointer would otherwise go on holding the destroyed window.
    window = nullptr;
    // Lets the reply arrive now that there is no page. The mediator can still be looked at because
    // the test holds its own pointer to it.
    Settle();
    EXPECT_EQ(model->settings, nullptr);
}

// Level 1 drill grounds give 1000 and the dragon adds 500. The 1500 are exactly the soldiers in
// the city, so the fill changes from 600, 400 and 0 to everyone, and back once the dragon is taken
// away.
TEST_F(SelectTroopListTest, ADragonRaisesTheCapacityByItsLeadershipUntilItIsTakenAway)
{
    Seed(1, THREE);
    Open(March(MarchSubType::ATTACK, Castle()));
    journal->lines.clear();
    page->OnClickDragon();
    EXPECT_EQ(journal->lines, (std::vector<std::string> { "toast toaster.dragon.none | common_tanhao" })) << "no hatched dragon";
    EXPECT_EQ(Text(page->lblDragonSelect), "common.deploy.dragon.empty");
    EXPECT_TRUE(Shown(page->goDragonAdd));
    EXPECT_FALSE(Shown(page->goUndeploy));

    // A level 5 dragon of stage 0 step 0 leads 500 more.
    gds->SetGDSText(GDS::GDS_dragon, dragontest::LEVELS);
    // Only the header, so no stage row can add leadership and the 500 come from the dragon's level
    // alone.
    gds->SetGDSText(GDS::GDS_dragon_stage, "DRAGON_TYPE,STAGE,STEP,COST_ITEM,COST_TIME,EFFECT,UNLOCK_TALENT,LEADERSHIP\n");
    dragons->SeedDragon(dragontest::Info(1, DragonStatus::IDLE, 5), false);
    page->OnClickDragon();
    ASSERT_EQ(quick->contents, std::vector<std::string> { "dragon_march_select" });
    page->OnSelectDragon(1);
    EXPECT_EQ(model->maxCapacity, 1500);
    EXPECT_EQ(Recommended(), "301:600 201:600 101:300");
    EXPECT_EQ(page->dragon_id, 9101);
    EXPECT_EQ(page->dragon_level, 5);
    EXPECT_TRUE(Shown(page->goUndeploy));
    // rfind with position 0 tests for a prefix, so the dragon's name itself is left out of the
    // check.
    EXPECT_EQ(Text(page->lblDragonSelect).rfind("common.deploy.dragon dragon_name=", 0), 0u);

    page->OnClickSubDragon();
    EXPECT_EQ(model->maxCapacity, 1000);
    EXPECT_EQ(Recommended(), "301:600 201:400 101:0");
    // Without a dragon the type is -1 and the id 0; both have to be put back, not only the
    // capacity.
    EXPECT_EQ(page->dragon_type, -1);
    EXPECT_EQ(page->dragon_id, 0);
}

TEST_F(SelectTroopListTest, ADragonTapWhileJoiningARallyOnlyExplains)
{
    Seed(1, THREE);
    // Joining a rally is bound by the room it has left, 800, and not by the 1000 of the drill
    // grounds.
    Open(March(MarchSubType::RALLY_JOIN, Castle(), 800, 30));
    EXPECT_EQ(Title(), "common.war_rally");
    EXPECT_EQ(Text(page->lblRallyTitle) + Text(page->lblRallyTime), "common.rallytime.title: 30 min");
    EXPECT_EQ(model->maxCapacity, 800);
    journal->lines.clear();
    page->OnClickDragon();
    EXPECT_EQ(AlertText(), "alert.notice.dragon.joinrally | common.notice | 2");
    EXPECT_EQ(quick->contents, std::vector<std::string> {});

    Open(March(MarchSubType::RALLY_STARTUP, Castle(), 0, 7));
    EXPECT_FALSE(Shown(page->lblRallyTime)) << "7 minutes is no rally time";
}

TEST_F(SelectTroopListTest, TheMarchGoesAfterTheChecksClosesEveryWindowAndAnnouncesARallyStart)
{
    struct Case {
        bool rtl;
        const char* message;
    };
    // The link carries the target's object id and the start and end times of the job in the reply
    // below, so the two have to be changed together.
    const char* link = "2002|1767000000|1767000600";
    const std::string ltr = std::string("[url=") + link + "*99999][u][9d1e0c]system.chat.rally.castle level=12 x=120 y=210[-][/u][/url]";
    // Right to left links the caption and closes the markup just the same.
    for (const auto& [isRtl, message] : { std::pair { false, ltr }, std::pair { true, ltr } }) {
        SCOPED_TRACE(isRtl ? "right to left" : "left to right");
        LanguageManager::SetCurrentLanguage(isRtl ? LanguageConstants::ar : LanguageConstants::en);
        // The march's reply supplies the times in the announcement, which is why the chat message
        // can only be sent after it.
        server.SetReply(13031, R"({"job":{"player_id":1001,"id":7001,"type":30,"sub_type":8,"start_time":1767000000,"end_time":1767000600,"status":1,)"
                               R"("content":{"end_x":120,"end_y":210,"target_objid":2002,"march_type":8}}})");
        Seed(1, THREE);
        auto target = Castle();
        target->level = 12;
        Open(March(MarchSubType::RALLY_STARTUP, target, 0, 5));
        journal->lines.clear();
        const auto sent = SentBy([&] { page->onMarch(); });
        // The order counts: the march is requested first and the chat announcement follows.
        EXPECT_EQ(sent, (std::vector<int32_t> { 13031, 12002 }));
        EXPECT_NE(Body(13031).find(R"("march_type":8)"), std::string::npos);
        // The capacity of 1000 is filled with 600 and 400. Type 101 is sent along at 0 and not
        // left out.
        EXPECT_NE(Body(13031).find(R"("troops":{"101":0,"201":400,"301":600})"), std::string::npos) << Body(13031);
        EXPECT_NE(Body(13031).find(R"("rally_time":5)"), std::string::npos);
        // The message is turned into a JSON string first, so its quotes and escapes match the form
        // it has inside the request body.
        EXPECT_NE(Body(12002).find(boost::json::serialize(boost::json::value(message))), std::string::npos) << Body(12002);
        EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "SHOW_HIDE_BOTTOM_CHAT"), journal->lines.end());
    }
}

}
}
