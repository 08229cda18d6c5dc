/*
 * Answers what a VIP level grants and whether the player can use it now. Privileges turns the
 * numbered columns of a table row into an array, and the bonus methods walk that array, keep the
 * slots of the wanted property and add up their values. PrivilegeAllowed builds on them: it checks
 * the player's level first and the running VIP time second, and opens the matching alert or item
 * window when it refuses. Nothing is cached, so the table, player and city are consulted afresh
 * when a check needs them.
 */
#include "game/purchase/VIPProxy.h"
#include "content/GDSManager.h"
#include "content/tables/ResearchTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/QuickWindow.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/property/PropertyProxy.h"
#include "game/purchase/VIPVO.h"

// Column n lands at position n - 1, so column 5 is at [4]. VIPItem compares two levels position by
// position, so the order must not change and empty columns stay in the array.
std::array<VIPProxy::Privilege, 16> VIPProxy::Privileges(const VIPServiceGDS& r)
{
    return { { { r.VIP_PRIVILEGE_1, r.VIP_PRIVILEGE_NUM_1 }, { r.VIP_PRIVILEGE_2, r.VIP_PRIVILEGE_NUM_2 }, { r.VIP_PRIVILEGE_3, r.VIP_PRIVILEGE_NUM_3 },
        { r.VIP_PRIVILEGE_4, r.VIP_PRIVILEGE_NUM_4 }, { r.VIP_PRIVILEGE_5, r.VIP_PRIVILEGE_NUM_5 }, { r.VIP_PRIVILEGE_6, r.VIP_PRIVILEGE_NUM_6 },
        { r.VIP_PRIVILEGE_7, r.VIP_PRIVILEGE_NUM_7 }, { r.VIP_PRIVILEGE_8, r.VIP_PRIVILEGE_NUM_8 }, { r.VIP_PRIVILEGE_9, r.VIP_PRIVILEGE_NUM_9 },
        { r.VIP_PRIVILEGE_10, r.VIP_PRIVILEGE_NUM_10 }, { r.VIP_PRIVILEGE_11, r.VIP_PRIVILEGE_NUM_11 }, { r.VIP_PRIVILEGE_12, r.VIP_PRIVILEGE_NUM_12 },
        { r.VIP_PRIVILEGE_13, r.VIP_PRIVILEGE_NUM_13 }, { r.VIP_PRIVILEGE_14, r.VIP_PRIVILEGE_NUM_14 }, { r.VIP_PRIVILEGE_15, r.VIP_PRIVILEGE_NUM_15 },
        { r.VIP_PRIVILEGE_16, r.VIP_PRIVILEGE_NUM_16 } } };
}

std::shared_ptr<ZRClient::Worker> VIPProxy::VipWorker()
{
    const auto city = CityProxy::Instance();
    return city ? city->GetVIPWorker() : nullptr;
}

// Both conditions are needed: a job still marked busy whose time has run out does not count.
// Without a city or a worker VIP is inactive.
bool VIPProxy::isVipActive()
{
    const auto worker = VipWorker();
    return worker && worker->isBusy() && worker->Lefttime() > 0;
}

float VIPProxy::getEffectBonus(PropertyConstants property, float base, int32_t effectID, int32_t effectNum)
{
    if (PropertyProxy::getEffectID(effectID) != property)
        return 0;
    return PropertyProxy::getAppointEffectValue(effectID, static_cast<float>(effectNum), base);
}

void VIPProxy::setEffectValue(PropertyConstants property, std::array<float, 2>& bonus, int32_t effectID, int32_t effectNum)
{
    // The result of getPercent is used directly as the array index and so has to be 0 or 1. The
    // amount is added to what is there, which leaves clearing the array to the caller.
    if (PropertyProxy::getEffectID(effectID) == property)
        bonus[static_cast<size_t>(PropertyProxy::getPercent(effectID))] += static_cast<float>(effectNum);
}

