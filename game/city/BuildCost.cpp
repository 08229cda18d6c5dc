/*
 * Builds and fills the block that lists what a building costs: up to two item rows above a grid of
 * resource rows. Create makes the objects in code and binds them to the view's fields;
 * FillDictionaries then copies those fields into maps keyed by cost. SetData clears the previous
 * cost with Reset, walks the cost map to show resource rows, adds the item rows through ShowItem,
 * and fits the grid offset and the background height to what was shown. Each row is coloured by
 * whether the player holds enough.
 */
#include "game/city/BuildCost.h"
#include "content/LanguageManager.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/TemplateParts.h"
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;

constexpr int BLOCK_WIDTH = 600;
constexpr int ICON_SIZE = 40;

engine::Color Hex(std::string_view hex)
{
    engine::Color c;
    engine::TextMeasurer::ParseColor(hex, c);
    return c;
}

// Item pictures and resource sprites face the other way in a right-to-left language.
void MirrorForRtl(const engine::Component* widget)
{
    if (!widget || !widget->Object() || !LanguageManager::isGameLangRTL())
        return;
    // Taking the absolute value first keeps this repeatable: SetData runs it each time, and plain
    // negation would turn a scale of -1 back to 1.
    const auto scale = widget->Object()->LocalScale();
    widget->Object()->SetLocalScale({ -std::abs(scale.x), scale.y, scale.z });
}

void SetShown(engine::SceneObject* o, bool on)
{
    if (o)
        o->SetActive(on);
}

// Enough or short: the colour of the labels and the mark at its natural size.
void Mark(engine::UISprite* mark, bool enough, std::initializer_list<engine::UILabel*> labels)
{
    const engine::Color colour = Hex(enough ? BuildCost::ENOUGH_COLOR : BuildCost::SHORT_COLOR);
    for (auto* label : labels)
        if (label)
            label->SetColor(colour);
    if (mark) {
        mark->SetSpriteName(std::string(enough ? BuildCost::ENOUGH_MARK : BuildCost::SHORT_MARK));
        // Resized after the name is set, because the natural size is that of the new sprite.
        mark->MakePixelPerfect();
    }
}

// A resource row's objects, as Create names and binds them.
struct ResourceRow {
    CostConstants key;
    const char* name;
    const char* label;
    engine::Weak<engine::SceneObject> BuildCost::*group;
    engine::Weak<engine::UISprite> BuildCost::*bg;
    engine::Weak<engine::UISprite> BuildCost::*ico;
    engine::Weak<engine::UILabel> BuildCost::*amount;
    engine::Weak<engine::UISprite> BuildCost::*mark;
};
// FillDictionaries and Create loop over this table, but RemapReferences and the mirrored icons in
// SetData list the fields by hand, so a new resource has to be entered there too.
const std::array<ResourceRow, 4> RESOURCE_ROWS { {
    { CostConstants::COST_FOOD, "food", "lblFood", &BuildCost::foodGroup, &BuildCost::food_bg, &BuildCost::food_ico, &BuildCost::lblFood,
        &BuildCost::foodright },
    { CostConstants::COST_WOOD, "wood", "lblWood", &BuildCost::woodGroup, &BuildCost::wood_bg, &BuildCost::wood_ico, &BuildCost::lblWood,
        &BuildCost::woodright },
    { CostConstants::COST_STONE, "stone", "lblStone", &BuildCost::stoneGroup, &BuildCost::stone_bg, &BuildCost::stone_ico, &BuildCost::lblStone,
        &BuildCost::stoneright },
    { CostConstants::COST_ORE, "ore", "lblOre", &BuildCost::oreGroup, &BuildCost::ore_bg, &BuildCost::ore_ico, &BuildCost::lblOre, &BuildCost::oreright },
} };

}

void BuildCost::Awake() { FillDictionaries(); }

void BuildCost::FillDictionaries()
{
    // The maps hold copies of the weak references, so this must run again whenever the fields are
    // bound to other objects.
    for (const auto& r : RESOURCE_ROWS) {
        lblDic[r.key] = this->*r.amount;
        groupDic[r.key] = this->*r.group;
        groupright[r.key] = this->*r.mark;
    }
}

