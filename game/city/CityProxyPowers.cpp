// The city's power sums, for the profile's power breakdown.
#include "content/GDSManager.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/BuildingTables.h"
#include "content/tables/TroopTables.h"
#include "core/logging/ZRLog.h"
#include "game/city/CityProxy.h"
#include <algorithm>
#include <exception>
#include <limits>

namespace {

// Null without the store or with a table that does not load.
template <typename Read>
auto Table(Read read, std::string_view what) -> decltype(&read(*GDSManager::Instance()))
{
    // The call in the return type is never evaluated and only names the pointer type, so the store
    // is really fetched and tested here.
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        // The read stays inside the try block because it can throw; the error is then logged and
        // the caller gets null, which the power sums turn into 0.
        return &read(*gds);
    } catch (const std::exception& e) {
        ZRLog::PrintfError("CityProxy: " + std::string(what) + ": " + e.what());
    }
    return nullptr;
}

int32_t Clamp32(int64_t sum)
{
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t CountsPower(const CityProxy::Troops& troops)
{
    // The lambda returns auto& so that the address taken is that of the store's own table and not
    // of a copy.
    const auto* rows = Table([](GDSManager& g) -> auto& { return g.unitsGDS(); }, "the troop table");
    if (!rows)
        return 0;
    int64_t sum = 0;
    for (const auto& [type, troop] : troops) {
        if (!troop || troop->count <= 0)
            continue;
        // The first row with the type's id is used, and a type without a row adds no power.
        const auto row = std::find_if(rows->begin(), rows->end(), [&](const auto& r) { return r && r->ID == type; });
        // Widened before multiplying: 300,000 troops at 10,000 power make 3,000,000,000, already
        // too much for int32_t.
        if (row != rows->end())
            sum += static_cast<int64_t>(troop->count) * (*row)->REWARD_POWER;
    }
    return Clamp32(sum);
}

}

int32_t CityProxy::troopPower() const { return CountsPower(troops); }

int32_t CityProxy::trapPower() const { return CountsPower(traps); }

int32_t CityProxy::buildingPower() const
{
    const auto* rows = Table([](GDSManager& g) -> auto& { return g.buildingLevelGDS(); }, "the building level table");
    if (!rows)
        return 0;
    int64_t sum = 0;
    // Each level's row gives the power that level adds.
    for (const auto& building : City.buildings) {
        if (!building)
            continue;
        // Adds up the rows from level 1 to the current one. With 10, 20 and 30 for levels 1 to 3,
        // a level 3 building counts 60, and one at level 0 counts nothing.
        for (const auto& row : *rows)
            if (row && row->ID == building->type_id && row->LEVEL >= 1 && row->LEVEL <= building->level)
                sum += row->REWARD_POWER;
    }
    return Clamp32(sum);
}

ZRClient::BuildingPtr CityProxy::FindBlackSmithBuilding() const { return City.FindBlackSmithBuilding(); }
