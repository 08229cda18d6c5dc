/*
 * Works out what each kind of source adds to the production of one resource, and also the base
 * income, the troops' upkeep and whether a resource is unlocked. The bonus getters follow one
 * path: the resource is turned into its income property, the source's proxy supplies ids and
 * levels, the property proxy gives an amount for each, and the sum is cut to a whole number. A
 * missing proxy, or a resource without an income property, gives 0 and no error. Nothing is stored
 * between calls.
 */
#include "game/city/CityIncome.h"
#include "content/GDSManager.h"
#include "content/tables/BuildingTables.h"
#include "content/tables/TroopTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/IdText.h"
#include "core/utils/TruncateToInt.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "net/records/ServerResponseVO.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipVO.h"
#include "game/equip/RuneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "game/property/PropertyProxy.h"
#include "game/property/PropertySourceConstants.h"
#include "game/property/ResearchProxy.h"
#include "game/property/SkillProxy.h"
#include <algorithm>
#include <exception>
#include <limits>
#include <optional>

namespace {

// The production group of the alliance research.
constexpr int32_t ALLIANCE_RESEARCH_PRODUCTION = 1;

// Applied to a finished sum and not to its parts, so fractions are not lost one by one: 0.6 and
// 0.6 make 1.2 and count as 1, where cutting each first would give 0.
int32_t Cut(float sum) { return ZR::TruncateToInt(sum); }

// The bonus of one source on the income property, and on its related general property
// when asked and there is one.
float SourceBonus(const PropertyProxy& properties, int64_t id, int32_t level, PropertySourceConstants kind, PropertyConstants income, float base,
                  bool withRelated)
{
    // Both lookups get the same base, so the related bonus is added beside the first and is not
    // worked out on top of it.
    float sum = properties.getSourceAppointBuff(id, level, kind, income, base);
    if (withRelated) {
        const PropertyConstants related = PropertyProxy::getRelevantProperty(income);
        if (related != PropertyConstants::NONE)
            sum += properties.getSourceAppointBuff(id, level, kind, related, base);
    }
    return sum;
}

// Sources named by decimal text with their levels; a name that is no number is skipped.
template <typename Levels>
int32_t SumNamed(const Levels& levels, PropertySourceConstants kind, ResourceConstants resource, float base)
{
    // The levels are walked only once the resource is known to have an income property; for other
    // resources there is nothing to look up.
    auto properties = PropertyProxy::Instance();
    const PropertyConstants income = CityIncome::IncomeProperty(resource);
    if (!properties || income == PropertyConstants::NONE)
        return 0;
    float sum = 0;
    for (const auto& [name, level] : levels) {
        const auto id = ParseIdText<int64_t>(name);
        if (id)
            sum += SourceBonus(*properties, *id, level, kind, income, base, false);
    }
    return Cut(sum);
}

// One walk over the player's buffs serves two getters, and the flag picks which kind counts.
// Titles also bring in the related general property, while item buffs count for the income
// property alone. Neither kind has a level of its own here, so both are looked up at level 1.
int32_t SumBuffs(bool titles, ResourceConstants resource, float base)
{
    auto properties = PropertyProxy::Instance();
    auto buffs = BuffProxy::Instance();
    const PropertyConstants income = CityIncome::IncomeProperty(resource);
    if (!properties || !buffs || income == PropertyConstants::NONE)
        return 0;
    float sum = 0;
    for (const auto& buff : buffs->getAllPlayerBuffs()) {
        // An entry without its server record is passed over before its type, id or status is asked
        // for.
        if (!buff || !buff->ApiBuffVO())
            continue;
        if (titles) {
            if (BuffProxy::isPropertySourceTitle(buff->type()))
                sum += SourceBonus(*properties, buff->itemId(), 1, PropertySourceConstants::TITLE, income, base, true);
        } else if (buff->itemId() > 0 && buff->status() == 1 && BuffProxy::isPropertySourceBuff(buff->type())) {
            // An item buff has to have a positive id and status 1; titles are taken whatever their
            // status is.
            sum += SourceBonus(*properties, buff->itemId(), 1, PropertySourceConstants::BUFF, income, base, false);
        }
    }
    return Cut(sum);
}

// Scans the table from the start on every call. The pointer is borrowed from the table's row, so
// use it at once and do not keep or delete it. A table that throws while being read is logged and
// gives null, just like an id that is not found.
const UnitsGDS* UnitRow(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        for (const auto& row : gds->unitsGDS())
            if (row && row->ID == id)
                return row.get();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("CityIncome: the troop table: ") + e.what());
    }
    return nullptr;
}

