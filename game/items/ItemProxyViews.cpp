/*
 * Builds item cells from templates, picks their background and icon textures, and colours cost
 * labels. The get methods stop after copying a template under the parent and running the cell's
 * initUI, while the set methods take the same path through NewCell and then pass the record to
 * setData. Icons arrive in two stages, a default picture first and the bundle's texture after it.
 * Nothing is kept between calls, so a cell belongs to the scene and to whoever holds the returned
 * pointer.
 */
#include "content/bundles/BundleTexture.h"
#include "content/tables/ItemTables.h"
#include "core/constants/ColorConstants.h"
#include "core/logging/ZRLog.h"
#include "core/utils/ExtraMethods.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "game/equip/StorageBoxItem.h"
#include "game/items/ItemProxy.h"
#include "game/items/PlayerItem.h"
#include "game/items/StoreItem.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffItem.h"
#include "game/property/BuffVO.h"
#include "game/items/StoreVO.h"
#include "game/troops/HospitalItem.h"

namespace {

// The style is set along with the two colours, because the outline colour shows only while the
// label's effect is an outline.
void Tint(engine::UILabel& label, engine::Color tint, engine::Color outline)
{
    label.SetColor(tint);
    label.SetEffectColor(outline);
    label.SetEffectStyle(engine::UILabel::Effect::Outline);
}

std::shared_ptr<engine::Texture> IconBackground() { return engine::Resources::Load<engine::Texture2D>(std::string(ItemProxy::DEFAULT_ICON_BG_PATH)); }

// A copy of the template under the parent with its cell's initUI run; the cell is null
// when the template has no such cell.
template <typename C>
std::pair<ItemProxy::Cell, std::shared_ptr<C>> NewCell(const ItemProxy::Cell& parent, const ItemProxy::Cell& item)
{
    // A missing template yields a null object as well as a null cell, so callers of the get and
    // set methods must be ready for a null result.
    if (!item) {
        ZRLog::PrintfError("ItemProxy: no template for a grid cell");
        return {};
    }
    auto copy = engine::SceneObject::Instantiate(*item, parent);
    auto cell = copy->GetComponent<C>();
    if (!cell) {
        ZRLog::PrintfError("ItemProxy: the cell template " + item->Name() + " lacks its cell class");
        // By now the copy already hangs under the parent. It is returned without initUI having
        // run, so the caller can still place or destroy it.
        return { copy, nullptr };
    }
    cell->initUI(parent);
    return { copy, cell };
}

// Values in extra follow the record into setData, which is how the hospital cell receives its
// disabled flag. With no extras, setData gets just the parent and the record.
template <typename C, typename R, typename... Extra>
ItemProxy::Cell FilledCell(const ItemProxy::Cell& parent, const ItemProxy::Cell& item, const std::shared_ptr<R>& record, Extra... extra)
{
    // Both failures in NewCell give a null cell, so the one test below covers them; a null copy
    // then means that the template was missing. On success initUI has run before setData.
    auto [copy, cell] = NewCell<C>(parent, item);
    if (cell)
        cell->setData(parent, record, extra...);
    return copy;
}

}

std::shared_ptr<engine::Texture> ItemProxy::loadIcoBGTexture(const ZRClient::ItemVO& item)
{
    // The conditional binds more loosely than the "or", so either kind of item gets the background
    // and other items get null.
    return item.IsMaterial() || item.IsGem() ? IconBackground() : nullptr;
}

std::shared_ptr<engine::Texture> ItemProxy::loadIcoBGTexture(int32_t id)
{
    // An id without a table row gives a null texture, the same answer as for an item that needs no
    // background.
    const auto row = getItemGDS(id);
    return row && (IsMaterial(row->TYPE) || isGem(row->TYPE)) ? IconBackground() : nullptr;
}

std::shared_ptr<engine::Texture> ItemProxy::loadIcoBGTexture(const std::any& record)
{
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. The record
    // must hold exactly an ItemPtr; an empty any, another pointer type or a null ItemPtr ends in a
    // null texture.
    const auto* item = std::any_cast<ItemPtr>(&record);
    return item && *item ? loadIcoBGTexture(**item) : nullptr;
}

// The callback can run more than once for a single call, first with the default icon and later
// with the bundle's texture, so it must simply replace what it set before.
void ItemProxy::loadItemIconTexture2D(const std::string& path, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner)
{
    // This call has to come before the callback is moved into the bundle request below, since a
    // moved-from function can't be relied on afterwards.
    if (callback)
        callback(engine::Resources::Load<engine::Texture2D>(std::string(DEFAULT_ICON_PATH)));
    // The part after the last slash names the texture and the whole path goes along with it:
    // "icons/gem" asks for "gem". A path with no slash, such as "gem", stops here and leaves the
    // default icon showing.
    const auto slash = path.rfind('/');
    if (path.empty() || slash == std::string::npos)
        return;
    ZR::AssetBundles::LoadBundleTexture(path.substr(slash + 1), path, std::move(callback), owner);
}