// Percent amounts of 5 and 10 and an absolute amount of 200 for the same property give { 15, 200
// }. Slots with an effect id of 0 or less are skipped as empty.
std::array<float, 2> VIPProxy::getVIPPropertyNum(PropertyConstants property, const VIPServiceGDS& row)
{
    std::array<float, 2> sums { 0, 0 };
    for (const auto& [effect, amount] : Privileges(row))
        if (effect > 0)
            setEffectValue(property, sums, effect, amount);
    return sums;
}

float VIPProxy::getVIPPropertyBonus(PropertyConstants property, float base, const VIPServiceGDS& row)
{
    float bonus = 0;
    // Every slot is valued on the same unchanged base, so several privileges of one property add
    // up and do not compound.
    for (const auto& [effect, amount] : Privileges(row))
        if (effect > 0)
            bonus += getEffectBonus(property, base, effect, amount);
    return bonus;
}

float VIPProxy::getVIPResourceIncomeBonus(float base, const VIPServiceGDS& row) { return getVIPPropertyBonus(PropertyConstants::RESOURCE_INCOME, base, row); }
float VIPProxy::getVIPWoodIncomeBonus(float base, const VIPServiceGDS& row) { return getVIPPropertyBonus(PropertyConstants::WOOD_INCOME, base, row); }
float VIPProxy::getVIPFoodIncomeBonus(float base, const VIPServiceGDS& row) { return getVIPPropertyBonus(PropertyConstants::FOOD_INCOME, base, row); }
float VIPProxy::getVIPStoneIncomeBonus(float base, const VIPServiceGDS& row) { return getVIPPropertyBonus(PropertyConstants::STONE_INCOME, base, row); }
float VIPProxy::getVIPOreIncomeBonus(float base, const VIPServiceGDS& row) { return getVIPPropertyBonus(PropertyConstants::ORE_INCOME, base, row); }

bool VIPProxy::PrivilegeAllowed(PropertyConstants property, int32_t VIPServiceGDS::*column)
{
    auto gds = GDSManager::Instance();
    auto player = PlayerProxy::Instance();
    std::shared_ptr<VIPServiceGDS> row;
    int32_t firstPrivileged = 0;
    if (gds) {
        try {
            // Without a player the check runs as level 0.
            const int32_t vip = player ? player->VIP() : 0;
            // One pass finds both the player's row and the first level, in table order, whose
            // column is 1. That level is needed only for the alert and stays 0 if no row is
            // marked.
            for (const auto& r : gds->vipServiceGDS()) {
                if (!r)
                    continue;
                if (!row && r->VIP_LV == vip)
                    row = r;
                if (firstPrivileged == 0 && (*r).*column == 1)
                    firstPrivileged = r->VIP_LV;
            }
        } catch (const std::exception& e) {
            ZRLog::PrintfError(std::string("VIPProxy: the VIP table: ") + e.what());
        }
    }
    // Not finding the player's level refuses just like a bonus below 0.001, which is measured on a
    // base of 0.
    if (!row || getVIPPropertyBonus(property, 0, *row) < 0.001f) {
        ZRAlert::Show(ZR::Translate("alert.notice.viplv.not.enough", { { "viplv", std::to_string(firstPrivileged) } }), "", ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
        return false;
    }
    if (!isVipActive()) {
        // The answer is false even when no item data or window is available; the player then
        // simply sees no offer.
        auto data = ItemProxy::getActiveVIPItemData();
        auto quick = QuickWindow::instance.Get();
        if (data && quick) {
            // The callback looks the window up again when it runs, so it holds no reference to it.
            // It is set before Show, which receives the data.
            data->callback = [] {
                if (auto q = QuickWindow::instance.Get())
                    q->Hide();
            };
            // Naming TopWindow selects that class's Show and bypasses any override or overload in
            // QuickWindow.
            quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::any(data));
        }
        return false;
    }
    return true;
}
