/*
 * Picks item ids by type and packs them, together with the object they act on and optional
 * callbacks, into a shared data block that offers those items for use. Speed-up lists put a job's
 * own kind ahead of the general kind, whose value-sorted list is cached in the proxy on first use.
 * The owned-item queries read m_playItems, filter it into materials or gems and return new
 * containers, so a caller can reorder or trim a result without touching the map.
 */
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "game/city/Worker.h"
#include "game/dragon/DragonVO.h"
#include "game/equip/EquipProxy.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

using Type = ItemTypeConstants;

// Arguments come by value and are moved on, so a cached list passed by reference is copied here
// and stays intact. obj keeps its exact type inside the std::any, and a reader has to cast to that
// same type to get it back.
ItemProxy::UseData Offer(std::vector<int32_t> ids, std::any obj = {}, std::function<void()> callback = nullptr,
    std::function<void(int32_t)> selectItem = nullptr)
{
    return std::make_shared<GetAndUseItemData>(std::move(ids), std::move(obj), std::string(), std::move(callback), nullptr, std::move(selectItem));
}

// The job's own kind of speed-up; NONE for jobs that only take the general ones.
Type OwnSpeedup(WorkerType type)
{
    switch (type) {
    case WorkerType::BUILDING:
        return Type::SPEEDUP_BUILDING;
    case WorkerType::RESEARCH:
        return Type::SPEEDUP_TECH;
    // These four jobs share one kind, so the same training item fits whichever of them is running.
    case WorkerType::BARRACKS:
    case WorkerType::RANGE:
    case WorkerType::STABLES:
    case WorkerType::CHAIOT:
        return Type::SPEEDUP_TRAIN;
    case WorkerType::HOSPITAL:
        return Type::SPEEDUP_CURE;
    case WorkerType::EQUIPMENT:
        return Type::SPEEDUP_FORGE;
    default:
        return Type::NONE;
    }
}

// Time given by one piece of the item. Both nearest-item searches compare on this figure, so the
// number owned plays no part.
int64_t OneItemSeconds(int32_t id) { return ItemProxy::getSpeedupItemTimeSeconds(id, 1); }

}

// Returns a reference into the proxy's cache, not a copy. Callers that need to extend the list,
// such as getSpeedUpItemArray, copy it first.
const std::vector<int32_t>& ItemProxy::getSpeedupItem()
{
    // The list is sorted before it is stored, so later calls skip both lookup and sort. An empty
    // result is stored as well and counts as filled.
    if (!m_speedup) {
        auto ids = getItemIDByType(Type::SPEEDUP);
        SortItemByValue(ids);
        m_speedup = std::move(ids);
    }
    return *m_speedup;
}

const std::vector<int32_t>& ItemProxy::getAddActionItem()
{
    // Same fill-once scheme as the general speed-ups, with its own cache.
    if (!m_addAction) {
        auto ids = getItemIDByType(Type::CAMPSITE_ACTION);
        SortItemByValue(ids);
        m_addAction = std::move(ids);
    }
    return *m_addAction;
}

std::vector<int32_t> ItemProxy::getSpeedupBuildingItem() { return getItemIDByType(Type::SPEEDUP_BUILDING); }
std::vector<int32_t> ItemProxy::getSpeedupTechItem() { return getItemIDByType(Type::SPEEDUP_TECH); }
std::vector<int32_t> ItemProxy::getSpeedupTrainItem() { return getItemIDByType(Type::SPEEDUP_TRAIN); }
std::vector<int32_t> ItemProxy::getSpeedupCureItem() { return getItemIDByType(Type::SPEEDUP_CURE); }
std::vector<int32_t> ItemProxy::getSpeedupForgeItem() { return getItemIDByType(Type::SPEEDUP_FORGE); }
std::vector<int32_t> ItemProxy::getAddStaminaItem() { return getItemIDByType(Type::STAMINA_ADD); }
std::vector<int32_t> ItemProxy::getMarchSpeedUpItem() { return getItemIDByType(Type::MARCH_SPEED_UP); }
std::vector<int32_t> ItemProxy::getMarchRecallItem() { return getItemIDByType(Type::MARCH_RECALL); }
std::vector<int32_t> ItemProxy::getMaxMarchItem() { return getItemIDByType(Type::MAX_MARCH); }
std::vector<int32_t> ItemProxy::getSpeakerItem() { return getItemIDByType(Type::SPEAKER); }
std::vector<int32_t> ItemProxy::getRouletteSecRewardItem() { return getItemIDByType(Type::ROULETTE_SEC_REWARD); }
std::vector<int32_t> ItemProxy::getRemoveItem() { return getItemIDByType(Type::REMOVE); }
std::vector<int32_t> ItemProxy::getDragonFreeFeedItem() { return getItemIDByType(Type::DRAGON_FREE_FEED); }
std::vector<int32_t> ItemProxy::getEquipBagItem() { return getItemIDByType(Type::EQUIP_BAG); }
std::vector<int32_t> ItemProxy::getSkillResetItem() { return getItemIDByType(Type::SKILL_RESET); }

