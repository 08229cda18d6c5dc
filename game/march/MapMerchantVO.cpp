/*
 * Works out a map merchant's remaining time and sorts its goods from the merchant table into lists
 * keyed by type and then by tab. Seed fills those lists and the getters only look them up, so they
 * give null until a seed has found rows. The groups are vectors of pairs searched from the front,
 * which keeps the table's order.
 */
#include "game/march/MapMerchantVO.h"
#include "content/GDSManager.h"
#include "content/tables/GDSError.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "core/utils/Translate.h"
#include "game/march/MapMerchantItemVO.h"
#include "net/records/LoginChestRecords.h"
#include <algorithm>
#include <cstdint>

namespace {

template <typename Map>
auto* FindKey(Map& map, int32_t key)
{
    auto it = std::find_if(map.begin(), map.end(), [key](const auto& entry) { return entry.first == key; });
    return it == map.end() ? nullptr : &it->second;
}

// The reference points into the vector, so a later add to the same map may invalidate it; Seed
// looks it up anew for each row.
template <typename Map>
auto& GetOrAdd(Map& map, int32_t key)
{
    if (auto* found = FindKey(map, key))
        return *found;
    map.emplace_back(key, typename Map::value_type::second_type {});
    return map.back().second;
}

}

namespace {
// Times from the server may be anything: the differences are taken wide.
int32_t Narrow(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
}

// Turns negative once the end has passed: an end of 1000 at server time 1030 gives -30.
int32_t MapMerchantVO::LeftTime() const { return Narrow(static_cast<int64_t>(endTime) - Settings::ServerTime()); }

// At least 1, so that progress can divide by it even when the end is not after the start.
int32_t MapMerchantVO::duration() const { return Narrow(std::max<int64_t>(1, static_cast<int64_t>(endTime) - startTime)); }

// Not clamped: with a start of 100 and an end of 200, time 150 gives 0.5, time 210 gives -0.1 and
// time 50 gives 1.5.
float MapMerchantVO::progress() const { return static_cast<float>(LeftTime()) / static_cast<float>(duration()); }

std::string MapMerchantVO::desc() const { return ZR::Translate(obj_id < 0 ? "common.city.merchant.shopdesc" : "common.merchant.shopdesc"); }

const MapMerchantVO::TabMap* MapMerchantVO::GetItemTabsByType(int32_t type) const { return FindKey(itemDic, type); }

const MapMerchantVO::ItemList* MapMerchantVO::GetItemsByTypeAndTab(int32_t type, int32_t tab) const
{
    const auto* tabs = GetItemTabsByType(type);
    return tabs ? FindKey(*tabs, tab) : nullptr;
}

void MapMerchantVO::Seed(const std::vector<ZRServer::ApiMerchantItemVO>& items, bool isInit)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return;
    const GDSList<MerchantGDS>* rows = nullptr;
    try {
        rows = &gds->merchantGDS();
    } catch (const GDSError& e) {
        // Without the table the merchant has no goods; its visit is still seeded.
        ZRLog::PrintfError(std::string("merchant goods: ") + e.what());
        return;
    }
    for (const auto& row : *rows) {
        if (!row || row->ID != coc_id)
            continue;
        auto& list = GetOrAdd(GetOrAdd(itemDic, row->TYPE), row->TAB);
        // A good already listed under this PID is kept and only seeded again, so a repeated seed
        // adds no second copy.
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& good) { return good->id() == row->PID; });
        if (it == list.end()) {
            list.push_back(std::make_shared<MapMerchantItemVO>(*row));
            it = list.end() - 1;
        }
        (*it)->Seed(items);
    }
    for (auto& [type, tabs] : itemDic) {
        for (auto& [tab, list] : tabs) {
            // A list emptied here keeps its key, so a tab can be found and still hold no goods.
            std::erase_if(list, [](const auto& good) { return good->NoStart(); });
            // A later seed keeps the standing order and leaves newly added goods at the end of
            // their tab.
            if (!isInit)
                continue;
            // Goods not yet purchased come first, then those with a positive limitCount, then the
            // lower order. An unpurchased good with limitCount 0 and order 1 thus follows an
            // unpurchased one with limitCount 3 and order 9, but precedes the purchased ones.
            std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
                if (a->HasPurchase != b->HasPurchase)
                    return !a->HasPurchase;
                const bool stockA = a->limitCount() > 0, stockB = b->limitCount() > 0;
                if (stockA != stockB)
                    return stockA;
                return a->order() < b->order();
            });
        }
    }
}
