// The city's income figures by their readers' names, and the capacities its buildings
// and bonuses grant.
#include "content/tables/BuildingConstants.h"
#include "content/tables/PropertyConstants.h"
#include "core/utils/TruncateToInt.h"
#include "game/city/BuildingProxy.h"
#include "game/city/CityIncome.h"
#include "game/city/CityProxy.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <limits>

namespace {

using R = ResourceConstants;

// The CityIncome calls take the base as a float, which holds whole numbers exactly only up to
// 16,777,216. A base of 16,777,217 goes in as 16,777,216, so bonuses on very large incomes are
// approximate.
float Base(int32_t baseValue) { return static_cast<float>(baseValue); }

// Narrows a 64-bit total to the int32_t the getters return. A sum outside the range sticks at the
// nearest limit, so a huge army reads as 2,147,483,647 and not as a wrapped negative number.
int32_t Clamp32(int64_t sum)
{
    // The template argument is spelled out because the sum is 64-bit and the limits are int32_t;
    // std::clamp could not deduce one common type from them.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// What the player's bonuses contribute for a property on the given base. Without a registered
// PropertyProxy the answer is 0, so a caller that adds it to a building figure still gets the
// building part.
float Buff(PropertyConstants property, float base)
{
    auto properties = PropertyProxy::Instance();
    return properties ? properties->GetBuff1(property, base) : 0;
}

// The building half of the capacities below, looked up by building type and not through a
// CityProxy, which lets the static getters use it without an instance.
float WallsEffect(PropertyConstants property) { return BuildingProxy::GetBuildingsEffects(static_cast<int32_t>(BuildingConstants::WALLS), property); }

}

// These getters are static and read no CityProxy member: the resource constant is fixed here and
// CityIncome does the work. The name and the constant must agree, since a wrong constant would
// still compile.
int32_t CityProxy::getTotalFoodBaseIncome() { return CityIncome::getTotalBaseIncome(R::FOOD); }
int32_t CityProxy::getTotalWoodBaseIncome() { return CityIncome::getTotalBaseIncome(R::WOOD); }
int32_t CityProxy::getTotalStoneBaseIncome() { return CityIncome::getTotalBaseIncome(R::STONE); }
int32_t CityProxy::getTotalOreBaseIncome() { return CityIncome::getTotalBaseIncome(R::ORE); }

// The forms with a base work on the caller's figure, which need not be the city's own income. The
// result is the bonus alone, without the base in it.
int32_t CityProxy::getFoodScienceBonus(int32_t baseValue) { return CityIncome::getScienceBonus(R::FOOD, Base(baseValue)); }
int32_t CityProxy::getFoodSkillBonus(int32_t baseValue) { return CityIncome::getSkillBonus(R::FOOD, Base(baseValue)); }
int32_t CityProxy::getFoodItemBonus(int32_t baseValue) { return CityIncome::getItemBonus(R::FOOD, Base(baseValue)); }
int32_t CityProxy::getFoodAllianceResearchBonus(int32_t baseValue) { return CityIncome::getAllianceResearchBonus(R::FOOD, Base(baseValue)); }
// Equipment, title, rune and dragon skill bonuses come only in the form with a base, so a caller
// has to fetch the base income first.
int32_t CityProxy::getFoodEquipBonus(int32_t baseValue) { return CityIncome::getEquipBonus(R::FOOD, Base(baseValue)); }
int32_t CityProxy::getFoodTitleBonus(int32_t baseValue) { return CityIncome::getTitleBonus(R::FOOD, Base(baseValue)); }
int32_t CityProxy::getFoodRuneBonus(int32_t baseValue) { return CityIncome::getRuneBonus(R::FOOD, Base(baseValue)); }
int32_t CityProxy::getFoodDragonSkillBonus(int32_t baseValue) { return CityIncome::getDragonSkillBonus(R::FOOD, Base(baseValue)); }
// Works out the base income again and hands it to the form with a base. Showing several bonuses
// together is cheaper with one getTotalFoodBaseIncome() call whose result is passed to each.
int32_t CityProxy::getFoodScienceBonus() { return getFoodScienceBonus(getTotalFoodBaseIncome()); }
int32_t CityProxy::getFoodSkillBonus() { return getFoodSkillBonus(getTotalFoodBaseIncome()); }
int32_t CityProxy::getFoodItemBonus() { return getFoodItemBonus(getTotalFoodBaseIncome()); }
int32_t CityProxy::getFoodAllianceResearchBonus() { return getFoodAllianceResearchBonus(getTotalFoodBaseIncome()); }

// Same pattern as for food, with only the resource constant changed. A new kind of bonus has to be
// added to all four resource blocks to keep them alike.
int32_t CityProxy::getWoodScienceBonus(int32_t baseValue) { return CityIncome::getScienceBonus(R::WOOD, Base(baseValue)); }
int32_t CityProxy::getWoodSkillBonus(int32_t baseValue) { return CityIncome::getSkillBonus(R::WOOD, Base(baseValue)); }
int32_t CityProxy::getWoodItemBonus(int32_t baseValue) { return CityIncome::getItemBonus(R::WOOD, Base(baseValue)); }
int32_t CityProxy::getWoodAllianceResearchBonus(int32_t baseValue) { return CityIncome::getAllianceResearchBonus(R::WOOD, Base(baseValue)); }
int32_t CityProxy::getWoodEquipBonus(int32_t baseValue) { return CityIncome::getEquipBonus(R::WOOD, Base(baseValue)); }
int32_t CityProxy::getWoodTitleBonus(int32_t baseValue) { return CityIncome::getTitleBonus(R::WOOD, Base(baseValue)); }
int32_t CityProxy::getWoodRuneBonus(int32_t baseValue) { return CityIncome::getRuneBonus(R::WOOD, Base(baseValue)); }
int32_t CityProxy::getWoodDragonSkillBonus(int32_t baseValue) { return CityIncome::getDragonSkillBonus(R::WOOD, Base(baseValue)); }
// The base must be that of the same resource: taking the food base here would still compile and
// give a plausible but wrong wood bonus.
int32_t CityProxy::getWoodScienceBonus() { return getWoodScienceBonus(getTotalWoodBaseIncome()); }
int32_t CityProxy::getWoodSkillBonus() { return getWoodSkillBonus(getTotalWoodBaseIncome()); }
int32_t CityProxy::getWoodItemBonus() { return getWoodItemBonus(getTotalWoodBaseIncome()); }
int32_t CityProxy::getWoodAllianceResearchBonus() { return getWoodAllianceResearchBonus(getTotalWoodBaseIncome()); }

int32_t CityProxy::getStoneScienceBonus(int32_t baseValue) { return CityIncome::getScienceBonus(R::STONE, Base(baseValue)); }
int32_t CityProxy::getStoneSkillBonus(int32_t baseValue) { return CityIncome::getSkillBonus(R::STONE, Base(baseValue)); }
int32_t CityProxy::getStoneItemBonus(int32_t baseValue) { return CityIncome::getItemBonus(R::STONE, Base(baseValue)); }
int32_t CityProxy::getStoneAllianceResearchBonus(int32_t baseValue) { return CityIncome::getAllianceResearchBonus(R::STONE, Base(baseValue)); }
int32_t CityProxy::getStoneEquipBonus(int32_t baseValue) { return CityIncome::getEquipBonus(R::STONE, Base(baseValue)); }
int32_t CityProxy::getStoneTitleBonus(int32_t baseValue) { return CityIncome::getTitleBonus(R::STONE, Base(baseValue)); }
int32_t CityProxy::getStoneRuneBonus(int32_t baseValue) { return CityIncome::getRuneBonus(R::STONE, Base(baseValue)); }
int32_t CityProxy::getStoneDragonSkillBonus(int32_t baseValue) { return CityIncome::getDragonSkillBonus(R::STONE, Base(baseValue)); }
int32_t CityProxy::getStoneScienceBonus() { return getStoneScienceBonus(getTotalStoneBaseIncome()); }
int32_t CityProxy::getStoneSkillBonus() { return getStoneSkillBonus(getTotalStoneBaseIncome()); }
int32_t CityProxy::getStoneItemBonus() { return getStoneItemBonus(getTotalStoneBaseIncome()); }
int32_t CityProxy::getStoneAllianceResearchBonus() { return getStoneAllianceResearchBonus(getTotalStoneBaseIncome()); }

int32_t CityProxy::getOreScienceBonus(int32_t baseValue) { return CityIncome::getScienceBonus(R::ORE, Base(baseValue)); }
int32_t CityProxy::getOreSkillBonus(int32_t baseValue) { return CityIncome::getSkillBonus(R::ORE, Base(baseValue)); }
int32_t CityProxy::getOreItemBonus(int32_t baseValue) { return CityIncome::getItemBonus(R::ORE, Base(baseValue)); }
int32_t CityProxy::getOreAllianceResearchBonus(int32_t baseValue) { return CityIncome::getAllianceResearchBonus(R::ORE, Base(baseValue)); }
int32_t CityProxy::getOreEquipBonus(int32_t baseValue) { return CityIncome::getEquipBonus(R::ORE, Base(baseValue)); }
int32_t CityProxy::getOreTitleBonus(int32_t baseValue) { return CityIncome::getTitleBonus(R::ORE, Base(baseValue)); }
int32_t CityProxy::getOreRuneBonus(int32_t baseValue) { return CityIncome::getRuneBonus(R::ORE, Base(baseValue)); }
int32_t CityProxy::getOreDragonSkillBonus(int32_t baseValue) { return CityIncome::getDragonSkillBonus(R::ORE, Base(baseValue)); }
int32_t CityProxy::getOreScienceBonus() { return getOreScienceBonus(getTotalOreBaseIncome()); }
int32_t CityProxy::getOreSkillBonus() { return getOreSkillBonus(getTotalOreBaseIncome()); }
int32_t CityProxy::getOreItemBonus() { return getOreItemBonus(getTotalOreBaseIncome()); }
int32_t CityProxy::getOreAllianceResearchBonus() { return getOreAllianceResearchBonus(getTotalOreBaseIncome()); }

float CityProxy::getTotalUpKeep() { return CityIncome::getTotalUpKeep(); }

bool CityProxy::IsResDisplay(ResourceConstants type) { return CityIncome::IsResDisplay(type); }

int32_t CityProxy::getTotalCityTrap() const
{
    // Summed in 64 bits, as several int32_t counts together can pass the int32_t range: two
    // records of 1,500,000,000 make 3,000,000,000, which is returned as 2,147,483,647. Empty
    // pointers in the list are skipped.
    int64_t total = 0;
    for (const auto& trap : City.traps)
        if (trap)
            total += trap->count;
    return Clamp32(total);
}

// Adds up the troops of all types over the busy march jobs. With one busy march of 1000 and 500
// troops and an idle one of 2000, the result is 1500.
int32_t CityProxy::getTotalMarchTroop() const
{
    int64_t total = 0;
    for (const auto& job : GetMarchWorkers()) {
        // The order matters, as each test guards the pointer the next one follows. An idle job can
        // still be in the list, and its troops must not count as being out; a march without a
        // troop list adds nothing.
        if (!job || !job->isBusy() || !job->marchWorker || !job->marchWorker->troops)
            continue;
        // The type is not used here, as only the head count matters.
        for (const auto& [type, count] : *job->marchWorker->troops)
            total += count;
    }
    return Clamp32(total);
}

float CityProxy::getMaxTroopsPerMarchBase() const
{
    // The drill grounds may not be built yet, so the pointer is tested before its effect is read.
    // The figure carries no bonus; getMaxTroopsPerMarchBuff gives that part separately for a value
    // the caller passes.
    const auto drill = City.FindDrillGroundsBuilding();
    return drill ? static_cast<float>(drill->effect(PropertyConstants::MARCH_CAPACITY)) : 0;
}

float CityProxy::getMarchSlotBase() const
{
    // Same source as the march capacity, but another effect of the same building, so both drop to
    // 0 together when there are no drill grounds.
    const auto drill = City.FindDrillGroundsBuilding();
    return drill ? static_cast<float>(drill->effect(PropertyConstants::MARCH_SLOTS)) : 0;
}

float CityProxy::getMaxTroopsPerMarchBuff(float value)
{
    auto properties = PropertyProxy::Instance();
    // Returns the bonus and not the raised value, so 0 is the neutral answer when no PropertyProxy
    // is registered: added to a base, it leaves the base unchanged.
    return properties ? properties->GetAbsBuff(PropertyConstants::MARCH_CAPACITY, value) : 0;
}

float CityProxy::getMarchSlotBuff(float value)
{
    auto properties = PropertyProxy::Instance();
    return properties ? properties->GetAbsBuff(PropertyConstants::MARCH_SLOTS, value) : 0;
}

// With base 0 only the absolute bonuses count.
float CityProxy::getTotalTrapCapacity() { return Buff(PropertyConstants::TRAP_CAPACITY, 0) + WallsEffect(PropertyConstants::TRAP_CAPACITY); }

// Comes from the walls alone: unlike the trap and defence capacities, no player bonus is added.
float CityProxy::getBuildTrapNumber() { return WallsEffect(PropertyConstants::TRAP_BUILD_NUMBER); }

// Bonuses and walls are simply added, so a bonus of 500 and a walls effect of 2000 give 2500.
// Without a PropertyProxy the walls' part remains.
float CityProxy::getTotalCityDefenseCapacity() { return Buff(PropertyConstants::CITY_DEFENSE, 0) + WallsEffect(PropertyConstants::CITY_DEFENSE); }