// The job's own items come first and the general ones follow in their cached order.
// getFirstPlayerSpeedupItemID depends on this order to prefer a specific item over a general one.
std::vector<int32_t> ItemProxy::getSpeedUpItemArray(WorkerType type)
{
    std::vector<int32_t> ids;
    if (const Type own = OwnSpeedup(type); own != Type::NONE)
        ids = getItemIDByType(own);
    const auto& general = getSpeedupItem();
    ids.insert(ids.end(), general.begin(), general.end());
    return ids;
}

int32_t ItemProxy::getFirstPlayerSpeedupItemID(WorkerType type)
{
    // The first owned id wins, so a general speed-up is returned only when the player has none of
    // the job's own kind. With nothing owned the result is 0.
    for (const int32_t id : getSpeedUpItemArray(type))
        if (isPlayerItem(id))
            return id;
    return 0;
}

// Finds the item whose single-piece time lies closest to the wanted seconds, whether shorter or
// longer. Null entries are skipped, and 0 means there was nothing to compare.
int32_t ItemProxy::getNearSpeedupItemID(int64_t seconds, const std::vector<ItemPtr>& items)
{
    int32_t best = 0;
    int64_t bestGap = 0;
    bool found = false;
    for (const auto& item : items) {
        if (!item)
            continue;
        const int64_t gap = std::llabs(OneItemSeconds(item->id()) - seconds);
        // The strict comparison leaves ties with the earlier item: for 600 seconds and items of
        // 300 then 900, both gaps are 300 and the 300 item stays.
        if (!found || gap < bestGap) {
            found = true;
            best = item->id();
            bestGap = gap;
        }
    }
    return best;
}

// Unlike the overload that takes items, this one searches the general speed-ups whether owned or
// not, and prefers an item shorter than the wanted time.
int32_t ItemProxy::getNearSpeedupItemID(int64_t seconds)
{
    const auto& general = getSpeedupItem();
    if (general.empty())
        return 0;
    // Walks the sorted list from the back and stops at the first time strictly below the target.
    // With 60, 300, 3600 in that order and a target of 300, it passes 3600 and 300 and returns the
    // 60 item. If none is shorter, the front item is the fallback.
    for (auto it = general.rbegin(); it != general.rend(); ++it)
        if (OneItemSeconds(*it) < seconds)
            return *it;
    return general.front();
}

ItemProxy::UseData ItemProxy::getCastleSkinData(std::function<void(int32_t)> selectItem)
{
    return Offer(getItemIDByType(Type::CASTLE_SKIN), {}, nullptr, std::move(selectItem));
}

ItemProxy::UseData ItemProxy::getAddExplorePointItemData(std::function<void()> callback)
{
    return Offer(getItemIDByType(Type::HERO_EXPLORE_POINT), {}, std::move(callback));
}

// The building travels as a shared_ptr inside the std::any. A null pointer still counts as a
// stored value there, so a reader has to test the pointer as well as the cast.
ItemProxy::UseData ItemProxy::getAddAllianceTerritoryDefenseData(std::shared_ptr<ZRClient::AllianceBuildingVO> building, std::function<void()> callback)
{
    return Offer(getItemIDByType(Type::ALLIANCE_BUILDING_VALUE), std::move(building), std::move(callback));
}

ItemProxy::UseData ItemProxy::getAddDragonLoveData(std::shared_ptr<DragonVO> dragon, std::function<void()> callback)
{
    return Offer(getItemIDByType(Type::DRAGON_ADD_CLOSE), std::move(dragon), std::move(callback));
}

ItemProxy::UseData ItemProxy::getAddDragonXPData(std::shared_ptr<DragonVO> dragon, std::function<void()> callback)
{
    return Offer(getItemIDByType(Type::DRAGON_EXP_ADD), std::move(dragon), std::move(callback));
}

ItemProxy::UseData ItemProxy::GetDragonSoulStoneData(std::shared_ptr<DragonVO> dragon)
{
    std::vector<int32_t> ids;
    // A null dragon, or one without a next step item, gives an empty list instead of an error. The
    // id is read before the dragon is moved into the offer.
    if (const auto item = dragon ? dragon->NextStepNeedItem() : nullptr)
        ids.push_back(item->id());
    return Offer(std::move(ids), std::move(dragon));
}

