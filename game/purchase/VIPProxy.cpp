#include "game/purchase/VIPProxy.h"
#include "content/tables/PropertyFormula.h"
#include "content/tables/ResearchTables.h"
#include "core/services/ICityProxy.h"
#include <utility>

namespace {

// (effect id, amount) of the row's sixteen privileges.
std::array<std::pair<int32_t, int32_t>, 16> Privileges(const VIPServiceGDS& r)
{
    return { { { r.VIP_PRIVILEGE_1, r.VIP_PRIVILEGE_NUM_1 }, { r.VIP_PRIVILEGE_2, r.VIP_PRIVILEGE_NUM_2 }, { r.VIP_PRIVILEGE_3, r.VIP_PRIVILEGE_NUM_3 },
        { r.VIP_PRIVILEGE_4, r.VIP_PRIVILEGE_NUM_4 }, { r.VIP_PRIVILEGE_5, r.VIP_PRIVILEGE_NUM_5 }, { r.VIP_PRIVILEGE_6, r.VIP_PRIVILEGE_NUM_6 },
        { r.VIP_PRIVILEGE_7, r.VIP_PRIVILEGE_NUM_7 }, { r.VIP_PRIVILEGE_8, r.VIP_PRIVILEGE_NUM_8 }, { r.VIP_PRIVILEGE_9, r.VIP_PRIVILEGE_NUM_9 },
        { r.VIP_PRIVILEGE_10, r.VIP_PRIVILEGE_NUM_10 }, { r.VIP_PRIVILEGE_11, r.VIP_PRIVILEGE_NUM_11 }, { r.VIP_PRIVILEGE_12, r.VIP_PRIVILEGE_NUM_12 },
        { r.VIP_PRIVILEGE_13, r.VIP_PRIVILEGE_NUM_13 }, { r.VIP_PRIVILEGE_14, r.VIP_PRIVILEGE_NUM_14 }, { r.VIP_PRIVILEGE_15, r.VIP_PRIVILEGE_NUM_15 },
        { r.VIP_PRIVILEGE_16, r.VIP_PRIVILEGE_NUM_16 } } };
}

bool OfProperty(int32_t effect, PropertyConstants property)
{
    return effect >= PropertyFormula::MIN_EFFECT_ID && effect / 10 == static_cast<int32_t>(property);
}

}

bool VIPProxy::isVipActive()
{
    const auto city = ICityProxy::Instance();
    return city && city->IsVipJobActive();
}

std::array<float, 2> VIPProxy::getVIPPropertyNum(PropertyConstants property, const VIPServiceGDS& row)
{
    std::array<float, 2> sums { 0, 0 };
    for (const auto& [effect, amount] : Privileges(row))
        if (OfProperty(effect, property))
            sums[effect % 2] += static_cast<float>(amount);
    return sums;
}

float VIPProxy::getVIPPropertyBonus(PropertyConstants property, float base, const VIPServiceGDS& row)
{
    float bonus = 0;
    for (const auto& [effect, amount] : Privileges(row))
        if (OfProperty(effect, property))
            bonus += PropertyFormula::getAppointEffectValue(effect, static_cast<float>(amount), base);
    return bonus;
}

float VIPProxy::getVIPResourceIncomeBonus(float base, const VIPServiceGDS& row) { return getVIPPropertyBonus(PropertyConstants::RESOURCE_INCOME, base, row); }
float VIPProxy::getVIPWoodIncomeBonus(float base, const VIPServiceGDS& row) { return getVIPPropertyBonus(PropertyConstants::WOOD_INCOME, base, row); }
float VIPProxy::getVIPFoodIncomeBonus(float base, const VIPServiceGDS& row) { return getVIPPropertyBonus(PropertyConstants::FOOD_INCOME, base, row); }
float VIPProxy::getVIPStoneIncomeBonus(float base, const VIPServiceGDS& row) { return getVIPPropertyBonus(PropertyConstants::STONE_INCOME, base, row); }
float VIPProxy::getVIPOreIncomeBonus(float base, const VIPServiceGDS& row) { return getVIPPropertyBonus(PropertyConstants::ORE_INCOME, base, row); }