void BuildCost::Reset()
{
    SetShown(item0Group.Get().get(), false);
    SetShown(item1Group.Get().get(), false);
    auto layout = grid.Get();
    if (!layout || !layout->Object())
        return;
    // Undoes the downward shift that item rows caused on the previous call.
    layout->Object()->SetLocalPosition({ 0, 0, 0 });
    for (const auto& row : layout->Object()->Children())
        row->SetActive(false);
}

int32_t BuildCost::SetData(const CostMap64* cost, const std::vector<int32_t>* itemIds, bool isRevert)
{
    // No cost map leaves the block as it was, previous rows included.
    if (!cost)
        return 0;
    if (groupDic.empty())
        FillDictionaries();
    Reset();

    for (const auto& icon : { food_ico.Get(), wood_ico.Get(), stone_ico.Get(), ore_ico.Get() })
        MirrorForRtl(icon.get());
    const auto player = PlayerProxy::Instance();
    const auto layout = grid.Get();
    engine::SceneObject* gridObject = layout ? layout->Object() : nullptr;
    bool hasItems = false;
    int32_t resourceRows = 0;
    for (const auto& [key, amount] : *cost) {
        if (key == CostConstants::COST_TIME)
            continue;
        if (key == CostConstants::COST_ITEM || key == CostConstants::COST_ITEM_2) {
            // Items are just noted here; their rows need the ids from itemIds and are filled after
            // the loop.
            hasItems = true;
            continue;
        }
        const auto group = groupDic.find(key);
        auto row = group == groupDic.end() ? nullptr : group->second.Get();
        // A key without a row, or whose row object is gone, is skipped and adds nothing to the
        // height.
        if (!row)
            continue;
        row->SetActive(true);
        row->ResetTransform();
        const auto labelIt = lblDic.find(key);
        auto label = labelIt == lblDic.end() ? nullptr : labelIt->second.Get();
        if (label)
            label->SetText(ExtraMethods::FormatWithComma(amount));
        // Food to ore are the same numbers as cost keys and resource ids.
        const bool enough = player && player->IsEnoughRes(static_cast<ResourceConstants>(key), amount);
        // The first time a resource is shown, its row moves from beside the grid into it. On later
        // calls the child of the same name is found there and switched on instead.
        if (gridObject) {
            std::shared_ptr<engine::SceneObject> placed;
            for (const auto& child : gridObject->Children())
                if (child->Name() == row->Name()) {
                    placed = child;
                    break;
                }
            if (placed)
                placed->SetActive(true);
            else
                row->SetParent(layout->ObjectPtr(), false);
        }
        const auto markIt = groupright.find(key);
        Mark(markIt == groupright.end() ? nullptr : markIt->second.Get().get(), enough, { label.get() });
        ++resourceRows;
    }

    int32_t itemRows = 0;
    if (itemIds && hasItems) {
        // An id of 0 or less skips its row but not its place: the second id still uses the second
        // row. With isRevert the first id takes the COST_ITEM_2 count and the second the COST_ITEM
        // count.
        for (int i = 0; i < 2 && i < static_cast<int>(itemIds->size()); ++i) {
            const int32_t id = (*itemIds)[static_cast<size_t>(i)];
            if (id <= 0)
                continue;
            // The first count goes with the first id, unless reversed.
            const CostConstants key = (i == 0) != isRevert ? CostConstants::COST_ITEM : CostConstants::COST_ITEM_2;
            // A count not in the map becomes 0, which holding none already meets.
            const int64_t* needed = cost->Find(key);
            if (ShowItem(i, id, needed ? *needed : 0))
                ++itemRows;
        }
    }
    if (gridObject && itemRows > 0)
        gridObject->SetLocalPosition({ 0, itemRows == 1 ? ONE_ITEM_GRID_Y : TWO_ITEMS_GRID_Y, 0 });

    // Three resources and one item give 4 * ROW_HEIGHT + 60; two of each give 4 * ROW_HEIGHT +
    // 110. Without resource rows the height is fixed, whatever the number of item rows.
    const int32_t height = resourceRows == 0 ? HEIGHT_WITHOUT_RESOURCES : ROW_HEIGHT * (resourceRows + itemRows) + (itemRows == 2 ? 110 : 60);
    for (const auto& sprite : { bg.Get(), border.Get() })
        if (sprite)
            sprite->SetHeight(height);
    // Runs last, once the rows are parented and switched on, so that it arranges the final set.
    if (layout)
        layout->Reposition();
    const auto background = bg.Get();
    return background ? background->Height() : height;
}

