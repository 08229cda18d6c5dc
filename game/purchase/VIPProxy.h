#pragma once
#include "content/tables/PropertyConstants.h"
#include "core/mvc/Proxy.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

struct VIPServiceGDS;

// The VIP model: whether VIP runs, and what the privileges of a VIP level row add to a
// property; the flag of the small VIP tutorial.
class VIPProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "VIPProxy";
    VIPProxy() : Proxy(NAME) { }
    static std::shared_ptr<VIPProxy> Instance() { return FindRegistered<VIPProxy>(NAME); }

    // 1 once the server has started the small VIP tutorial.
    int32_t sfte_vip_active { 0 };

    // While the city's VIP job is busy with time left.
    static bool isVipActive();
    // [0] the row's percent privileges of the property, [1] its absolute ones.
    static std::array<float, 2> getVIPPropertyNum(PropertyConstants property, const VIPServiceGDS& row);
    // What the row's privileges of the property add to a base, each valued alone.
    static float getVIPPropertyBonus(PropertyConstants property, float base, const VIPServiceGDS& row);
    static float getVIPResourceIncomeBonus(float base, const VIPServiceGDS& row);
    static float getVIPWoodIncomeBonus(float base, const VIPServiceGDS& row);
    static float getVIPFoodIncomeBonus(float base, const VIPServiceGDS& row);
    static float getVIPStoneIncomeBonus(float base, const VIPServiceGDS& row);
    static float getVIPOreIncomeBonus(float base, const VIPServiceGDS& row);
};
