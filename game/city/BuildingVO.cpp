/*
 * Joins a building's server record with its table rows and works out costs, requirements, texts
 * and production from them. Seed fills the record; the accessors then read the type row through
 * typegds and the level row through Level, which parses each map at its first use. The resource
 * figures build on effects: Output and Capacity add the player's bonuses, and Produce stores the
 * amounts that minCollectNum and the header's display checks use, so it has to run before them.
 * CheckRequirements asks the same accessors of a temporary record one level up.
 */
#include "game/city/BuildingVO.h"
#include "content/GDSManager.h"
#include "content/I18n.h"
#include "content/resources/ResourceManager.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/PropertyFormula.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "core/utils/RoundToInt.h"
#include "game/city/CityProxy.h"
#include "game/city/CityVO.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "net/records/CityRecords.h"
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <array>
#include <cctype>
#include <cmath>
#include <exception>
#include <string>

namespace ZRClient {

namespace {

// A table that cannot be read counts as one without the row.
template <typename Lookup>
auto ReadRow(const char* what, Lookup lookup) -> decltype(lookup(std::declval<GDSManager&>()))
{
    // The trailing return type fixes the result to the lookup's own pointer type; with plain auto
    // the nullptr returns and the lookup's return would deduce different types and not compile.
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        return lookup(*gds);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("BuildingVO: ") + what + ": " + e.what());
        return nullptr;
    }
}

struct ResourceProperties {
    BuildingConstants type;
    PropertyConstants income, capacity;
};
// A type listed here is what makes a building a resource building: Output and Capacity give 0 for
// a type without an entry, and CollectTime then reports never.
constexpr std::array<ResourceProperties, 4> kResourceProperties { {
    { BuildingConstants::FARM, PropertyConstants::FOOD_INCOME, PropertyConstants::FOOD_CAPACITY },
    { BuildingConstants::LOGGINGCAMP, PropertyConstants::WOOD_INCOME, PropertyConstants::WOOD_CAPACITY },
    { BuildingConstants::QUARRY, PropertyConstants::STONE_INCOME, PropertyConstants::STONE_CAPACITY },
    { BuildingConstants::MINE, PropertyConstants::ORE_INCOME, PropertyConstants::ORE_CAPACITY },
} };

const ResourceProperties* ResourceKind(int32_t typeId)
{
    // The pointer leads into the constant table, so it stays valid for the whole run and nobody
    // frees it.
    const auto it = std::find_if(kResourceProperties.begin(), kResourceProperties.end(), [&](const auto& k) { return static_cast<int32_t>(k.type) == typeId; });
    return it != kResourceProperties.end() ? &*it : nullptr;
}

float WithBonuses(PropertyConstants property, int32_t base)
{
    // Without a PropertyProxy the base value is returned with no bonus added.
    auto properties = PropertyProxy::Instance();
    return properties ? properties->GetProperty1(property, static_cast<float>(base)) : static_cast<float>(base);
}

}

void BuildingVO::SetLevel(int32_t value)
{
    // Compare before assigning, or the flag would always be false. Setting the same level again
    // clears the flag.
    IsLevelChange = value != level;
    level = value;
}

void BuildingVO::Seed(const ZRServer::ApiBuildingVO& building, bool fromCollect)
{
    // Only server fields are copied. The owning city, State, currentCheckStatus and the amounts
    // Produce wrote stay as they were, so a reseeded record keeps its last reported upgradability.
    id = building.building_id;
    SetTypeId(building.type_id);
    SetLevel(building.level);
    slot = building.slot;
    status = building.status;
    collect_time = building.collect_time;
    last_collect_count = building.last_collect_count;
    collected = fromCollect;
}

std::shared_ptr<BuildingGDS> BuildingVO::typegds() const
{
    // An empty key differs from every type, so the first call reads the table. A null row is kept
    // as well, and the lookup is not repeated until type_id changes.
    if (m_typeKey != type_id) {
        m_type = ReadRow("building type", [&](GDSManager& gds) { return gds.GetBuildingGDS(type_id); });
        m_typeKey = type_id;
    }
    return m_type;
}

BuildingVO::LevelCache& BuildingVO::Level() const
{
    const std::pair key { type_id, level };
    LevelCache& cache = *m_level;
    // A change of type or level drops the row and the parsed maps together, so a cost of level 4
    // cannot be paired with the row of level 5. The references that cost, require, reward and
    // effects return point into this cache: after a change of type_id or level, the next level
    // accessor invalidates them.
    if (cache.key != key) {
        cache = LevelCache {};
        cache.key = key;
        cache.row = ReadRow("building level", [&](GDSManager& gds) { return gds.GetBuildingLevelGDS(type_id, level); });
    }
    return cache;
}