bool BuildCost::ShowItem(int index, int32_t id, int64_t needed)
{
    auto row = (index == 0 ? item0Group : item1Group).Get();
    // False keeps the row out of SetData's count, and so out of the height and the grid offset.
    if (!row)
        return false;
    row->SetActive(true);
    const auto items = ItemProxy::Instance();
    // Without the item model the row still appears, with 0 held and the previous name and icon.
    const int32_t held = items ? items->getPlayerItemCount(id) : 0;
    const auto amount = (index == 0 ? lblItem0 : lblItem1).Get();
    const auto name = (index == 0 ? lblItemName0 : lblItemName1).Get();
    const auto icon = (index == 0 ? itemico0 : itemico1).Get();
    if (items) {
        const auto info = items->getGdsItemVO(id);
        if (icon) {
            // The texture may arrive after the icon is gone, so the callback holds it weakly.
            const engine::Weak<engine::UITexture> target(icon);
            items->loadItemIconTexture2D(
                info.icon + "_s",
                [target](std::shared_ptr<engine::Texture> texture) {
                    if (auto t = target.Get())
                        t->SetMainTexture(std::move(texture));
                },
                this);
        }
        if (name)
            name->SetText(info.name);
    }
    MirrorForRtl(icon.get());
    if (amount)
        amount->SetText(std::to_string(held) + "/" + std::to_string(needed));
    // Holding exactly the needed count is enough: "5/5" is marked as enough, "4/5" as short.
    Mark((index == 0 ? itemright : itemright1).Get().get(), held >= needed, { amount.get(), name.get() });
    return true;
}

void BuildCost::Layout(engine::UILabel* label, engine::UISprite* ico, engine::UISprite* resIco, engine::UISprite* bg, int32_t offset)
{
    if (!label || !ico || !resIco || !bg || !label->Object() || !ico->Object() || !resIco->Object())
        return;
    const auto icoAt = ico->Object()->LocalPosition();
    const auto labelAt = label->Object()->LocalPosition();
    // Positions are centres, so half of both widths plus the offset leaves a gap of that offset.
    // Icon at 0 with width 40, label 100 wide, offset 10: the label goes to 80 and spans 30 to
    // 130.
    const float labelX = icoAt.x + static_cast<float>(offset) + static_cast<float>(label->Width() + ico->Width()) / 2;
    label->Object()->SetLocalPosition({ labelX, labelAt.y, labelAt.z });
    const auto resAt = resIco->Object()->LocalPosition();
    // Measured from the new label position: with a second icon of width 40 it goes to 80 + 10 + 70
    // = 160.
    resIco->Object()->SetLocalPosition({ labelX + static_cast<float>(offset) + static_cast<float>(resIco->Width() + label->Width()) / 2, resAt.y, resAt.z });
    bg->SetWidth(ico->Width() + 2 * offset + label->Width() + resIco->Width() + 5);
}

void BuildCost::RemapReferences(const engine::ReferenceMap& map)
{
    for (auto* o : { &foodGroup, &woodGroup, &stoneGroup, &oreGroup, &item0Group, &item1Group })
        map.Remap(*o);
    for (auto* l : { &lblFood, &lblWood, &lblStone, &lblOre, &lblItem0, &lblItem1, &lblItemName0, &lblItemName1, &lblCosts })
        map.Remap(*l);
    for (auto* s : { &woodright, &foodright, &stoneright, &oreright, &itemright, &itemright1, &wood_ico, &food_ico, &stone_ico, &ore_ico, &wood_bg,
             &food_bg, &stone_bg, &ore_bg, &item_bg, &bg, &border, &head })
        map.Remap(*s);
    for (auto* t : { &item_ico, &itemico0, &itemico1 })
        map.Remap(*t);
    map.Remap(grid);
    // Must follow the remapping, or the maps would still lead to the rows of the object this one
    // was cloned from.
    FillDictionaries();
}