double TroopsUpkeep(const std::vector<ZRClient::TroopPtr>& troops)
{
    double sum = 0;
    // The count is widened to double before the multiplication, so a very large army cannot
    // overflow an integer.
    for (const auto& troop : troops)
        if (troop)
            sum += static_cast<double>(troop->count) * troop->Upkeep();
    return sum;
}

}

// NONE marks a resource that the city does not produce. Callers test for it before asking for
// bonuses, so a new resource needs a case here and one in Buildings to count.
PropertyConstants CityIncome::IncomeProperty(ResourceConstants resource)
{
    switch (resource) {
    case ResourceConstants::FOOD:
        return PropertyConstants::FOOD_INCOME;
    case ResourceConstants::WOOD:
        return PropertyConstants::WOOD_INCOME;
    case ResourceConstants::STONE:
        return PropertyConstants::STONE_INCOME;
    case ResourceConstants::ORE:
        return PropertyConstants::ORE_INCOME;
    default:
        return PropertyConstants::NONE;
    }
}

// Without a city, or for a resource with no producing buildings, the list is empty and the
// caller's sum stays 0.
std::vector<std::shared_ptr<ZRClient::BuildingVO>> CityIncome::Buildings(ResourceConstants resource)
{
    auto city = CityProxy::Instance();
    if (!city)
        return {};
    switch (resource) {
    case ResourceConstants::FOOD:
        return city->City.Farms();
    case ResourceConstants::WOOD:
        return city->City.Woods();
    case ResourceConstants::STONE:
        return city->City.Stones();
    case ResourceConstants::ORE:
        return city->City.Ores();
    default:
        return {};
    }
}

