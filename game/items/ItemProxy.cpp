/*
 * Keeps the player's held item stacks and answers questions about item rows. New counts enter
 * through SeedPlayerItems, which parses each id and hands it to SeedPlayerItem; that updates the
 * map and the new-item mark in PlayerPrefs, then sends player_item_change. The static look-ups go
 * through getItemGDS, which turns a missing manager or a failed table into null, so texts, values
 * and unlock checks each have a fallback. Display records with count 0 live in a second map, apart
 * from the held stacks.
 */
#include "game/items/ItemProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/city/CityProxy.h"
#include "game/items/ItemNotication.h"
#include "game/items/StoreProxy.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <exception>
#include <limits>

namespace {

constexpr int32_t TypeValue(ItemTypeConstants type) { return static_cast<int32_t>(type); }

// A table that cannot be built reads as having no such row.
template <typename Fn>
auto OrNothing(std::string_view what, Fn fn) -> decltype(fn())
{
    // Only failures derived from std::exception stop here; the caller then gets the empty value of
    // fn's type, a null pointer or an empty list.
    try {
        return fn();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("ItemProxy: " + std::string(what) + ": " + e.what());
        return {};
    }
}

int32_t ClampToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}

void ItemProxy::SeedPlayerItems(const std::optional<Counts>& inventory)
{
    if (inventory)
        SeedPlayerItems(*inventory);
}

void ItemProxy::SeedPlayerItems(const Counts& inventory)
{
    // The new-item marks go to the preference store once for the whole list.
    const engine::PlayerPrefs::Batch marks;
    // Only the ids named here change: a held item that the map leaves out keeps its count. An
    // unreadable key is logged and the rest still go through.
    for (const auto& [key, count] : inventory) {
        if (auto id = ParseIdText(key))
            SeedPlayerItem(*id, count);
        else
            ZRLog::PrintfWarning("Player item: " + key + " is not exists in gds!");
    }
}

void ItemProxy::SeedPlayerItem(int32_t id, int32_t count)
{
    // One descent of the map for the look-up and the insertion.
    const auto at = m_playItems.lower_bound(id);
    const bool listed = at != m_playItems.end() && at->first == id;
    // A copy of the pointer, since removePlayerItem erases the map entry and the notification
    // still needs the stack.
    if (auto held = listed ? at->second : nullptr) {
        if (held->count == count)
            return;
        held->count = count;
        if (count != 0)
            addNewPlayerItem(*held);
        else
            removePlayerItem(id);
        SendItemChangeNotification(held);
        return;
    }
    // An item not held is added only from a count of 1 up; 0 for it changes nothing and sends
    // nothing.
    if (count < 1)
        return;
    if (!getItemGDS(id)) {
        ZRLog::PrintfWarning("Player item: " + std::to_string(id) + " is not exists in gds!");
        return;
    }
    auto item = std::make_shared<ZRClient::ItemVO>(id, count);
    addNewPlayerItem(*item);
    // Nothing has changed the map since lower_bound, so the iterator is still valid; as a hint it
    // spares a second search.
    if (listed)
        at->second = item;
    else
        m_playItems.emplace_hint(at, id, item);
    SendItemChangeNotification(item);
}

void ItemProxy::removePlayerItem(int32_t id)
{
    m_playItems.erase(id);
    // With the mark gone, the item counts as new when it is next gained: marked at 10, used up,
    // then gained once, it is new again.
    removeItemPlayerPrefs(id);
}

void ItemProxy::SendItemChangeNotification(const ItemPtr& item)
{
    // Keeps a listener's exception from breaking off the seeding of the remaining entries.
    try {
        SendNotification(std::make_shared<ItemNotication>(ItemNotication::PLAYER_ITEM_CHANGE, item));
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("ItemProxy: player_item_change: ") + e.what());
    }
}

ItemPtr ItemProxy::getPlayerItemVO(int32_t id) const
{
    auto it = m_playItems.find(id);
    return it == m_playItems.end() ? nullptr : it->second;
}

int32_t ItemProxy::getPlayerItemCount(int32_t id) const
{
    auto item = getPlayerItemVO(id);
    return item ? item->count : 0;
}

ItemProxy::Items ItemProxy::getBackPackShowItems() const
{
    Items shown;
    for (const auto& [id, item] : m_playItems)
        if (item->display_attr() == 0)
            shown.emplace(id, item);
    return shown;
}

bool ItemProxy::hasPlayerItemByType(int32_t type) const
{
    const auto ids = getItemIDByType(type);
    return std::any_of(ids.begin(), ids.end(), [&](int32_t id) { return isPlayerItem(id); });
}

