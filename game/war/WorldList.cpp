/*
 * Shows the kingdoms as items found by name and turns a tap on one into a move of the map. The
 * kingdom id is not stored in the item: ItemName and KingdomOf translate between id and object
 * name, and filling, clearing, markers and taps all rest on that pair. Server data comes from
 * ServerProxy, the viewed and own kingdom from ZRGameVO.
 */
#include "game/war/WorldList.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/records/ZRGameVO.h"
#include "engine/ReferenceMap.h"
#include "game/catalogue/ServerProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapVO.h"
#include "game/war/WorldListItem.h"
#include "game/war/WorldListMediator.h"
#include <charconv>
#include <cstdlib>
#include <limits>

namespace {
// Initialising this constant performs the registration that ties the view to its mediator.
const bool registered = ZR::MVC::RegisterAttribute::Register<WorldList, WorldListMediator>();
}

// Widened first because the absolute value of the lowest int32_t does not fit in 32 bits. Kingdom
// 5 gives "world_4", and so does -5.
std::string WorldList::ItemName(int32_t kid) { return std::string(ITEM_PREFIX) + std::to_string(std::llabs(int64_t { kid }) - 1); }

std::optional<int32_t> WorldList::KingdomOf(std::string_view itemName)
{
    if (!itemName.starts_with(ITEM_PREFIX))
        return std::nullopt;
    const auto digits = itemName.substr(ITEM_PREFIX.size());
    int64_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number must fill the rest of the name: "world_4" reads as kingdom 5, while "world_4x"
    // and "world_" are refused.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    // The highest int32_t is refused as well, since adding 1 to it would overflow.
    if (index < std::numeric_limits<int32_t>::min() || index >= std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(index + 1);
}

std::shared_ptr<engine::SceneObject> WorldList::Item(int32_t kid) const
{
    auto layer = worldLayer.Get();
    return layer ? layer->Find(ItemName(kid)) : nullptr;
}

std::shared_ptr<WorldListItem> WorldList::ItemView(int32_t kid) const
{
    auto item = Item(kid);
    return item ? item->GetComponent<WorldListItem>() : nullptr;
}

void WorldList::PutOn(const engine::Weak<engine::SceneObject>& marker, int32_t kid) const
{
    auto o = marker.Get();
    auto item = Item(kid);
    if (o && item)
        o->SetLocalPosition(item->LocalPosition());
}

void WorldList::SetData()
{
    (void)registered;
    // CurrentKid is the kingdom being viewed, kid the player's own. A marker whose kingdom has no
    // item stays where it was.
    PutOn(border, ZRGameVO::CurrentKid);
    PutOn(playerPosition, ZRGameVO::kid);
    auto kingdoms = ServerProxy::Instance();
    if (!kingdoms)
        return;
    for (const auto& server : kingdoms->GetAllServers())
        if (server)
            if (auto item = ItemView(server->world_id))
                item->SetInfo(*server);
}

void WorldList::ClearData()
{
    auto kingdoms = ServerProxy::Instance();
    if (!kingdoms)
        return;
    for (const auto& server : kingdoms->GetAllServers())
        if (server)
            if (auto item = ItemView(server->world_id))
                item->Clear();
}

void WorldList::Close() { CloseHandler.Raise(); }

void WorldList::OnClickItem(const std::any& tapped)
{
    const auto* item = std::any_cast<std::shared_ptr<WorldListItem>>(&tapped);
    auto* o = item && *item ? (*item)->Object() : nullptr;
    if (!o)
        return;
    if (auto marker = border.Get())
        marker->SetLocalPosition(o->LocalPosition());
    // The list may be gone once it is closed.
    const std::string name = o->Name();
    Close();
    const auto kid = KingdomOf(name);
    if (!kid)
        return;
    auto kingdoms = ServerProxy::Instance();
    // Tapping the kingdom already viewed just closes the list; an id the server list does not know
    // moves nothing.
    if (!kingdoms || !kingdoms->HasKingDom(*kid) || *kid == ZRGameVO::CurrentKid)
        return;
    ZRGameVO::CurrentKid = *kid;
    if (auto scenes = SceneProxy::Instance())
        scenes->GoToMap(ZRClient::MapVO::MIDDLE.x, ZRClient::MapVO::MIDDLE.y, *kid, true, nullptr);
}

void WorldList::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(playerPosition);
    map.Remap(worldLayer);
    map.Remap(border);
}

const engine::MethodTable& WorldList::Methods() const
{
    // "OnClickItem" must match the name that WorldListItem sends up the tree.
    static const engine::MethodTable t = engine::MethodTable::Of<WorldList>(
        Component::Methods(), { { "OnClickItem", &WorldList::OnClickItem }, { "Close", &WorldList::Close } });
    return t;
}
