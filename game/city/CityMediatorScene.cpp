// The city scene kept in step with the model: entering and leaving, buildings redrawn
// after the server changed them, upgrade marks, states, troops, boosts, merchant, dragon.
#include "content/GameConfigGDS.h"
#include "content/tables/BuildingConstants.h"
#include "core/map/TypeMaps.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/Translate.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingLayer.h"
#include "game/city/City.h"
#include "game/city/CityMediator.h"
#include "game/city/CityProxy.h"
#include "game/city/InCityUI.h"
#include "game/city/MerchantBuilding.h"
#include "game/city/Slot.h"
#include "game/dragon/DragonProxy.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/march/MapMerchantVO.h"
#include "ui/toast/ToasterProxy.h"
#include <string>
#include <utility>

namespace {

using B = BuildingConstants;

// The argument is the name of the placeholder in the translated text, not its value. The two
// messages below name theirs differently, building_name and buildname, so it has to match the key.
void Toast(std::string_view key, std::string_view argument, const ZRClient::BuildingVO& building)
{
    auto toaster = ToasterProxy::Instance();
    if (!toaster)
        return;
    const auto name = ZR::Translate("building." + building.type_name() + ".name");
    toaster->ShowToaster(ZR::Translate(key, { { std::string(argument), name } }), std::string(CityMediator::TOAST_ICON), 0);
}

}

void CityMediator::EnterCity()
{
    auto city = City();
    auto proxy = CityProxy();
    if (city && proxy)
        city->Enter(proxy->City);
    // Sent even when there is no city or model to enter.
    DefaultNotication::Send(DefaultNotication::CHECK_UPGRADE_COMMAND);
}

// The callback is used up on exactly one path: moved into the city's Leave, or called here.
void CityMediator::LeaveCity(std::function<void()> callback)
{
    if (auto city = City()) {
        city->Leave(std::move(callback));
        return;
    }
    // No city to hide: the switch goes on at once.
    if (callback)
        callback();
}

// Brings the slot in line with the changed record. A status of -1 means the building is gone: its
// marks are cleared and the slot becomes bare ground. Otherwise the slot is redrawn, and a level
// change adds the effect and a toaster. Nothing happens, not even the closing notice, while the
// city is not shown.
void CityMediator::UpdateBuilding(const ZRClient::BuildingPtr& building)
{
    auto city = City();
    auto overlay = Overlay();
    if (!Shown() || !building || !city)
        return;
    auto slot = SlotOf(building);
    if (building->status == -1) {
        if (overlay) {
            if (slot) {
                overlay->RemoveProgressBar(slot);
                // Help mark and free flag are removed by slot here, because a building update
                // carries no job id to find them by.
                overlay->RemoveHelpFinalBySlot(slot);
                overlay->RemoveFreeFinalBySlot(slot);
            }
            overlay->RemoveResourceFinal(building);
            if (slot)
                overlay->RemoveResourceUpAni(slot);
        }
        if (auto menus = CircleMenuProxy::Instance())
            menus->HideMenu(building->slot);
        if (slot)
            city->UpdateSlot(slot, static_cast<int32_t>(B::GROUND), 0, ZRClient::BuildingState::NORMAL, false);
        Toast("toaster.building.destory", "building_name", *building);
    } else {
        if (slot)
            city->UpdateSlot(slot, building->type_id, building->level, ZRClient::BuildingState::NORMAL, building->CheckRequirements());
        if (building->IsLevelChange) {
            if (overlay && slot)
                overlay->showBuildingUpgradeEffect(slot);
            Toast("toaster.building.finished", "buildname", *building);
        }
    }
    // Castle and walls change more than their own slot when their level changes, so the city is
    // drawn again around them; a removed building is left out.
    if (building->IsLevelChange && building->status != -1) {
        auto proxy = CityProxy();
        auto layer = city->buildings.Get();
        if (building->type_id == static_cast<int32_t>(B::CASTLE) && layer && proxy) {
            // Unset lock slots are passed as an empty table, so the tips are still updated.
            layer->UpdateFieldAreaUnlockTipEffect(building->level, proxy->City.lockSlots.value_or(ZR::IdCounts {}));
            // An exact match makes this a single step: with an unlock level of 10, going from 9 to
            // 10 opens the slot and going from 10 to 11 does not. The slot is opened before
            // ShowBuildings so that it can be filled.
            if (building->level == GameConfigGDS::UnlockMiracleLevel()) {
                layer->UnlockMiracleSlot();
                city->ShowBuildings(proxy->City.Buildings());
            }
        } else if (building->type_id == static_cast<int32_t>(B::WALLS) && proxy) {
            // The old walls are taken out first, so ShowBuildings sets them up anew.
            if (slot)
                slot->RemoveBuilding();
            city->ShowBuildings(proxy->City.Buildings());
        }
    }
    DefaultNotication::Send(DefaultNotication::CHECK_UPGRADE_COMMAND);
}