std::shared_ptr<BuildingLevelGDS> BuildingVO::levelgds() const { return Level().row; }

std::string BuildingVO::type_name() const
{
    auto row = typegds();
    std::string name = row ? row->TYPE : "ground";
    // tolower is undefined for negative values, and a plain char may be negative, hence the
    // unsigned char parameter.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string BuildingVO::NameKey(int32_t typeId)
{
    // The null default tells a number without a member apart from a named one. FARM gives
    // "building.farm.name"; an unnamed 9999 would give "building.9999.name".
    const char* member = boost::describe::enum_to_string(static_cast<BuildingConstants>(typeId), nullptr);
    std::string name = member ? member : std::to_string(typeId);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "building." + name + ".name";
}

std::string BuildingVO::Name() const { return ZR::I18N::I18n::T("building." + type_name() + ".name"); }
std::string BuildingVO::Desc() const { return ZR::I18N::I18n::T("building." + type_name() + ".desc"); }
std::string BuildingVO::Tips() const { return ZR::I18N::I18n::T("building." + type_name() + ".tips"); }

std::string BuildingVO::picPath() const
{
    // A type named "farm" gives "Textures/Building/farm/farm_ui". Walls append a texture index
    // that depends on the level, and the watchtower ends up with the same path as ico().
    const std::string name = type_name();
    std::string suffix = "_ui";
    if (type_id == static_cast<int32_t>(BuildingConstants::WALLS))
        suffix = "_ui_" + std::to_string(ResourceManager::Instance().GetCityBuildingTextureIndexByLevel(level));
    else if (type_id == static_cast<int32_t>(BuildingConstants::WATCHTOWER))
        suffix = "_1";
    return "Textures/Building/" + name + "/" + name + suffix;
}

std::string BuildingVO::ico() const
{
    const std::string name = type_name();
    return "Textures/Building/" + name + "/" + name + "_1";
}

int32_t BuildingVO::order() const
{
    auto row = typegds();
    return row ? row->ORDER : 0;
}

int32_t BuildingVO::maxCount() const
{
    auto row = typegds();
    return row ? row->MAX_AMOUNT : 0;
}

int32_t BuildingVO::maxLevel() const
{
    auto row = typegds();
    return row ? row->MAX_LEVEL : 0;
}

int32_t BuildingVO::count() const
{
    if (!city)
        return 0;
    // This record counts itself only if the city's list holds it; a temporary record made for the
    // same city does not.
    return static_cast<int32_t>(std::count_if(city->buildings.begin(), city->buildings.end(), [&](const BuildingPtr& b) { return b && b->type_id == type_id; }));
}

const CostMap64& BuildingVO::cost() const
{
    auto& cache = Level();
    // The optional tells "not parsed yet" from "parsed and empty", so a level without a row gets
    // its empty map once and is not parsed again. The three accessors below work the same way.
    if (!cache.cost)
        cache.cost = cache.row ? cache.row->ParseCost() : CostMap64 {};
    return *cache.cost;
}

const RequireVO& BuildingVO::require() const
{
    auto& cache = Level();
    if (!cache.require)
        cache.require = cache.row ? cache.row->ParseRequire() : RequireVO {};
    return *cache.require;
}

const RewardMap& BuildingVO::reward() const
{
    auto& cache = Level();
    if (!cache.reward)
        cache.reward = cache.row ? cache.row->ParseReward() : RewardMap {};
    return *cache.reward;
}

const EffectMap& BuildingVO::effects() const
{
    auto& cache = Level();
    if (!cache.effects)
        cache.effects = cache.row ? cache.row->ParseEffect() : EffectMap {};
    return *cache.effects;
}

std::optional<int32_t> BuildingVO::FindEffect(PropertyConstants property) const
{
    // Rows list a property by its id or by an effect id (property x 10 + kind digit).
    const int32_t id = static_cast<int32_t>(property);
    // For a property with id 101, key 101 matches directly and key 1012 matches because 1012 / 10
    // is 101, provided 1012 is not below MIN_EFFECT_ID. That bound keeps small property ids from
    // being divided: key 101 must not pass for property 10.
    for (const auto& [key, value] : effects()) {
        if (key == id || (key >= PropertyFormula::MIN_EFFECT_ID && key / 10 == id))
            return value;
    }
    return std::nullopt;
}

int64_t BuildingVO::CostOf(CostConstants key) const
{
    const int64_t* amount = cost().Find(key);
    return amount ? *amount : 0;
}

// Costs are 64-bit while times are 32-bit; clamping keeps an oversized entry at the int32 limit
// instead of letting the cast wrap it.
int32_t BuildingVO::buildTime() const { return static_cast<int32_t>(std::clamp<int64_t>(CostOf(CostConstants::COST_TIME), INT32_MIN, INT32_MAX)); }

int32_t BuildingVO::needItemID() const
{
    // The row's item id counts only when the parsed cost has an item entry, so an id with no such
    // entry reads as 0.
    auto row = levelgds();
    return row && cost().Contains(CostConstants::COST_ITEM) ? row->COST_ITEM : 0;
}

int32_t BuildingVO::needItemID2() const
{
    auto row = levelgds();
    return row && cost().Contains(CostConstants::COST_ITEM_2) ? row->COST_ITEM_2 : 0;
}

int32_t BuildingVO::rewardPower() const
{
    auto row = levelgds();
    return row ? row->REWARD_POWER : 0;
}

int32_t BuildingVO::rewardXp() const
{
    auto row = levelgds();
    return row ? row->REWARD_XP : 0;
}

int32_t BuildingVO::instantCost() const
{
    auto row = levelgds();
    return row ? row->INSTANT_BUILD : 0;
}

int32_t BuildingVO::clampLevel() const { return std::clamp(level, 1, 30); }

float BuildingVO::Output() const
{
    const auto* kind = ResourceKind(type_id);
    return kind ? WithBonuses(kind->income, effect(kind->income)) : 0;
}

float BuildingVO::Capacity() const
{
    const auto* kind = ResourceKind(type_id);
    return kind ? WithBonuses(kind->capacity, effect(kind->capacity)) : 0;
}

int32_t BuildingVO::CollectTime() const
{
    // Output is per hour, so 3600 an hour is 1 a second. With a capacity of 1000 and 100 left over
    // from the last collection, the store is full 900 seconds after collect_time. The sum is done
    // in double and clamped, as a tiny income can push the moment beyond int32.
    const float perSecond = Output() / 3600;
    if (perSecond <= 0)
        return INT32_MAX; // never full
    const double left = std::ceil((static_cast<double>(Capacity()) - last_collect_count) / perSecond);
    return static_cast<int32_t>(std::clamp<double>(collect_time + left, INT32_MIN, INT32_MAX));
}

// A tenth of the capacity, rounded up: 1005 gives 101. It reads the totalCapacity that Produce
// stored, so before the first Produce it is 0.
int32_t BuildingVO::minCollectNum() const { return static_cast<int32_t>(std::ceil(totalCapacity * 0.1)); }

void BuildingVO::Produce()
{
    const int32_t now = Settings::ServerTime();
    // A record without a start time counts as started one second ago; from 0 the whole server
    // clock would count as production. The value is written back, so later calls measure from the
    // same start.
    if (collect_time < 1)
        collect_time = now - 1;
    // At 7200 an hour, 60 seconds after collect_time and with 50 left over, this gives 2 x 60 + 50
    // = 170. The result is not cut at the capacity.
    currentProduceNum = Output() / 3600 * static_cast<float>(now - collect_time) + static_cast<float>(last_collect_count);
    totalCapacity = Capacity();
}

void BuildingVO::CollectResource()
{
    // Resets only what is displayed; collect_time and last_collect_count keep their values until a
    // Seed replaces them.
    haveCollectResource = false;
    currentProduceNum = 0;
}

bool BuildingVO::CheckRequirements() const
{
    auto cityProxy = CityProxy::Instance();
    const bool queueBusy = cityProxy && cityProxy->GetBusyBuildWorker();
    // A type without a table row has a maximum level of 0, so it can never be upgraded.
    if (level >= maxLevel())
        return false;
    // The next level is read through a separate record, so this one keeps its level, its cache and
    // its IsLevelChange flag. A level 4 building is checked against the costs and requirements of
    // level 5.
    BuildingVO next(city);
    next.id = id;
    next.slot = slot;
    next.type_id = type_id;
    next.level = level + 1;
    for (const auto& [type, needed] : next.require().buildings) {
        // One standing building of the type at the needed level or above is enough. A record
        // without a city fails any building requirement.
        const bool met = city && std::any_of(city->buildings.begin(), city->buildings.end(), [&, type = type, needed = needed](const BuildingPtr& b) { return b && b->type_id == type && b->level >= needed; });
        if (!met)
            return false;
    }
    auto player = PlayerProxy::Instance();
    for (const auto& [key, amount] : next.cost()) {
        if (key == CostConstants::COST_TIME || amount <= 0)
            continue;
        const auto resource = static_cast<ResourceConstants>(key);
        const bool isResource = key == CostConstants::COST_FOOD || key == CostConstants::COST_WOOD || key == CostConstants::COST_STONE || key == CostConstants::COST_ORE;
        // A positive resource cost fails when there is no player to ask. Item entries fall through
        // here without a check.
        if (isResource && !(player && player->IsEnoughRes(resource, amount)))
            return false;
    }
    return !queueBusy;
}

}
