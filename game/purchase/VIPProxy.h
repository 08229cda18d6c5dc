#pragma once
#include "content/tables/PropertyConstants.h"
#include "core/mvc/Proxy.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

struct VIPServiceGDS;
namespace ZRClient {
class Worker;
class VIPVO;
}

// The VIP model: whether VIP runs, and what the privileges of a VIP level row add to a
// property; the flag of the small VIP tutorial. It keeps no copy of the VIP data.
class VIPProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "VIPProxy";
    VIPProxy() : Proxy(NAME) { }
    static std::shared_ptr<VIPProxy> Instance() { return FindRegistered<VIPProxy>(NAME); }

    // 1 once the server has started the small VIP tutorial.
    int32_t sfte_vip_active { 0 };
    // A slot nothing fills.
    std::shared_ptr<ZRClient::VIPVO> vipVO;
    void SeedVIP() { }
    void SeedGdsVIP() { }

    // The city's VIP job, or none.
    static std::shared_ptr<ZRClient::Worker> VipWorker();
    // While the city's VIP job is busy with time left.
    static bool isVipActive();

    // (effect id, amount) of the row's columns 1 to 16.
    using Privilege = std::pair<int32_t, int32_t>;
    static std::array<Privilege, 16> Privileges(const VIPServiceGDS& row);

    // What one column gives the property on a base; 0 for a column of another property.
    static float getEffectBonus(PropertyConstants property, float base, int32_t effectID, int32_t effectNum);
    // Adds one column of the property to [0] its percent sum or [1] its absolute sum.
    static void setEffectValue(PropertyConstants property, std::array<float, 2>& bonus, int32_t effectID, int32_t effectNum);
    // [0] the row's percent privileges of the property, [1] its absolute ones.
    static std::array<float, 2> getVIPPropertyNum(PropertyConstants property, const VIPServiceGDS& row);
    // What the row's privileges of the property add to a base, each valued alone.
    static float getVIPPropertyBonus(PropertyConstants property, float base, const VIPServiceGDS& row);
    // Whether the player may use a VIP privilege now: the player's VIP level must grant the
    // property (else the alert names the first level whose column marks it) and VIP must run
    // (else the VIP items are offered in the quick window).
    static bool PrivilegeAllowed(PropertyConstants property, int32_t VIPServiceGDS::*column);
    static float getVIPResourceIncomeBonus(float base, const VIPServiceGDS& row);
    static float getVIPWoodIncomeBonus(float base, const VIPServiceGDS& row);
    static float getVIPFoodIncomeBonus(float base, const VIPServiceGDS& row);
    static float getVIPStoneIncomeBonus(float base, const VIPServiceGDS& row);
    static float getVIPOreIncomeBonus(float base, const VIPServiceGDS& row);
};
