#include "content/tables/BuildingConstants.h"
#include "content/tables/TableBuilders.h"
#include <algorithm>
#include <cctype>

ZR_GDS_BUILDING_TABLES(ZR_GDS_DEFINE_BUILDER)

// One load fills both the list and the map of the gatherable resources (ids 1 to 6).
void GDSManager::BuildJoint(std::type_identity<ResourcesGDS>)
{
    auto rows = LoadHeaderList<ResourcesGDS>(GDS::GDS_resources);
    GDSList<ResourcesGDS> gathered;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(gathered), [](const auto& row) { return row->ID >= 1 && row->ID <= 6; });
    std::decay_t<decltype(*m_gatheringResource)> map;
    FillMap(GDS::GDS_resources, map, gathered, [](const ResourcesGDS& row) { return static_cast<ResourceConstants>(row.ID); });
    // Both or neither: a half-built pair would serve the list without its map.
    m_resourceGDS = std::move(rows);
    m_gatheringResource = std::move(map);
}

std::shared_ptr<BuildingGDS> GDSManager::GetBuildingGDS(int32_t type_id)
{
    for (const auto& row : buildingGDS()) {
        if (row->ID == type_id)
            return row;
    }
    return nullptr;
}

std::string GDSManager::FindBuildingType(int32_t type_id)
{
    // An unknown type reads as the ground a slot shows without a building.
    std::string type = boost::describe::enum_to_string(BuildingConstants::GROUND, "GROUND");
    if (auto row = GetBuildingGDS(type_id))
        type = row->TYPE;
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type;
}

namespace {
constexpr int32_t kTopBuildingLevel = 40;

// Position of the level-1 row of a type, or the size of the table.
size_t FirstLevelRow(const GDSList<BuildingLevelGDS>& levels, int32_t type_id)
{
    auto it = std::find_if(levels.begin(), levels.end(), [&](const auto& row) { return row->ID == type_id && row->LEVEL == 1; });
    return static_cast<size_t>(it - levels.begin());
}
}

// The level is found by its place in the type's run; the run ends where the type does,
// so a level above the type's top level finds nothing rather than the next type's row.
std::shared_ptr<BuildingLevelGDS> GDSManager::GetBuildingLevelGDS(int32_t type_id, int32_t level)
{
    const auto& levels = buildingLevelGDS();
    const size_t first = FirstLevelRow(levels, type_id);
    const size_t at = first + static_cast<size_t>(std::clamp(level, 1, kTopBuildingLevel) - 1);
    if (first >= levels.size() || at >= levels.size() || levels[at]->ID != type_id)
        return nullptr;
    return levels[at];
}

GDSList<BuildingLevelGDS> GDSManager::GetBuildingLevels(int32_t type_id)
{
    const auto& levels = buildingLevelGDS();
    GDSList<BuildingLevelGDS> run;
    for (size_t at = FirstLevelRow(levels, type_id); at < levels.size() && run.size() < kTopBuildingLevel && levels[at]->ID == type_id; ++at)
        run.push_back(levels[at]);
    return run;
}