ItemProxy::UseData ItemProxy::getAddVIPPointItemData() { return Offer(getItemIDByType(Type::VIP_POINT)); }
ItemProxy::UseData ItemProxy::getActiveVIPItemData() { return Offer(getItemIDByType(Type::VIP_ACTIVE)); }

ItemProxy::UseData ItemProxy::getSpeedupItem(const std::shared_ptr<ZRClient::Worker>& worker)
{
    // Without a job there is no own kind to look up, so just the general speed-ups are offered and
    // no object is attached.
    if (!worker)
        return Offer(getSpeedupItem());
    return Offer(getSpeedUpItemArray(worker->type), worker);
}

ItemProxy::UseData ItemProxy::getAddSwordItemData() { return Offer(getItemIDByType(Type::MONSTER_SWORD_ADD)); }
ItemProxy::UseData ItemProxy::getAddBalanceItemData() { return Offer(getItemIDByType(Type::ROULETTE)); }
// The return type wraps the usual shared pointer in a std::any, so the receiver must cast it back
// to ItemProxy::UseData.
std::any ItemProxy::getSecondBuildingJobItemData() { return Offer(getItemIDByType(Type::SECOND_QUEUE)); }
ItemProxy::UseData ItemProxy::getEquipOpenHoleItemData(std::any data) { return Offer(getItemIDByType(Type::SOCKET), std::move(data)); }

ItemProxy::UseData ItemProxy::getUninlayItemData(std::any data, int32_t gemLevel)
{
    auto ids = getRemoveItem();
    if (!ids.empty()) {
        // Higher gem levels drop items from the front of the list. With ids {a, b, c}, level 2
        // offers all three, level 4 offers {b, c} and level 5 offers {c}. The outer check for an
        // empty list is needed because begin() and prev(end()) are not valid to use on one.
        if (gemLevel >= 5)
            ids.erase(ids.begin(), std::prev(ids.end()));
        else if (gemLevel >= 3)
            ids.erase(ids.begin());
    }
    return Offer(std::move(ids), std::move(data));
}

std::vector<ItemPtr> ItemProxy::GetMaterialsList() const
{
    std::vector<ItemPtr> materials;
    for (const auto& [id, item] : m_playItems)
        if (item->IsMaterial())
            materials.push_back(item);
    // Highest id first, the reverse of the order used for gems.
    std::sort(materials.begin(), materials.end(), [](const ItemPtr& a, const ItemPtr& b) { return a->id() > b->id(); });
    return materials;
}

ItemProxy::Items ItemProxy::GetMaterilasByType(int32_t materialType) const
{
    Items materials;
    for (const auto& [id, item] : m_playItems)
        if (item->IsMaterial() && item->materialType() == materialType)
            materials.emplace(id, item);
    return materials;
}

std::vector<ZRClient::EquipGemPtr> ItemProxy::GetPlayerGemList() const
{
    std::vector<ZRClient::EquipGemPtr> gems;
    for (const auto& [id, item] : m_playItems) {
        if (!item->IsGem())
            continue;
        auto gem = std::make_shared<ZRClient::EquipGemVO>(id, item->count);
        // A gem without a table row is logged and left out. The type and shape filters dereference
        // gds unchecked, so they depend on this skip.
        if (!gem->gds) {
            ZRLog::PrintfError("Gem ID: " + std::to_string(id) + " is not exist!");
            continue;
        }
        gems.push_back(std::move(gem));
    }
    std::sort(gems.begin(), gems.end(), [](const ZRClient::EquipGemPtr& a, const ZRClient::EquipGemPtr& b) { return a->ID < b->ID; });
    return gems;
}

std::vector<ZRClient::EquipGemPtr> ItemProxy::GetPlayerGemsByType(int32_t gemType) const
{
    auto gems = GetPlayerGemList();
    std::erase_if(gems, [&](const ZRClient::EquipGemPtr& gem) { return gem->gds->GemType() != gemType; });
    return gems;
}

std::vector<ZRClient::EquipGemPtr> ItemProxy::GetPlayerGemsByShape(int32_t shape) const
{
    constexpr int32_t EVERY_SHAPE = 10;
    auto gems = GetPlayerGemList();
    // The value 10 switches the filter off; another value keeps the gems of exactly that shape.
    // The id order of GetPlayerGemList survives the erase.
    if (shape != EVERY_SHAPE)
        std::erase_if(gems, [&](const ZRClient::EquipGemPtr& gem) { return gem->gds->SHAPE != shape; });
    return gems;
}
