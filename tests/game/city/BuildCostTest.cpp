// The cost block: which rows a cost map shows and how, the item rows with their counts,
// the grid's place and the height the block reports.
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "engine/Application.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildCost.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// Two items are enough for the two item rows. Their names are language keys, and the tests expect
// the labels to show those keys unchanged.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "40404,401,1,item.hammer,icon_hammer,,,,,1,1,0,,0,0\n"
                              "40405,401,1,item.saw,icon_saw,,,,,1,1,0,,0,0\n";

using Entries = std::vector<std::pair<CostConstants, int64_t>>;

// Adds the entries in the order given, which matters because the grid places new rows in the map's
// order.
CostMap64 Cost(const Entries& entries)
{
    CostMap64 cost;
    for (const auto& [key, amount] : entries)
        cost.Set(key, amount);
    return cost;
}

std::string Hex(const engine::Color& c)
{
    // Room for six digits and the closing zero. Adding 0.5 rounds each channel instead of cutting
    // it: 157/255 becomes 157.5, then 157, written 9d, while a product just under 157 would
    // otherwise turn into 9c. Alpha is left out.
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
        static_cast<int>(c.b * 255 + 0.5f));
    return text;
}

// Puts one cost block under a bare dialog object, with an item table and a player whose holdings
// are known. A test fills the block through SetData and reads the rows, labels and marks back.
class BuildCostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterProxy(player);
        facade.RegisterProxy(items);
        auto& p = *player->playerVO;
        // The holdings are chosen against the costs below: 1000 food and 20 ore are met exactly,
        // 500 wood falls short of 12000, and with no stone even a cost of 1 is too much.
        p.food = 1000;
        p.wood = 500;
        p.stone = 0;
        p.ore = 20;
        root = engine::SceneObject::Create("dialog");
        view = BuildCost::Create(root, { 10, -296.7f, 0 });
        // Marks take their natural size from the atlas.
        auto atlas = std::make_shared<engine::UIAtlas>("Atlas/common");
        // The two marks differ in size, so a test can tell from the width or height that a mark
        // was resized to its own picture.
        atlas->AddSprite({ .name = "gou", .width = 24, .height = 22 });
        atlas->AddSprite({ .name = "cha", .width = 20, .height = 20 });
        for (auto* mark : { &view->foodright, &view->woodright, &view->stoneright, &view->oreright, &view->itemright, &view->itemright1 })
            mark->Get()->SetAtlas(atlas);
        app.Step();
    }
    void TearDown() override
    {
        // The language is shared by the whole program. Setting it back here keeps a test that ends
        // early in Arabic from changing the tests after it.
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        engine::SceneObject::DestroyImmediate(root);
        testsupport::EmptyFacade();
    }

    // The active rows of the grid, in its order.
    std::vector<std::string> GridRows() const
    {
        // Rows stay children of the grid once placed and are only switched off, so hidden ones
        // have to be left out by their active state.
        std::vector<std::string> names;
        for (const auto& child : view->grid.Get()->Object()->Children())
            if (child->ActiveSelf())
                names.push_back(child->Name());
        return names;
    }
    static bool Shown(const engine::Weak<engine::SceneObject>& o) { return o.Get()->ActiveSelf(); }
    // "text colour mark" of a label and its mark.
    static std::string Row(const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UISprite>& mark)
    {
        return label.Get()->Text() + " " + Hex(label.Get()->GetColor()) + " " + mark.Get()->SpriteName();
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<BuildCost> view;
};

}