ItemProxy::Cell ItemProxy::getStoreItemObject(const Cell& parent, const Cell& item) { return NewCell<StoreItem>(parent, item).first; }
ItemProxy::Cell ItemProxy::setStoreItem(const Cell& parent, const Cell& item, const Record& record) { return FilledCell<StoreItem>(parent, item, record); }
ItemProxy::Cell ItemProxy::getPlayerItemObject(const Cell& parent, const Cell& item) { return NewCell<PlayerItem>(parent, item).first; }
ItemProxy::Cell ItemProxy::setPlayerItem(const Cell& parent, const Cell& item, const Record& record) { return FilledCell<PlayerItem>(parent, item, record); }
ItemProxy::Cell ItemProxy::getBuffItemObject(const Cell& parent, const Cell& item) { return NewCell<BuffItem>(parent, item).first; }
ItemProxy::Cell ItemProxy::setBuffItem(const Cell& parent, const Cell& item, const Record& record) { return FilledCell<BuffItem>(parent, item, record); }
ItemProxy::Cell ItemProxy::setStoreItem(const Cell& parent, const Cell& item, const std::shared_ptr<ZRClient::StoreVO>& record)
{
    return FilledCell<StoreItem>(parent, item, record);
}
ItemProxy::Cell ItemProxy::setPlayerItem(const Cell& parent, const Cell& item, const ItemPtr& record) { return FilledCell<PlayerItem>(parent, item, record); }
ItemProxy::Cell ItemProxy::setBuffItem(const Cell& parent, const Cell& item, const std::shared_ptr<ZRClient::BuffVO>& record)
{
    return FilledCell<BuffItem>(parent, item, record);
}
ItemProxy::Cell ItemProxy::getHospitalItemObject(const Cell& parent, const Cell& item) { return NewCell<HospitalItem>(parent, item).first; }
ItemProxy::Cell ItemProxy::setHospitalItem(const Cell& parent, const Cell& item, const std::shared_ptr<ZRClient::HospitalTroopVO>& record, bool disabled)
{
    return FilledCell<HospitalItem>(parent, item, record, disabled);
}
ItemProxy::Cell ItemProxy::getStorageBoxItemObject(const Cell& parent, const Cell& item) { return NewCell<StorageBoxItem>(parent, item).first; }
ItemProxy::Cell ItemProxy::setStorageBoxItem(const Cell& parent, const Cell& item, const Record& record)
{
    return FilledCell<StorageBoxItem>(parent, item, record);
}

// Despite the name, the children are destroyed at once and not kept for reuse. The vector is left
// as it is, so its pointers refer to destroyed objects afterwards.
void ItemProxy::cacheGridItem(int32_t, const std::vector<std::shared_ptr<engine::SceneObject>>& childList, const std::shared_ptr<engine::SceneObject>&)
{
    for (const auto& child : childList)
        engine::SceneObject::DestroyImmediate(child);
}

void ItemProxy::setPriceTextColor(engine::UILabel& label, int64_t price)
{
    constexpr engine::Color SHORT { 1, 0, 0, 1 };
    const auto player = PlayerProxy::Instance();
    // Without a player the gold counts as 0, so a price above zero shows as short while a free
    // item keeps the normal colour.
    const int64_t gold = player ? player->Gold() : 0;
    label.SetText(ExtraMethods::FormatWithComma(price));
    // Having exactly the price is enough: with 500 gold, a price of 500 keeps the normal colour
    // and 501 turns red.
    label.SetColor(gold < price ? SHORT : ColorConstants::PRICE_COLOR);
}

void ItemProxy::setResourceTextColor(engine::UILabel& label, bool enough)
{
    if (enough)
        Tint(label, ColorConstants::COST_GREEN_COLOR_TINT, ColorConstants::COST_GREEN_COLOR_OUTLINE);
    else
        Tint(label, ColorConstants::COST_RED_COLOR_TINT, ColorConstants::COST_RED_COLOR_OUTLINE);
}

void ItemProxy::setAddTextColor(engine::UILabel& label) { setResourceTextColor(label, true); }

void ItemProxy::setSubTextColor(engine::UILabel& label) { setResourceTextColor(label, false); }
