#pragma once
#include "content/tables/CostRecords.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}

// The cost block of the dialogs that start a timed job: the four resources of the next
// level against what the player holds, up to two items with held and needed counts, and
// the height it takes so that the dialog can lay out what follows.
class BuildCost final : public engine::Cloneable<BuildCost> {
public:
    static constexpr std::string_view ENOUGH_COLOR = "99ff99";
    static constexpr std::string_view SHORT_COLOR = "9d1e00";
    static constexpr std::string_view ENOUGH_MARK = "gou";
    static constexpr std::string_view SHORT_MARK = "cha";
    static constexpr int32_t HEIGHT_WITHOUT_RESOURCES = 90;
    static constexpr int32_t ROW_HEIGHT = 50;
    static constexpr float ONE_ITEM_GRID_Y = -35;
    static constexpr float TWO_ITEMS_GRID_Y = -85;

    engine::Weak<engine::SceneObject> foodGroup, woodGroup, stoneGroup, oreGroup, item0Group, item1Group;
    engine::Weak<engine::UILabel> lblFood, lblWood, lblStone, lblOre, lblItem0, lblItem1;
    engine::Weak<engine::UISprite> woodright, foodright, stoneright, oreright, itemright, itemright1;
    engine::Weak<engine::UISprite> wood_ico, food_ico, stone_ico, ore_ico;
    engine::Weak<engine::UITexture> item_ico;
    engine::Weak<engine::UISprite> wood_bg, food_bg, stone_bg, ore_bg, item_bg;
    engine::Weak<engine::UISprite> bg, border;
    engine::Weak<engine::UITexture> itemico0, itemico1;
    engine::Weak<engine::UILabel> lblItemName0, lblItemName1;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<engine::UILabel> lblCosts;
    engine::Weak<engine::UISprite> head;
    int32_t offset { 20 };
    // COST_FOOD to COST_ORE, filled when the view is created.
    std::map<CostConstants, engine::Weak<engine::UILabel>> lblDic;
    std::map<CostConstants, engine::Weak<engine::SceneObject>> groupDic;
    std::map<CostConstants, engine::Weak<engine::UISprite>> groupright;

    // Fills the block and returns the height of its background; no cost map returns 0
    // and leaves what was shown. itemIds names the first and second item (0: none);
    // isRevert swaps which of the two counts each takes.
    int32_t SetData(const CostMap64* cost, const std::vector<int32_t>* itemIds, bool isRevert);
    int32_t SetData(const CostMap64& cost, const std::vector<int32_t>& itemIds, bool isRevert) { return SetData(&cost, &itemIds, isRevert); }
    // Both item rows hidden, the grid back at the origin with every row under it hidden.
    void Reset();
    // label to the right of ico, resIco to the right of label, bg as wide as the three.
    static void Layout(engine::UILabel* label, engine::UISprite* ico, engine::UISprite* resIco, engine::UISprite* bg, int32_t offset);

    // The block under parent with the children the operations bind, rows outside the
    // grid until a cost map places them.
    static std::shared_ptr<BuildCost> Create(const std::shared_ptr<engine::SceneObject>& parent, engine::Vector3 at);

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "BuildCost"; }
    bool WantsUpdate() const override { return false; }

private:
    void FillDictionaries();
    // Shows item row index (0 or 1) for id, needed of it; false when the row is missing.
    bool ShowItem(int index, int32_t id, int64_t needed);
};
