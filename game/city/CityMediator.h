#pragma once
#include "core/mvc/Mediator.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include "game/city/HandlerList.h"
#include "game/city/Worker.h"
#include "game/hud/MenuListItemVO.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class City;
class CityProxy;
struct MapMerchantVO;
class InCityUI;
class Slot;

// The city scene's controller: a tap on a slot becomes a camera move and the building's
// radial menu (the build list on an empty plot); the overlay follows the timed jobs and
// the collections; the scene follows the model's buildings, buffs, merchant and dragon.
// Handlers that only redraw do nothing while the city is hidden behind the map.
class CityMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "CityMediator";
    static constexpr std::string_view CAMERA_ADJUST_COMPLETE = "cityAdjustCameraComplete";
    static constexpr std::string_view MOVE_TO_SLOT_COMPLETE = "cityMoveToSlotComplete";
    static constexpr std::string_view MENU_LIST_SHOW_COMPLETE = "MenuListShowComplete";
    static constexpr float MOVE_TIME = 0.3f;
    // The castle's menu is wider than the others'.
    static constexpr float CASTLE_OFFSET = 40;
    static constexpr std::string_view TOAST_ICON = "common_tanhao";

    // The HUD's collection flight of a resource building's icons.
    static void FlyToHud(const ZRClient::BuildingPtr& building);
    // What a collection flies with; the HUD's flight unless replaced.
    static inline std::function<void(const ZRClient::BuildingPtr&)> collectionResource = FlyToHud;

    explicit CityMediator(const std::shared_ptr<engine::Component>& view);

    // The view as the city scene object; null for another view or once it is gone.
    std::shared_ptr<::City> City() const;
    std::shared_ptr<::CityProxy> CityProxy() const;
    std::shared_ptr<Slot> currentslot() const { return m_currentslot.Get(); }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;

    // Taps and camera.
    void OnClickSlot(int32_t slotId, bool isCenter);
    void OnClickSlotCenter(int32_t slotId) { OnClickSlot(slotId, true); }
    void OnLangTapSlot(int32_t) { }
    void OnAdjustCameraComplete();
    void OnMoveToSlotComplete();
    void OnMenuListShowComplete();
    void GotoSlot(int32_t slot);
    void MoveSlot(int32_t slot, float time, std::function<void()> callback);
    void MovePos(engine::Vector3 pos, float time, std::function<void()> callback);
    void RemoveHighLight(int32_t slot);
    // The building's radial menu, its entries in menu order.
    std::shared_ptr<ZRView::MenuListItemVO> BuildMenu(const ZRClient::BuildingPtr& building, const ZRClient::WorkerPtr& job);

    // Jobs and collection.
    void StartWork();
    void DoingWork();
    void ShowAllianceHelp(const std::shared_ptr<Slot>& slot, const ZRClient::WorkerPtr& job, const std::function<void()>& callback);
    void ArrivalWork(const ZRClient::WorkerPtr& job);
    void FinishWork(const ZRClient::WorkerPtr& job);
    void CancelWork(const ZRClient::WorkerPtr& job);
    void ShowResource(const std::vector<int64_t>& buildList);
    void OnCollectHandler(const ZRClient::BuildingPtr& building);
    void ResShakeCollect(const ZRClient::BuildingPtr& building) { OnCollectHandler(building); }

    // The scene.
    void EnterCity();
    void LeaveCity(std::function<void()> callback);
    void UpdateBuilding(const ZRClient::BuildingPtr& building);
    void ShowUpgradeIco(const std::vector<int64_t>& buildList, bool reach);
    void UpdateCityState();
    void UpdateTroops();
    void UpdateHospitalTroops();
    void setResourceUpAniByBuffType(int64_t itemId, int32_t status, int32_t type);
    void UpdateCaveMonsterInfo();
    void UpdateMerchant(const std::shared_ptr<MapMerchantVO>& merchant);
    void UpdateDragonStatus();
    void UpdateDragonGift();

private:
    // The city is on screen (not behind the map).
    bool Shown() const;
    std::shared_ptr<InCityUI> Overlay() const;
    // The visible slot of that id; null when it is not among them.
    std::shared_ptr<Slot> VisibleSlot(int32_t slotId) const;
    std::shared_ptr<Slot> SlotOf(const ZRClient::BuildingPtr& building) const;
    // The first building of a type, and its visible slot.
    ZRClient::BuildingPtr BuildingOfType(int32_t type) const;
    void Subscribe();
    void Unsubscribe();

    engine::Weak<engine::Component> m_view;
    engine::Weak<Slot> m_currentslot;
    // The view whose events are subscribed, and their ids.
    engine::Weak<::City> m_subscribed;
    engine::Weak<InCityUI> m_subscribedOverlay;
    HandlerList<>::Id m_clickSlot { 0 }, m_clickSlotCenter { 0 }, m_adjust { 0 }, m_move { 0 }, m_menuShown { 0 }, m_collect { 0 };
};
