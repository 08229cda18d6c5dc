/*
 * Builds the hidden kingdom list: a root with the WorldList view, a layer with the two markers,
 * and a grid of tappable items. Object names and method names given here are the ones the view and
 * its items look up later, so they must change together.
 */
#include "game/war/WorldListTemplate.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/ServerProxy.h"
#include "game/war/WorldList.h"
#include "game/war/WorldListItem.h"
#include "ui/frame/TemplateParts.h"
#include <algorithm>
#include <set>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;

constexpr int COLUMNS = 4;
constexpr float CELL = 260;
// The first row whole on the screen, below the HUD's top bar.
constexpr float TOP = 150;
constexpr int ITEM_SIDE = 220;
// Ten units wider than an item on each side, yet narrower than a cell, so it frames one item
// without reaching the next.
constexpr int BORDER_SIDE = 240;
// The server list is outside data: no more items than a screen of rows holds.
constexpr size_t MAX_ITEMS = 64;

void AddItem(const Obj& layer, int32_t kid, size_t index)
{
    const int column = static_cast<int>(index % COLUMNS);
    const int row = static_cast<int>(index / COLUMNS);
    // Columns are centred on 0: x is -390, -130, 130 and 390. Index 5 falls in column 1 of row 1,
    // at x -130 and y 150 - 260 = -110.
    auto item = TemplateParts::Child(layer, WorldList::ItemName(kid), { (column - (COLUMNS - 1) / 2.0f) * CELL, TOP - row * CELL, 0 });
    auto view = item->AddComponent<WorldListItem>();
    // WorldListItem puts its labels and flag under this child and finds it by this name.
    auto holder = TemplateParts::Child(item, std::string(WorldListItem::HOLDER));
    holder->AddComponent<engine::UISprite>()->SetDimensions(ITEM_SIDE, ITEM_SIDE);
    holder->AddComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(ITEM_SIDE), static_cast<float>(ITEM_SIDE), 0 });
    auto button = holder->AddComponent<engine::UIButton>();
    engine::EventDelegate::Add(button->OnClick, { view, "OnClick" });
}

}

std::shared_ptr<engine::SceneObject> WorldListTemplate::Build(const std::shared_ptr<engine::SceneObject>& parent)
{
    auto root = engine::SceneObject::Create("worldList", parent);
    // Asleep until the HUD shows it, so that its mediator registers then.
    root->SetActive(false);
    auto view = root->AddComponent<WorldList>();
    auto layer = TemplateParts::Child(root, "worldLayer");
    view->worldLayer = layer;
    auto border = TemplateParts::Sprite(layer, "border", {}, BORDER_SIDE, BORDER_SIDE);
    view->border = border->ObjectPtr();
    auto marker = TemplateParts::Sprite(layer, "playerPosition", {}, ITEM_SIDE / 4, ITEM_SIDE / 4);
    view->playerPosition = marker->ObjectPtr();
    // Ids already placed. Its size also gives the grid index, so skipped or repeated servers leave
    // no gap.
    std::set<int32_t> made;
    if (auto kingdoms = ServerProxy::Instance())
        for (const auto& server : kingdoms->GetAllServers()) {
            if (made.size() >= MAX_ITEMS)
                break;
            // Ids below 1 are left out; ItemName drops the sign, so -3 would share the name of
            // kingdom 3.
            if (server && server->world_id >= 1 && made.insert(server->world_id).second)
                AddItem(layer, server->world_id, made.size() - 1);
        }
    // Added last, when the view and its references are complete.
    root->AddComponent<__RegisterMediator>();
    return root;
}
