#pragma once
#include "content/tables/CostRecords.h"
#include "content/tables/PropertyConstants.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace ZRClient {
struct BuildingVO;
}

// Where the city's hourly income of food, wood, stone and ore comes from: the base income
// of its resource buildings and the bonus of each kind of source on it, and what the
// troops eat. Each bonus is the float sum over its sources cut toward zero once.
class CityIncome final {
public:
    // FOOD_INCOME, WOOD_INCOME, STONE_INCOME or ORE_INCOME; NONE for any other resource.
    static PropertyConstants IncomeProperty(ResourceConstants resource);
    // The city's buildings of the resource, in the city's order.
    static std::vector<std::shared_ptr<ZRClient::BuildingVO>> Buildings(ResourceConstants resource);
    // The sum of the buildings' own values of the income property.
    static int32_t getTotalBaseIncome(ResourceConstants resource);

    static int32_t getScienceBonus(ResourceConstants resource, float base);
    static int32_t getSkillBonus(ResourceConstants resource, float base);
    static int32_t getItemBonus(ResourceConstants resource, float base);
    static int32_t getEquipBonus(ResourceConstants resource, float base);
    static int32_t getTitleBonus(ResourceConstants resource, float base);
    static int32_t getAllianceResearchBonus(ResourceConstants resource, float base);
    // Runes give nothing until the player's active rune set is kept.
    static int32_t getRuneBonus(ResourceConstants resource, float base);
    // The default dragon's learnt skills, on the income and on the general income.
    static int32_t getDragonSkillBonus(ResourceConstants resource, float base);

    // The troop upkeep property on the upkeep of the city's troops and traps and of the
    // troops out on busy marches.
    static float getTotalUpKeep();
    // Whether the castle has reached the resource's unlock level; false without a castle or
    // without the resource's row.
    static bool IsResDisplay(ResourceConstants resource);
    // The unlock level of the resource's row; 0 without one.
    static int32_t UnlockLevel(ResourceConstants resource);
};
