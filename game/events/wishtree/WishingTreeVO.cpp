/*
 * Works out what the wishing tree shows from two sources: the wish counters held in the VO and the
 * configured tables. A resource row finds its base yield by its own level and its increment by its
 * type, then combines both with the number of paid wishes. Nothing is cached, so a changed counter
 * shows in the next call. A missing table or row falls back to fixed values instead of failing.
 */
#include "game/events/wishtree/WishingTreeVO.h"
#include "content/GDSManager.h"
#include "content/GameConfigGDS.h"
#include "content/tables/QuestTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/TruncateToInt.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <exception>
#include <memory>
#include <string>

namespace ZRClient {

namespace {

// Null covers three cases alike: no GDSManager, no row for the level, and a table access that
// throws, which is also logged. Callers choose their own fallback.
std::shared_ptr<WishingTreeGDS> LevelRow(int32_t level)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        for (const auto& row : gds->wishingGDS())
            if (row && row->LEVEL == level)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("WishingTreeVO: the wishing tree table: ") + e.what());
    }
    return nullptr;
}

// The configured increments are ordered wood, food, stone, ore, silver.
int32_t RatioPosition(int32_t type)
{
    // Types count food as 1 and wood as 2, while the increments start with wood, so these two
    // swap: type 1 reads position 1, type 2 position 0, and type 3 position 2.
    switch (type) {
    case 1: return 1;
    case 2: return 0;
    default: return type - 1;
    }
}

}

// With no free wish left, gold = 0 gives 2 and gold = 2 gives 6.
int32_t WishingTreeResourceVO::self_glod_count() const { return left_free_times > 0 ? 0 : 2 + 2 * gold; }

std::array<int32_t, 2> WishingTreeResourceVO::gds_value() const
{
    // Keeps the index into bases below within its five entries.
    if (type < 1 || type > 5)
        return { 0, 0 };
    const auto row = LevelRow(level);
    if (!row)
        return { 0, 0 };
    const int32_t bases[] = { row->WISH_FOOD, row->WISH_WOOD, row->WISH_STONE, row->WISH_ORE, row->WISH_SILVER };
    const auto ratio = GameConfigGDS::wish_tree_ratio();
    const auto at = static_cast<size_t>(RatioPosition(type));
    // A ratio list shorter than expected gives increment 0, so the yield stays at its base.
    return { bases[type - 1], at < ratio.size() ? ratio[at] : 0 };
}

int32_t WishingTreeResourceVO::self_resource_count() const
{
    const auto [base, increment] = gds_value();
    int32_t shown = base;
    // The bonus goes through float and is cut back to a whole number. It applies to the base
    // alone, not to the increments added below.
    if (type == 5) {
        auto property = PropertyProxy::Instance();
        shown = property ? ZR::TruncateToInt(property->GetProperty1(PropertyConstants::SILVER_WISH_INCOME, static_cast<float>(base))) : base;
    }
    // With base 1000, increment 50 and three paid wishes the next wish yields 50 * 3 + 1000 =
    // 1150.
    return increment * gold + shown;
}

int32_t WishingTreeVO::total_exp() const
{
    const auto row = LevelRow(wish_level);
    return row ? row->XP_REQUIRED : 1;
}

bool WishingTreeVO::isConsumedGold() const
{
    return std::any_of(resource_list.begin(), resource_list.end(), [](const auto& r) { return r.gold > 0; });
}

const WishingTreeResourceVO* WishingTreeVO::Row(int32_t type) const
{
    auto row = std::find_if(resource_list.begin(), resource_list.end(), [&](const auto& r) { return r.type == type; });
    return row == resource_list.end() ? nullptr : &*row;
}

}