bool ItemProxy::isShowGetOrUseItem(int32_t id) const
{
    // A held item qualifies even when the store does not sell it, but the unlock level applies in
    // both cases.
    return (StoreProxy::getStoreGds(id) || isPlayerItem(id)) && isItemUnlock(id);
}

bool ItemProxy::isShowUseInPlayerItem(const ZRClient::ItemVO& item) { return isItemUnlock(item.id()) && item.useable() == 1; }

ItemPtr ItemProxy::getGdsItemRecord(int32_t id)
{
    if (auto it = m_gdsItems.find(id); it != m_gdsItems.end())
        return it->second;
    if (!getItemGDS(id))
        return nullptr;
    auto item = std::make_shared<ZRClient::ItemVO>(id, 0);
    // Only found rows are kept, so an id without one is looked up again on each call. Callers
    // share the one record, so a change to it shows everywhere.
    m_gdsItems.emplace(id, item);
    return item;
}

std::vector<ItemPtr> ItemProxy::ItemsDValue(const Counts& items, bool sub) const
{
    std::vector<ItemPtr> result;
    for (const auto& [key, count] : items) {
        auto id = ParseIdText(key);
        if (!id)
            continue;
        // An item not held counts as held 0 times: listed at 0 it changed nothing.
        auto held = getPlayerItemVO(*id);
        // Widened before the subtraction, so extreme counts cannot overflow. With 5 held, a new
        // count of 3 gives -2, listed only with sub; 8 gives 3, listed either way. Once the counts
        // are seeded, the differences of held items are 0.
        const int64_t diff = static_cast<int64_t>(count) - (held ? held->count : 0);
        if (sub ? diff != 0 : diff >= 1)
            result.push_back(std::make_shared<ZRClient::ItemVO>(*id, ClampToInt32(diff)));
    }
    return result;
}

std::shared_ptr<ItemGDS> ItemProxy::getItemGDS(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    return OrNothing("item " + std::to_string(id), [&] { return gds->GetItemGDS(id); });
}

std::shared_ptr<MaterialGDS> ItemProxy::getMaterialGDS(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    return OrNothing("material " + std::to_string(id), [&] { return gds->GetMaterialGDS(id); });
}

std::vector<int32_t> ItemProxy::getItemIDByType(int32_t type)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return {};
    return OrNothing("items of type " + std::to_string(type), [&] {
        std::vector<int32_t> ids;
        for (const auto& row : gds->itemGDS())
            if (row && row->TYPE == type)
                ids.push_back(row->ID);
        return ids;
    });
}

std::vector<int32_t> ItemProxy::getItemIDByType(ItemTypeConstants type) { return getItemIDByType(TypeValue(type)); }

std::string ItemProxy::getItemName(int32_t id)
{
    auto row = getItemGDS(id);
    return row ? getItemName(*row) : std::string();
}

std::string ItemProxy::getItemName(const ItemGDS& row) { return ZR::Translate(row.NAME); }

std::string ItemProxy::getItemDesc(int32_t id)
{
    auto row = getItemGDS(id);
    if (!row)
        return "None";
    if (IsRune(row->TYPE))
        return ZR::Translate("rune.desc");
    // A material without a material row falls through to the description key made from its own
    // name.
    if (IsMaterial(row->TYPE))
        if (auto material = getMaterialGDS(id))
            return ZR::Translate("material." + std::to_string(material->MATERIAL_TYPE) + ".desc");
    return ZR::Translate(row->NAME + ".desc");
}

int32_t ItemProxy::getItemGDSType(int32_t id)
{
    auto row = getItemGDS(id);
    return row ? row->TYPE : 1;
}

std::string ItemProxy::getItemGDSValue(int32_t id)
{
    auto row = getItemGDS(id);
    return row ? row->VALUE : std::string();
}

int32_t ItemProxy::getItemValue(int32_t id)
{
    const std::string text = getItemGDSValue(id);
    if (text.empty())
        return 1;
    if (auto value = ParseIntText(text))
        return *value;
    ZRLog::PrintfError("parse item id: " + std::to_string(id) + " value error!");
    return 0;
}

// The count is widened first, so the whole product is computed in 64 bits. Three items of value 15
// give 3 * 15 * 60 = 2700 seconds; an item with an unreadable value gives 0.
int64_t ItemProxy::getSpeedupItemTimeSeconds(int32_t id, int32_t count) { return int64_t { count } * getItemValue(id) * 60; }

std::string ItemProxy::getItemIconName(int32_t id)
{
    auto row = getItemGDS(id);
    return row ? getItemIconName(*row) : std::string();
}

std::string ItemProxy::getItemIconName(const ItemGDS& row) { return row.ICON_NAME; }