int32_t CityIncome::getTotalBaseIncome(ResourceConstants resource)
{
    const PropertyConstants income = IncomeProperty(resource);
    if (income == PropertyConstants::NONE)
        return 0;
    // The sum is kept in 64 bits and limited at the end: two buildings of 1500000000 each make
    // 3000000000, which is returned as 2147483647 and does not wrap to a negative income.
    int64_t sum = 0;
    for (const auto& building : Buildings(resource))
        if (building)
            sum += building->effect(income);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Research is keyed by id text, which SumNamed parses. The related general property is not counted
// for it.
int32_t CityIncome::getScienceBonus(ResourceConstants resource, float base)
{
    auto research = ResearchProxy::Instance();
    return research ? SumNamed(research->getResourceResearchs(), PropertySourceConstants::RESEARCH, resource, base) : 0;
}

// Takes the same way as research, with the player's normal skills as the source.
int32_t CityIncome::getSkillBonus(ResourceConstants resource, float base)
{
    auto skills = SkillProxy::Instance();
    return skills ? SumNamed(skills->getPlayerNormalSkills(), PropertySourceConstants::SKILL, resource, base) : 0;
}

int32_t CityIncome::getItemBonus(ResourceConstants resource, float base) { return SumBuffs(false, resource, base); }

int32_t CityIncome::getTitleBonus(ResourceConstants resource, float base) { return SumBuffs(true, resource, base); }

int32_t CityIncome::getEquipBonus(ResourceConstants resource, float base)
{
    auto properties = PropertyProxy::Instance();
    auto equips = EquipProxy::Instance();
    const PropertyConstants income = IncomeProperty(resource);
    if (!properties || !equips || income == PropertyConstants::NONE)
        return 0;
    // Two parts are added up: the bonuses of the single worn pieces, and then those of the
    // equipment sets.
    float sum = 0;
    for (const auto& equip : equips->playerEquips)
        if (equip && equip->isEquiped)
            // A worn piece's bonuses are registered under its player equipment id.
            sum += SourceBonus(*properties, equip->PlayerEquipID, 1, PropertySourceConstants::EQUITMENT, income, base, true);
    // Set bonuses come from the equipment proxy and do not pass through SourceBonus, so the
    // related general property has to be added by hand in the next step.
    sum += equips->getEquipSetAppointBuff(income, base);
    if (const PropertyConstants related = PropertyProxy::getRelevantProperty(income); related != PropertyConstants::NONE)
        sum += equips->getEquipSetAppointBuff(related, base);
    return Cut(sum);
}

int32_t CityIncome::getAllianceResearchBonus(ResourceConstants resource, float base)
{
    auto properties = PropertyProxy::Instance();
    auto research = AllianceResearchProxy::Instance();
    const PropertyConstants income = IncomeProperty(resource);
    // The list is a pointer that may be null, which is why it is tested below along with the
    // proxies.
    const auto* list = research ? research->getResearchsByType(ALLIANCE_RESEARCH_PRODUCTION) : nullptr;
    if (!properties || !list || income == PropertyConstants::NONE)
        return 0;
    float sum = 0;
    for (const auto& [id, record] : *list)
        if (record)
            sum += SourceBonus(*properties, id, record->level, PropertySourceConstants::ALLIANCE_RESEARCH, income, base, false);
    return Cut(sum);
}

int32_t CityIncome::getRuneBonus(ResourceConstants resource, float base)
{
    auto properties = PropertyProxy::Instance();
    auto runes = RuneProxy::Instance();
    auto player = PlayerProxy::Instance();
    const PropertyConstants income = IncomeProperty(resource);
    // The order matters: the proxies and the player record must be known to exist before the rune
    // state and the active rune id are read through them.
    if (!properties || !runes || !player || !player->playerVO || !runes->isPlayerRuneActive() || income == PropertyConstants::NONE)
        return 0;
    const auto set = runes->FindSet(player->playerVO->activeRuneID);
    // One set is active at a time, so there is no sum to build; an id that matches no set gives 0.
    return set ? Cut(SourceBonus(*properties, set->id, set->level, PropertySourceConstants::RUNE_SET, income, base, true)) : 0;
}

int32_t CityIncome::getDragonSkillBonus(ResourceConstants resource, float base)
{
    auto properties = PropertyProxy::Instance();
    auto dragons = DragonProxy::Instance();
    const PropertyConstants income = IncomeProperty(resource);
    // Skills count for the default dragon alone, and without one the bonus is 0.
    const auto dragon = dragons ? dragons->getDefaultDragon() : nullptr;
    if (!properties || !dragon || income == PropertyConstants::NONE)
        return 0;
    float sum = 0;
    for (const auto& [id, level] : dragon->skillBonusDic())
        sum += SourceBonus(*properties, id, level, PropertySourceConstants::DRAGON_SKILL, income, base, true);
    return Cut(sum);
}

// Adds up three groups: the troops in the city, the traps, and the troops of busy march jobs.
// Without a city the result is 0.
float CityIncome::getTotalUpKeep()
{
    auto city = CityProxy::Instance();
    auto properties = PropertyProxy::Instance();
    if (!city)
        return 0;
    double sum = TroopsUpkeep(city->City.troops) + TroopsUpkeep(city->City.traps);
    for (const auto& job : city->GetWorkers(WorkerType::MARCH)) {
        // Both pointers are tested here because the loop below reads the troops straight through
        // them.
        if (!job || !job->isBusy() || !job->marchWorker || !job->marchWorker->troops)
            continue;
        for (const auto& [unit, count] : *job->marchWorker->troops) {
            // March troops come as id text and count, so the upkeep has to be found in the troop
            // table: 500 of a unit whose row says 3 add 1500. An id that does not parse or has no
            // row adds nothing.
            const auto id = ParseIdText<int32_t>(unit);
            const auto* row = id ? UnitRow(*id) : nullptr;
            if (row)
                sum += static_cast<double>(count) * row->UPKEEP;
        }
    }
    // The sum runs in double and is narrowed once, which keeps rounding from piling up over many
    // entries.
    const float base = static_cast<float>(sum);
    // Upkeep modifiers are applied to the whole sum. Without the property proxy the unmodified sum
    // is returned.
    return properties ? properties->GetProperty1(PropertyConstants::TROOP_UPKEEP, base) : base;
}

namespace {

// The unlock level of the resource's row; nothing without a row or a readable table.
std::optional<int32_t> RowUnlockLevel(ResourceConstants resource)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return std::nullopt;
    try {
        // The lookup gives a pointer to a smart pointer, so both the entry and the row it holds
        // have to be checked.
        const auto* row = gds->gatheringResource().Find(resource);
        if (row && *row)
            return (*row)->UNLOCK_LEVEL;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("CityIncome: the resource table: ") + e.what());
    }
    return std::nullopt;
}

}

// Here a missing row and a real unlock level of 0 look alike; code that must tell them apart uses
// RowUnlockLevel.
int32_t CityIncome::UnlockLevel(ResourceConstants resource) { return RowUnlockLevel(resource).value_or(0); }

bool CityIncome::IsResDisplay(ResourceConstants resource)
{
    auto city = CityProxy::Instance();
    auto castle = city ? city->City.getCastleBuilding() : nullptr;
    if (!castle)
        return false;
    // A missing row hides the resource. Going through UnlockLevel would turn it into 0 and show
    // the resource at any castle level. With an unlock level of 10, a castle at 10 shows it and
    // one at 9 does not.
    const auto unlock = RowUnlockLevel(resource);
    return unlock && castle->level >= *unlock;
}