TEST_F(BuildCostTest, TheHeightCountsResourceAndItemRowsAndTheGridMakesRoomForTheItems)
{
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
        Entries cost;
        int32_t height;
        float gridY;
        std::vector<std::string> rows;
    };
    // With a resource row present, the height is 50 for each resource and item row, plus 60, or
    // plus 110 when two item rows show. Without a resource row it is 90, even with items. Time
    // takes no row, so the first case counts five. The grid stands at 0, -35 or -85 for no, one or
    // two item rows.
    const Case cases[] = {
        { "three resources, two items: 50 x 5 + 110", { 40404, 40405 },
            { { CostConstants::COST_ITEM, 1 }, { CostConstants::COST_ITEM_2, 2 }, { CostConstants::COST_TIME, 60 }, { CostConstants::COST_WOOD, 10 },
                { CostConstants::COST_FOOD, 20 }, { CostConstants::COST_STONE, 30 } },
            360, -85, { "woodGroup", "foodGroup", "stoneGroup" } },
        { "three resources, one item: 50 x 4 + 60", { 40404, 0 },
            { { CostConstants::COST_ITEM, 1 }, { CostConstants::COST_WOOD, 10 }, { CostConstants::COST_FOOD, 20 }, { CostConstants::COST_ORE, 30 } },
            260, -35, { "woodGroup", "foodGroup", "oreGroup" } },
        { "items only", { 40404, 40405 }, { { CostConstants::COST_ITEM, 1 }, { CostConstants::COST_ITEM_2, 2 } }, 90, -85, {} },
        { "a second id without its count still shows its row", { 40404, 40405 }, { { CostConstants::COST_ITEM, 1 }, { CostConstants::COST_FOOD, 1 } },
            260, -85, { "foodGroup" } },
        { "time only", { 40404, 40405 }, { { CostConstants::COST_TIME, 60 } }, 90, 0, {} },
        { "resources alone: 50 x rows + 60", { 40404, 40405 }, { { CostConstants::COST_STONE, 5 }, { CostConstants::COST_ORE, 5 } }, 160, 0, { "stoneGroup", "oreGroup" } },
    };
    // The same block is filled again for every case, so each one also checks that rows of the case
    // before are hidden, such as the ore row after the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CostMap64 cost = Cost(c.cost);
        EXPECT_EQ(view->SetData(&cost, &c.ids, false), c.height);
        EXPECT_EQ(view->bg.Get()->Height(), c.height);
        EXPECT_EQ(view->border.Get()->Height(), c.height);
        EXPECT_EQ(view->grid.Get()->Object()->LocalPosition().y, c.gridY);
        // The rows keep the places of their first placing; the new ones come last.
        auto rows = GridRows();
        // Sorted on both sides because a reused block no longer lists its rows in the order of the
        // latest map.
        std::sort(rows.begin(), rows.end());
        auto expected = c.rows;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rows, expected);
    }
}

TEST_F(BuildCostTest, EachResourceRowShowsTheAmountAndWhetherThePlayerHoldsIt)
{
    const CostMap64 cost = Cost({ { CostConstants::COST_TIME, 60 }, { CostConstants::COST_WOOD, 12000 }, { CostConstants::COST_FOOD, 1000 },
        { CostConstants::COST_STONE, 1 }, { CostConstants::COST_ORE, 20 } });
    // Four resource rows give 50 x 4 + 60 = 260. The time entry adds nothing.
    EXPECT_EQ(view->SetData(&cost, nullptr, false), 260);
    EXPECT_EQ(GridRows(), (std::vector<std::string> { "woodGroup", "foodGroup", "stoneGroup", "oreGroup" })) << "in the cost map's order";
    // The amount is grouped by thousands. Of the 12000 wood only 500 is held, which gives the
    // short colour and the cross mark.
    EXPECT_EQ(Row(view->lblWood, view->woodright), "12,000 9d1e00 cha");
    EXPECT_EQ(Row(view->lblFood, view->foodright), "1,000 99ff99 gou") << "held exactly: enough";
    EXPECT_EQ(Row(view->lblStone, view->stoneright), "1 9d1e00 cha");
    EXPECT_EQ(Row(view->lblOre, view->oreright), "20 99ff99 gou");
    EXPECT_EQ(view->foodright.Get()->Width(), 24) << "the mark takes its natural size";
    EXPECT_EQ(view->woodright.Get()->Height(), 20);
    // Rows outside a cost map stay hidden and unchanged.
    EXPECT_FALSE(Shown(view->item0Group));
    EXPECT_FALSE(Shown(view->item1Group));
}

TEST_F(BuildCostTest, RowsAreReusedByNameAndAMissingMapKeepsWhatWasShown)
{
    const CostMap64 both = Cost({ { CostConstants::COST_WOOD, 10 }, { CostConstants::COST_FOOD, 20 } });
    view->SetData(&both, nullptr, false);
    // The child count includes hidden rows, so it shows whether a row was placed a second time.
    const auto gridObject = view->grid.Get()->Object();
    EXPECT_EQ(gridObject->ChildCount(), 2);
    const CostMap64 food = Cost({ { CostConstants::COST_FOOD, 2000 } });
    EXPECT_EQ(view->SetData(&food, nullptr, false), 110);
    EXPECT_EQ(gridObject->ChildCount(), 2) << "placed once, shown again";
    EXPECT_EQ(GridRows(), std::vector<std::string> { "foodGroup" });
    EXPECT_EQ(Row(view->lblFood, view->foodright), "2,000 9d1e00 cha");

    // A null map returns 0 before anything is touched: the rows, the height of 110 and the text
    // all stay from the fill before.
    EXPECT_EQ(view->SetData(nullptr, nullptr, false), 0);
    EXPECT_EQ(GridRows(), std::vector<std::string> { "foodGroup" });
    EXPECT_EQ(view->bg.Get()->Height(), 110);
    EXPECT_EQ(view->lblFood.Get()->Text(), "2,000");

    // A heal cost has no row: skipped.
    const CostMap64 heal = Cost({ { CostConstants::COST_FOOD_HEAL, 5 } });
    // Unlike a null map, a map without any row to show is still applied: it hides the old rows and
    // reports the base height of 90.
    EXPECT_EQ(view->SetData(&heal, nullptr, false), 90);
    EXPECT_TRUE(GridRows().empty());
}

