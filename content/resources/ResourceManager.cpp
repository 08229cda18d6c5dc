/*
 * Turns game values into asset names in three ways: fixed tables searched by id, level thresholds
 * counted into a picture stage, and ids appended to a path. These mappings keep no state and do
 * not check that the asset exists. The unlock toast instead reads a row of the static data and
 * hands its text to the toaster, and bundle requests are passed on to Bundles.
 */
#include "content/resources/ResourceManager.h"
#include "content/bundles/Bundles.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/CostRecords.h"
#include "content/GDSManager.h"
#include "content/I18n.h"
#include "content/tables/GDSError.h"
#include "core/services/IToasterProxy.h"
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {
using Name = std::pair<int32_t, std::string_view>;

// The tables are keyed by plain integers because callers pass plain integers, so enum values are
// converted once here.
constexpr int32_t Id(ResourceConstants r) { return static_cast<int32_t>(r); }
constexpr int32_t Id(BuildingConstants b) { return static_cast<int32_t>(b); }

// SLIVER is listed with empty text, which callers cannot tell from a resource that is not in the
// table.
constexpr std::array<Name, 6> kResourceIcons { {
    { Id(ResourceConstants::FOOD), "ico_food" },
    { Id(ResourceConstants::WOOD), "ico_wood" },
    { Id(ResourceConstants::STONE), "ico_stone" },
    { Id(ResourceConstants::ORE), "ico_ore" },
    { Id(ResourceConstants::SLIVER), "" },
    { Id(ResourceConstants::GOLD), "ico_gold" },
} };

// MapTypeConstants belongs to the world map, above this layer: its values are written here.
constexpr std::array<Name, 5> kMapIcons { {
    { 4, "ico_food" },
    { 5, "ico_wood" },
    { 6, "ico_stone" },
    { 7, "ico_ore" },
    { 8, "ico_gold" },
} };

// MILITARYTENT has no sound of its own name and uses the troop selection sound. The other names
// follow the building.
constexpr std::array<Name, 21> kBuildingSounds { {
    { Id(BuildingConstants::CASTLE), "sfx_castle" },
    { Id(BuildingConstants::WALLS), "sfx_walls" },
    { Id(BuildingConstants::WATCHTOWER), "sfx_watchtower" },
    { Id(BuildingConstants::DEPOT), "sfx_depot" },
    { Id(BuildingConstants::BARRACKS), "sfx_barracks" },
    { Id(BuildingConstants::STABLES), "sfx_stables" },
    { Id(BuildingConstants::RANGE), "sfx_range" },
    { Id(BuildingConstants::CHARIOT), "sfx_chariot" },
    { Id(BuildingConstants::MARKET), "sfx_market" },
    { Id(BuildingConstants::EMBASSY), "sfx_embassy" },
    { Id(BuildingConstants::BLACKSMITH), "sfx_blacksmith" },
    { Id(BuildingConstants::HALLOFWAR), "sfx_hallofwar" },
    { Id(BuildingConstants::DRILLGROUNDS), "sfx_drillgrounds" },
    { Id(BuildingConstants::COLLEGE), "sfx_college" },
    { Id(BuildingConstants::HOSPITAL), "sfx_hospital" },
    { Id(BuildingConstants::FARM), "sfx_farm" },
    { Id(BuildingConstants::LOGGINGCAMP), "sfx_loggingcamp" },
    { Id(BuildingConstants::QUARRY), "sfx_quarry" },
    { Id(BuildingConstants::MINE), "sfx_mine" },
    { Id(BuildingConstants::MILITARYTENT), "sfx_selecttroop" },
    { Id(BuildingConstants::MIRACLE), "sfx_miracle" },
} };

// The first level of each picture stage after the first.
constexpr std::array<int32_t, 3> kCityBuildingStages { 6, 12, 18 };
// Unlike the city steps these are uneven: levels 24 to 28 share stage 5, 29 is stage 6, and 30 and
// above are stage 7.
constexpr std::array<int32_t, 6> kMapCastleStages { 6, 12, 18, 24, 29, 30 };

// Searches from the front, so the first of two equal keys would win. The text is copied into a new
// string, and a key without an entry gives an empty one.
template <size_t N>
std::string Lookup(const std::array<Name, N>& table, int32_t key)
{
    auto it = std::find_if(table.begin(), table.end(), [&](const Name& n) { return n.first == key; });
    return it == table.end() ? std::string() : std::string(it->second);
}

// Counts the thresholds the level has reached and adds one, so stages start at 1 even for zero or
// negative levels. With 6, 12 and 18, level 5 gives 1, level 12 gives 3 and level 40 gives 4. A
// level equal to a threshold already belongs to the new stage.
template <size_t N>
int32_t Stage(const std::array<int32_t, N>& firstLevels, int32_t level)
{
    return 1 + static_cast<int32_t>(std::count_if(firstLevels.begin(), firstLevels.end(), [&](int32_t first) { return level >= first; }));
}
}