std::string ItemProxy::getItemIconPath(const std::string& iconName) { return std::string(ITEM_ICON_DIRECTORY) + iconName; }

void ItemProxy::SortItemByValue(std::vector<int32_t>& ids)
{
    // Each row is looked up once; the values move with their ids.
    std::vector<int32_t> values;
    values.reserve(ids.size());
    for (const int32_t id : ids)
        values.push_back(getItemValue(id));
    // Position i gets the smallest of what remains. Values 5, 5, 3 become 3, 5, 5 by swapping the
    // first with the last, so the two fives change order.
    for (size_t i = 0; i < ids.size(); ++i) {
        size_t smallest = i;
        for (size_t j = i + 1; j < ids.size(); ++j)
            if (values[j] < values[smallest])
                smallest = j;
        if (smallest != i) {
            std::swap(ids[i], ids[smallest]);
            std::swap(values[i], values[smallest]);
        }
    }
}

bool ItemProxy::IsMaterial(int32_t type) { return type == TypeValue(ItemTypeConstants::MATERIAL); }
bool ItemProxy::isGem(int32_t type) { return type == TypeValue(ItemTypeConstants::GEM); }
bool ItemProxy::IsRune(int32_t type) { return type == TypeValue(ItemTypeConstants::RUNE); }
bool ItemProxy::IsChooseBox(int32_t type) { return type == TypeValue(ItemTypeConstants::CHOOSE_BOX); }

std::optional<std::string> ItemProxy::itemPrefsKey(int32_t id)
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return std::nullopt;
    // Player 7 and item 40101 give "7_40101", so players on one device keep separate marks.
    return std::to_string(player->playerId()) + "_" + std::to_string(id);
}

bool ItemProxy::isNewPlayerItem(int32_t id, int32_t count)
{
    auto key = itemPrefsKey(id);
    // New means no stored count, or a stored count below this one: stored 5 and count 8 is new,
    // stored 8 and count 6 is not. Without a player nothing is new.
    return key && (!engine::PlayerPrefs::HasKey(*key) || engine::PlayerPrefs::GetInt(*key) < count);
}

void ItemProxy::addNewPlayerItem(ZRClient::ItemVO& item)
{
    if (!isNewPlayerItem(item.id(), item.count))
        return;
    // The count is stored at once, so a second call with the same count finds nothing new; isNew
    // stays set on the stack all the same.
    if (auto key = itemPrefsKey(item.id()))
        engine::PlayerPrefs::SetInt(*key, item.count);
    item.isNew = true;
}

void ItemProxy::removePlayerItemNewFlag(ZRClient::ItemVO& item)
{
    item.isNew = false;
    // This can also lower the stored count after items were spent: seen at 6 with 8 stored, a
    // later count of 7 is new.
    if (auto key = itemPrefsKey(item.id()))
        engine::PlayerPrefs::SetInt(*key, item.count);
}

bool ItemProxy::isShowItemPoint() const
{
    return std::any_of(m_playItems.begin(), m_playItems.end(), [](const auto& held) { return held.second->display_attr() == 0 && held.second->isNew; });
}

void ItemProxy::removeItemPlayerPrefs(int32_t id)
{
    if (auto key = itemPrefsKey(id))
        engine::PlayerPrefs::DeleteKey(*key);
}

IItemDisplay::ItemInfo ItemProxy::getGdsItemVO(int32_t id)
{
    auto item = getGdsItemRecord(id);
    if (!item)
        return {};
    return { item->getIcoPath(), item->name(), item->desc(), item };
}

std::optional<IItemDisplay::ItemFacts> ItemProxy::itemFacts(const std::any& record)
{
    // The pointer form of any_cast gives null on another type instead of throwing. The std::any
    // must hold exactly an ItemPtr; a pointer to a base record does not match.
    const auto* item = std::any_cast<ItemPtr>(&record);
    if (!item || !*item)
        return std::nullopt;
    return ItemFacts { (*item)->id(), (*item)->quality(), (*item)->getIcoPath() };
}

bool ItemProxy::isItemUnlock(int32_t id)
{
    auto row = getItemGDS(id);
    if (!row) {
        ZRLog::Printf("Item: " + std::to_string(id) + " can't find!");
        return false;
    }
    // Without a castle the city is at level 0.
    int32_t castleLevel = 0;
    if (auto city = CityProxy::Instance())
        if (auto castle = city->City.getCastleBuilding())
            castleLevel = castle->level;
    // Reaching the level is enough: a castle at 10 unlocks an item of level 10. At level 0 only
    // items with an UNLOCK_LEVEL of 0 or less pass.
    return castleLevel >= row->UNLOCK_LEVEL;
}
