// The first-tap explanations of map cells: the category of a cell and its picture, title
// and text; and a monster's resource cell with the items it may yield, few of them centred.
#include "content/tables/GDS.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "game/map/MapCellVO.h"
#include "game/march/AttackMonsterItem.h"
#include "game/quest/FTEMapAlert.h"
#include "game/quest/FTEMonsterResAlert.h"
#include "tests/game/march/MarchDialogFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/frame/ContentID.h"
#include "ui/list/ZRListView.h"

namespace tilemenutest {
namespace {

using T = MapTypeConstants;

// Checks two explanation dialogs built through the march dialog fixture. For the general one, a
// cell is reduced to a category whose number selects the title and whose text fills a scroll area.
// For a monster's resource, the cell's level picks a table row, the row's item ids become list
// entries, and the number of entries decides whether the list is narrowed and centred or keeps its
// first layout. The latter tests therefore steer everything through the level given to Resource.
class FTEMapAlertTest : public MarchDialogTest {
protected:
    void SetUp() override
    {
        MarchDialogTest::SetUp();
        // Each level stands for one situation: level 1 has three items and is centred, level 2 has
        // six and fills the clip, and level 3 pairs a known item with 9999, which has no record.
        gds->SetGDSText(GDS::GDS_resource_levels, "ID,TYPE,RESOURCE_TYPE,LEVEL,AMOUNT,RESOURCE_VALUE,ITEMID,RATE,ITEMNUMMIN,ITEMNUMMAX,MONSTER_ID\n"
                                                  "1,food,3,1,5000,1,\"4001,4002,4003\",0,0,0,101\n"
                                                  "1,food,3,2,5000,1,\"4001,4002,4003,4004,4013,20003\",0,0,0,101\n"
                                                  "1,food,3,3,5000,1,\"4001,9999\",0,0,0,101\n");
    }
    // The level must be set because it selects the table row; a level without a row is allowed and
    // gives an empty list.
    std::shared_ptr<ZRClient::MapCellVO> Resource(int32_t level)
    {
        auto cell = Cell(110, 205, T::FOOD);
        cell->kind = ResourceKindConstants::MON_DROP;
        cell->level = level;
        return cell;
    }
    // Returns null when the dialog cannot be built, leaving it to the caller to assert before
    // using it.
    std::shared_ptr<FTEMonsterResAlert> OpenResource(int32_t level)
    {
        auto alert = Build<FTEMonsterResAlert>(ContentID::FTE_MONSTER_RES_ALERT);
        if (alert)
            alert->Show(std::any(Resource(level)), false);
        return alert;
    }
};

TEST_F(FTEMapAlertTest, TheFirstKindACellMatchesChoosesThePictureTitleAndText)
{
    struct Case {
        const char* name;
        std::shared_ptr<ZRClient::MapCellVO> cell;
        int32_t n;
        const char* desc;
    };
    // Several cells fit more than one kind, so the order of the tests in the code under test
    // matters. Fog wins over the resource beneath it, and the tower, merchant and station, all of
    // monster type, must be recognised before the general monster. A fogged cell and an empty one
    // share number 0 and differ only in their text.
    const Case cases[] = {
        { "a fogged cell holding a resource", Cell(300, 300, T::FOOD), 0, "mapres.fog.detail" },
        { "resource", Cell(110, 205, T::WOOD), 1, "mapres.res.detail" },
        { "city", Cell(110, 205, T::CITY, 2002), 3, "mapres.city.detail" },
        { "fog tower", Cell(110, 205, T::MONSTER, 0, 0, FOG_TOWER), 6, "mapres.tower.detail" },
        { "merchant, a monster-type cell too", Cell(110, 205, T::MONSTER, 0, 0, MERCHANT), 7, "mapres.merchant.detail" },
        { "merchant station", Cell(110, 205, T::MONSTER, 0, 0, STATION), 8, "mapres.merchant.station.detail" },
        { "monster", Cell(110, 205, T::MONSTER, 0, 0, MONSTER), 2, "mapres.monster.detail" },
        { "camp", Cell(110, 205, T::CAMPSITE), 9, "mapres.barbariancamp.detail" },
        { "alliance camp", Cell(110, 205, T::ALLIANCE_CAMPSITE), 9, "mapres.barbariancamp.detail" },
        { "nothing", Cell(110, 205, T::NONE), 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto alert = Build<FTEMapAlert>(ContentID::FTE_MAP_ALERT);
        ASSERT_TRUE(alert);
        alert->Show(std::any(c.cell), false);
        EXPECT_EQ(Title(), "common.details");
        EXPECT_EQ(Text(alert->titleLabel), "mapfteinfo.title." + std::to_string(c.n));
        EXPECT_EQ(Text(alert->descLabel), c.desc);
        // Asks the category function directly as well, so a wrong number can be told apart from a
        // label that was filled wrongly.
        EXPECT_EQ(FTEMapAlert::CategoryOf(*c.cell).n, c.n);
    }
}

TEST_F(FTEMapAlertTest, TheScrollAreaTakesTheLargerOfTheTextAndTheClip)
{
    auto alert = Build<FTEMapAlert>(ContentID::FTE_MAP_ALERT);
    ASSERT_TRUE(alert);
    alert->Show(std::any(Cell(110, 205, T::CITY, 2002)), false);
    const auto bounds = alert->scrollView.Get()->GetBounds();
    const auto clip = alert->panel.Get()->BaseClipRegion();
    // The clip region holds its centre in x and y and its size in z and w. With a text 300 wide in
    // a clip of 400, the area is 400 wide and its centre lies at 200.
    const float w = std::max(static_cast<float>(alert->descLabel.Get()->Width()), clip.z);
    const float h = std::max(static_cast<float>(alert->descLabel.Get()->Height()), clip.w);
    EXPECT_FLOAT_EQ(bounds.center.x, w / 2);
    // Negative because the content hangs downwards from its top edge.
    EXPECT_FLOAT_EQ(bounds.center.y, -h / 2);
    EXPECT_FLOAT_EQ(bounds.extents.x * 2, w);
}

// Three items take the centred layout and six the full one, one case on each side of the limit of
// five.
TEST_F(FTEMapAlertTest, AMonstersResourceListsItsItemsAndCentresUpToFive)
{
    auto three = OpenResource(1);
    ASSERT_TRUE(three);
    EXPECT_EQ(Title(), "common.details");
    // Only the beginning is compared, since the monster's name follows it.
    EXPECT_EQ(Text(three->lblDesc).rfind("mapres.event.monster.detail monstername=", 0), 0u);
    ASSERT_EQ(three->items.size(), 3u);
    EXPECT_EQ(three->items[0]->ico, "Textures/Item/icon_a");
    EXPECT_EQ(three->items[0]->count, 1);
    EXPECT_EQ(three->items[0]->type, RewardType::ITEM);
    auto list = three->listView.Get();
    // The clip shrinks to the three cells and the list moves right by half of the space left over.
    // With cells 100 wide and an initial clip of 500, the width is 300, its centre 150 and the
    // shift 100. The collider shrinks with it, so the touch area matches what is visible.
    const float f = 3 * list->cellWidth;
    const auto region = list->panel.Get()->BaseClipRegion();
    EXPECT_FLOAT_EQ(region.z, f);
    EXPECT_FLOAT_EQ(region.x, f / 2);
    EXPECT_FLOAT_EQ(list->Object()->LocalPosition().x, three->clipPosition[0] + (three->clipRegion[2] - f) / 2);
    EXPECT_FLOAT_EQ(list->Object()->GetComponent<engine::BoxCollider>()->Size().x, f);
    EXPECT_EQ(three->GetTotal(*list), 3);
    auto cell = std::dynamic_pointer_cast<AttackMonsterItem>(three->GetItems(*list, 0));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->displayBorder);
    // The entry carries a count of 1, yet the number is hidden because these are items that may
    // drop, not a fixed amount.
    EXPECT_FALSE(cell->lblNumber.Get()->Object()->ActiveSelf()) << "no count";

    auto six = OpenResource(2);
    ASSERT_EQ(six->items.size(), 6u);
    auto sixList = six->listView.Get();
    EXPECT_FLOAT_EQ(sixList->panel.Get()->BaseClipRegion().z, six->clipRegion[2]) << "the initial layout";
    EXPECT_FLOAT_EQ(sixList->Object()->LocalPosition().x, six->clipPosition[0]);
}

// Refilling has to replace the entries and start from the saved initial layout, whichever layout
// the previous fill left behind.
TEST_F(FTEMapAlertTest, AMonstersResourceFilledAgainShowsOnlyTheNewCellsInTheFirstLayout)
{
    auto alert = OpenResource(1);
    ASSERT_TRUE(alert);
    auto list = alert->listView.Get();
    const auto firstRegion = list->panel.Get()->BaseClipRegion();
    const float firstX = list->Object()->LocalPosition().x;
    alert->SetData(Resource(2));
    EXPECT_EQ(alert->items.size(), 6u);
    EXPECT_FLOAT_EQ(list->panel.Get()->BaseClipRegion().z, alert->clipRegion[2]) << "six take the whole clip";
    EXPECT_FLOAT_EQ(list->Object()->LocalPosition().x, alert->clipPosition[0]);
    alert->SetData(Resource(1));
    // The repeat is deliberate. If the shift were added to the current position, a second fill
    // would move the list twice as far, 200 instead of 100 in a layout with a shift of 100.
    alert->SetData(Resource(1));
    EXPECT_EQ(alert->items.size(), 3u);
    EXPECT_EQ(alert->GetTotal(*list), 3);
    EXPECT_FLOAT_EQ(list->panel.Get()->BaseClipRegion().z, firstRegion.z);
    EXPECT_FLOAT_EQ(list->Object()->LocalPosition().x, firstX) << "centred once, not again from the centred place";
}

TEST_F(FTEMapAlertTest, AnItemWithoutRecordOrACellWithoutRowLeavesItsCellsOut)
{
    // Has to exist before the dialog is filled, as the message about the item is logged during
    // that step.
    LogCapture log;
    auto one = OpenResource(3);
    // The known item 4001 stays and the unknown one is skipped with a single log entry, so one bad
    // id does not empty the list.
    ASSERT_EQ(one->items.size(), 1u);
    EXPECT_EQ(log.Count("item 9999"), 1);
    // No row has level 7; the dialog still opens, with nothing to list.
    auto none = OpenResource(7);
    EXPECT_TRUE(none->items.empty());
}

}
}