std::string ResourceManager::GetResourceIco(int32_t resourceType) const { return Lookup(kResourceIcons, resourceType); }
std::string ResourceManager::GetMapResourceIco(int32_t mapType) const { return Lookup(kMapIcons, mapType); }
std::string ResourceManager::GetSoundByType(int32_t buildingType) const { return Lookup(kBuildingSounds, buildingType); }

// Gives 1 to 4, one more than the number of thresholds.
int32_t ResourceManager::GetCityBuildingTextureIndexByLevel(int32_t level) const { return Stage(kCityBuildingStages, level); }

std::string ResourceManager::GetMapCastleTextureByLevel(int32_t level) const
{
    // The suffix runs from 1 to 7, so each added threshold needs one more map_city picture.
    return "Textures/Map/map_city/map_city_" + std::to_string(Stage(kMapCastleStages, level));
}

// The id is appended unchecked, so an unknown type still gives a path, not the empty text of the
// table lookups.
std::string ResourceManager::getTroopIcoPath(int32_t troopType) const { return "Textures/troop/ico/troop_ico_" + std::to_string(troopType); }
// Traps take their icons from the troop folder, so a trap id and a troop type of equal value share
// a picture.
std::string ResourceManager::GetTrapIcon(int32_t trapId) const { return "Textures/troop/ico/troop_ico_" + std::to_string(trapId); }
std::string ResourceManager::getTroopAvatarPath(int32_t troopType) const { return "Textures/troop/avatar/troop_avatar_" + std::to_string(troopType); }

void ResourceManager::showUnlockToaster(const std::string& key, int32_t resourceType) const
{
    auto gds = GDSManager::Instance();
    // Without a data manager the row stays null and ends in the same error as a resource that is
    // not found.
    const auto* row = gds ? gds->gatheringResource().Find(static_cast<ResourceConstants>(resourceType)) : nullptr;
    // Two checks: whether Find gave an entry, and whether that entry holds a row. Both must pass
    // before UNLOCK_LEVEL is read.
    if (!row || !*row)
        throw GDSError("showUnlockToaster: no gathering resource row for resource " + std::to_string(resourceType));
    std::string text = ZR::I18N::I18n::T(key, { { "level", std::to_string((*row)->UNLOCK_LEVEL) } });
    // Looked up last, so a missing row throws even when there is no toaster. Without one the
    // finished text is dropped.
    if (auto toaster = IToasterProxy::Instance())
        toaster->ShowToaster(text, "common_tanhao", 0);
}

void ResourceManager::getBundleAssets(const ZR::AssetBundles::AssetOwner& owner, const std::string& assetName, std::type_index type,
    ZR::AssetBundles::AssetCallback callback, const std::string& placeHolder, bool refOnly) const
{
    // The callback is moved on, so it must not be used here after this call.
    ZR::AssetBundles::Bundles::Instance().LoadAsset(owner, assetName, type, std::move(callback), placeHolder, refOnly);
}