std::shared_ptr<BuildCost> BuildCost::Create(const std::shared_ptr<engine::SceneObject>& parent, engine::Vector3 at)
{
    using TemplateParts::Child;
    using TemplateParts::Label;
    using TemplateParts::Picture;
    using TemplateParts::Sprite;
    auto root = Child(parent, "BuildCost", at);
    auto view = std::make_shared<BuildCost>();
    view->bg = Sprite(root, "bg", { 0, 0, 0 }, BLOCK_WIDTH, HEIGHT_WITHOUT_RESOURCES);
    // With the pivot at the top, a new height from SetData grows the block downwards and leaves
    // its upper edge in place.
    view->bg.Get()->SetRawPivot(engine::UIWidget::Pivot::Top);
    view->border = Sprite(root, "border", { 0, 0, 0 }, BLOCK_WIDTH, HEIGHT_WITHOUT_RESOURCES);
    view->border.Get()->SetRawPivot(engine::UIWidget::Pivot::Top);
    view->head = Sprite(root, "head", { 0, -20, 0 }, BLOCK_WIDTH, 40);
    view->lblCosts = Label(root, "lblCosts", { 0, -20, 0 });
    // The block is centred, so its left edge is at -300 and the content starts 20 inside it, at
    // -280.
    auto content = Child(root, "content", { -BLOCK_WIDTH / 2 + 20, -60, 0 });

    // The two item rows sit above the grid, which moves down to make room for them.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        auto row = Child(content, "item" + n + "Group", { 0, -50.f * static_cast<float>(i), 0 });
        // The view has a single item_bg and item_ico field, so the second row gets neither.
        if (i == 0) {
            view->item_bg = Sprite(row, "item_bg", { BLOCK_WIDTH / 2 - 20, 0, 0 }, BLOCK_WIDTH - 40, 46);
            view->item_ico = Picture(row, "item_ico", { 20, 0, 0 }, ICON_SIZE);
        }
        (i == 0 ? view->itemico0 : view->itemico1) = Picture(row, "itemico" + n, { 20, 0, 0 }, ICON_SIZE);
        (i == 0 ? view->lblItemName0 : view->lblItemName1) = Label(row, "lblItemName" + n, { 80, 0, 0 });
        (i == 0 ? view->lblItem0 : view->lblItem1) = Label(row, "lblItem" + n, { 400, 0, 0 });
        (i == 0 ? view->itemright : view->itemright1) = Sprite(row, i == 0 ? "itemright" : "itemright1", { 520, 0, 0 }, 30, 30);
        (i == 0 ? view->item0Group : view->item1Group) = row;
        row->SetActive(false);
    }

    auto gridObject = Child(content, "grid");
    auto layout = gridObject->AddComponent<engine::UIGrid>();
    layout->Arrange = engine::UIGrid::Arrangement::Vertical;
    layout->CellWidth = BLOCK_WIDTH - 40;
    layout->CellHeight = ROW_HEIGHT;
    view->grid = layout;

    // Resource rows wait hidden beside the grid until a cost map places them in it.
    for (const auto& r : RESOURCE_ROWS) {
        const std::string name = r.name;
        // SetData recognises a row already in the grid by this object name, so the names must
        // differ from each other.
        auto row = Child(content, name + "Group");
        (*view).*r.group = row;
        (*view).*r.bg = Sprite(row, name + "_bg", { BLOCK_WIDTH / 2 - 20, 0, 0 }, BLOCK_WIDTH - 40, 46);
        (*view).*r.ico = Sprite(row, name + "_ico", { 20, 0, 0 }, ICON_SIZE, ICON_SIZE);
        (*view).*r.amount = Label(row, r.label, { 80, 0, 0 });
        (*view).*r.mark = Sprite(row, name + "right", { 520, 0, 0 }, 30, 30);
        row->SetActive(false);
    }
    root->Attach(view);
    view->FillDictionaries();
    return view;
}