// Ids whose building has no slot or no view are skipped; reach turns the mark on or off for the
// whole list.
void CityMediator::ShowUpgradeIco(const std::vector<int64_t>& buildList, bool reach)
{
    auto proxy = CityProxy();
    if (!Shown() || !proxy)
        return;
    for (const int64_t id : buildList) {
        auto slot = SlotOf(proxy->City.FindBuildingById(id));
        if (auto view = slot ? slot->Building() : nullptr)
            view->ShowUpgrade(reach);
    }
}

// Runs whether or not the city is shown, unlike the troop updates below.
void CityMediator::UpdateCityState()
{
    auto city = City();
    if (!city)
        return;
    for (const auto& slot : city->SlotViews())
        if (auto view = slot ? slot->Building() : nullptr)
            view->UpdateCityState();
}

void CityMediator::UpdateTroops()
{
    if (auto city = City(); city && Shown())
        city->UpdateDrillGroundTroops();
}

void CityMediator::UpdateHospitalTroops()
{
    if (auto city = City(); city && Shown())
        city->UpdateHospitalLights();
}

// A boost is on with an item id above 0 and status 1 together; item 0 with status 1 takes the
// animation away. Each building of the matching type is handled, and a buff that maps to NONE
// concerns no building.
void CityMediator::setResourceUpAniByBuffType(int64_t itemId, int32_t status, int32_t type)
{
    auto city = City();
    auto overlay = Overlay();
    const int32_t buildingType = Utils::BuffType2BuildingType(type);
    if (!city || !overlay || buildingType == static_cast<int32_t>(B::NONE))
        return;
    const bool on = itemId > 0 && status == 1;
    for (const auto& slot : city->SlotViews()) {
        auto view = slot ? slot->Building() : nullptr;
        if (!view || view->type_id != buildingType)
            continue;
        if (on)
            overlay->ShowResourceUpAni(slot);
        else
            overlay->RemoveResourceUpAni(slot);
    }
}

void CityMediator::UpdateCaveMonsterInfo()
{
    auto overlay = Overlay();
    if (!overlay)
        return;
    auto game = SmallGameProxy::Instance();
    // Without the model the game counts as not free, which clears an old flag.
    if (game && game->isFree())
        overlay->ShowSmallGameFreeFlag();
    else
        overlay->RemoveSmallGameFreeFlag();
}

void CityMediator::UpdateMerchant(const std::shared_ptr<MapMerchantVO>& merchant)
{
    auto city = City();
    auto building = city ? city->merchantBuilding.Get() : nullptr;
    if (!building)
        return;
    // Relies on the order of the statuses: those after OPEN hide the merchant, OPEN and those
    // before it show him.
    if (!merchant || merchant->status > MapMerchantStatus::OPEN)
        building->Hide();
    else
        building->Show(*merchant);
}

// Without the model the city is given null instead of being skipped, so it still hears that there
// is no dragon.
void CityMediator::UpdateDragonStatus()
{
    auto dragons = DragonProxy::Instance();
    if (auto city = City())
        city->ShowDragon(dragons ? dragons->getDefaultDragon() : nullptr);
}

void CityMediator::UpdateDragonGift()
{
    auto dragons = DragonProxy::Instance();
    if (auto city = City())
        city->ShowDragonGift(dragons ? dragons->getDefaultDragon() : nullptr);
}