TEST_F(BuildCostTest, ItemRowsTakeTheirCountsByTheReversedIndexRule)
{
    items->SeedPlayerItem(40404, 3);
    items->SeedPlayerItem(40405, 1);
    const CostMap64 cost = Cost({ { CostConstants::COST_ITEM, 3 }, { CostConstants::COST_ITEM_2, 2 }, { CostConstants::COST_FOOD, 1 } });
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
        bool revert;
        const char* row0; // "" hidden
        const char* row1;
    };
    // Each text is held/needed. Reversing swaps only the needed counts, never the items: the first
    // row keeps its 3 held hammers but asks for 2 instead of 3. A first id of 0 hides the first
    // row and leaves the second item in its own place, while a single id fills the first row.
    const Case cases[] = {
        { "in order", { 40404, 40405 }, false, "3/3 99ff99 gou", "1/2 9d1e00 cha" },
        { "reversed", { 40404, 40405 }, true, "3/2 99ff99 gou", "1/3 9d1e00 cha" },
        { "no first item", { 0, 40405 }, false, "", "1/2 9d1e00 cha" },
        { "no first item, reversed", { 0, 40405 }, true, "", "1/3 9d1e00 cha" },
        { "one id only", { 40405 }, false, "1/3 9d1e00 cha", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetData(&cost, &c.ids, c.revert);
        EXPECT_EQ(Shown(view->item0Group), *c.row0 != 0);
        EXPECT_EQ(Shown(view->item1Group), *c.row1 != 0);
        if (*c.row0) {
            EXPECT_EQ(Row(view->lblItem0, view->itemright), c.row0);
        }
        if (*c.row1) {
            EXPECT_EQ(Row(view->lblItem1, view->itemright1), c.row1);
        }
    }
    // The map still holds both item counts here, so it is the missing id list alone that hides the
    // rows.
    view->SetData(&cost, nullptr, false);
    EXPECT_FALSE(Shown(view->item0Group)) << "no item list: no item rows";

    const std::vector<int32_t> ids { 40404, 40405 };
    view->SetData(cost, ids, false);
    EXPECT_EQ(view->lblItemName0.Get()->Text(), "item.hammer");
    EXPECT_EQ(view->lblItemName1.Get()->Text(), "item.saw");
    // One saw is held and two are needed, so the name and the count both take the short colour.
    EXPECT_EQ(Hex(view->lblItemName1.Get()->GetColor()), "9d1e00") << "the name takes the count's colour";
    EXPECT_EQ(view->itemright.Get()->Width(), 24);

    // Item ids without item counts in the map show no item rows.
    const CostMap64 plain = Cost({ { CostConstants::COST_FOOD, 1 } });
    view->SetData(plain, ids, false);
    EXPECT_FALSE(Shown(view->item0Group));
    // With no item row left the grid goes back up to 0.
    EXPECT_EQ(view->grid.Get()->Object()->LocalPosition().y, 0);
}

TEST_F(BuildCostTest, RightToLeftTheItemPicturesAndResourceIconsFaceTheOtherWay)
{
    // Set before the block is filled, so both fills below run right to left.
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    const CostMap64 cost = Cost({ { CostConstants::COST_ITEM, 1 }, { CostConstants::COST_FOOD, 1 } });
    const std::vector<int32_t> ids { 40404, 0 };
    view->SetData(cost, ids, false);
    view->SetData(cost, ids, false);
    // Filled twice on purpose: flipping the sign on each fill would bring the scale back to 1.
    EXPECT_EQ(view->itemico0.Get()->Object()->LocalScale().x, -1) << "mirrored once, however often filled";
    EXPECT_EQ(view->food_ico.Get()->Object()->LocalScale().x, -1);
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
}
