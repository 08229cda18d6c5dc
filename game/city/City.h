#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityVO.h"
#include "game/city/HandlerList.h"
#include "game/city/InCityUI.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class DragRecognizer;
}
class BaseBuilding;
class ActivityBuilding;
class BGLayer;
class BigShip;
class BuildingGoddess;
class BuildingLayer;
class CityWishTree;
class WheelGameBuilding;
class DragonBuilding;
class DragonChest;
class DrillgroundsTroops;
class DragonVO;
class HoleBuilding;
class MerchantBuilding;
class SkyLayer;
class Slot;
class SpecialBuilding;
class TouchCamera;
class WindmillBuilding;

// The root of the city view: its camera, background, building layer with the numbered
// slots and overlay. It turns the city's buildings into views in their slots, moves the
// camera when entering, leaving and to a slot, and tints the city by the local hour.
class City final : public engine::Cloneable<City> {
public:
    static constexpr float ENTER_GLIDE_TIME = 2;
    static constexpr engine::Vector3 ENTER_FROM { -9.86568f, 30, -0.9390844f };
    static constexpr engine::Vector3 CAMERA_HOME { -16.13327f, 30, 8.04f };
    static constexpr float ZOOM_TIME = 0.3f;
    static constexpr std::string_view ZOOM_TWEEN_ID = "CameraScale";
    // The radial menu around a slot, in menu units: left, right, top, bottom.
    static constexpr std::array<float, 4> MENU_BOUND_POINTS { 0, 312, 188.5f, -155.5f };
    static constexpr int32_t CHANGE_DURATION = 5;
    static constexpr float RAMP_TIME = 0.1f;
    static constexpr float HOUR_CHECK_PERIOD = 60;
    static constexpr int32_t NO_SLOT = -100;
    static constexpr int32_t FIELD_SLOT_AT = 100, FIELD_CHUNK = 5, BIGSHIP_SLOT = 200, GODDESS_SLOT = 201;
    // During the tutorial a move takes its ground distance times this, within the limits.
    static constexpr float TUTORIAL_MOVE_FACTOR = 0.3f * 0.25f;
    static constexpr float TUTORIAL_MOVE_MIN = 0.3f, TUTORIAL_MOVE_MAX = 2;

    HandlerList<int32_t, bool> OnClickSlot;
    HandlerList<int32_t> OnClickSlotCenter;
    HandlerList<> OnAdjustCameraComplete, OnMoveCameraComplete, OnMenuListCompleteShow;

    engine::Weak<TouchCamera> cityCamera;
    engine::Weak<BGLayer> bg;
    engine::Weak<BuildingLayer> buildings;
    engine::Weak<SkyLayer> sky;
    engine::Weak<InCityUI> cityUI;
    engine::Weak<WindmillBuilding> windmillBuilding;
    engine::Weak<HoleBuilding> holeBuilding;
    engine::Weak<ActivityBuilding> activityBuilding;
    engine::Weak<CityWishTree> wishTreeBuilding;
    engine::Weak<WheelGameBuilding> wheelGameBuilding;
    engine::Weak<MerchantBuilding> merchantBuilding;
    engine::Weak<BigShip> bigShip;
    engine::Weak<BuildingGoddess> goddess;
    engine::Weak<engine::SceneObject> wallsSmokeEffect;
    engine::Weak<engine::SceneObject> castleSmokeEffect;
    // The record shown; the city model's.
    const ZRClient::CityVO* city { nullptr };
    std::function<void()> callBack;
    bool isFirstLoad { true };
    int32_t currentHour { -1 };
    engine::Color currColor { 1, 1, 1, 1 }, resColor { 1, 1, 1, 1 }, desColor { 1, 1, 1, 1 };
    float deltaTime { RAMP_TIME / CHANGE_DURATION };
    float tweenTime { 0 };

    // The dragon's lair, its gift chest and where the hatched dragon perches; the chest
    // and the perch start hidden.
    engine::Weak<DragonBuilding> dragonBuilding;
    engine::Weak<DragonChest> dragonChest;
    engine::Weak<engine::SceneObject> dragonPoint;
    // The lair shows the dragon; no dragon leaves it as it is.
    void ShowDragon(const std::shared_ptr<DragonVO>& dragon);
    // The chest shows itself for the dragon's gift; no dragon hides it.
    void ShowDragonGift(const std::shared_ptr<DragonVO>& dragon);

    // A slot's number: its object's name as an integer, NO_SLOT otherwise.
    static int32_t SlotId(const engine::SceneObject& slot);
    // The city an object of the city scene belongs to: the nearest at or above it, else
    // the main scene's; null when there is none.
    static std::shared_ptr<City> Of(const engine::SceneObject* object);
    // The objects of the building layer's visible slots, in its list order.
    std::vector<std::shared_ptr<engine::SceneObject>> Slots() const;
    // The visible slots themselves.
    std::vector<std::shared_ptr<Slot>> SlotViews() const;
    std::shared_ptr<Slot> FindSlot(int32_t slotId) const;
    // The view a slot object holds; null for none.
    static std::shared_ptr<BaseBuilding> ViewOf(const engine::SceneObject& slot);
    // Every special building of the scene that is set.
    std::vector<std::shared_ptr<SpecialBuilding>> SpecialBuildings() const;

    void Enter(const ZRClient::CityVO& shown);
    void Leave(std::function<void()> callback);
    void AdjustCamera();
    void ShowBuildings(const std::vector<ZRClient::BuildingPtr>& list);
    void UpdateSlot(const std::shared_ptr<Slot>& slot, int32_t type_id, int32_t level, ZRClient::BuildingState state, bool showUpgradeIco);
    // A resource building under an active production buff of its resource shows the boost.
    void showResourceUpAniBySlot(const std::shared_ptr<Slot>& slot);
    // Building while a busy job of the city builds it; else NORMAL.
    ZRClient::BuildingState GetBuildingState(int64_t id) const;
    void MoveCameraToPos(engine::Vector3 pos, float time, std::function<void()> callBack);
    engine::Vector3 GetMinCameraPosForVisibility(engine::Vector3 slotPos, float buildingOffset) const;

    void ClickSlot(int32_t slotId) { OnClickSlot.Raise(slotId, false); }
    void ClickSlotCenter(int32_t slotId) { OnClickSlotCenter.Raise(slotId); }
    void OnMenuListCompleteShowMessage() { OnMenuListCompleteShow.Raise(); }
    // Asks to unlock a field area; on the server's answer the city's slots are shown again.
    void OnUnLockSlots(int32_t index);

    // The drill grounds' troops and the first hospital's wounded lights, from the troop
    // and hospital models.
    void UpdateDrillGroundTroops();
    void UpdateHospitalLights();
    engine::Weak<DrillgroundsTroops> drillgroundsTroops;
    // A drill grounds' view just made brings the troops' display with it.
    void TakeDrillGroundTroops(const BaseBuilding& view);

    // The steps after the city has been shown, each waiting after the one before.
    static constexpr std::array<float, 5> ENTER_STEP_WAITS { 0.1f, 0.2f, 0.3f, 0.4f, 0.5f };
    engine::Routine EnterCity();
    // The weather, once the first-time tutorial is complete.
    void InitSkyLayer();
    // Both smoke effects on or off (the first-time tutorial's opening).
    void ShowSmoke() { SetSmoke(true); }
    void HideSmoke() { SetSmoke(false); }

    void initCityColor();
    void setCityColorByHours();
    void LerpCityColor();
    void setCityColor(engine::Color c);
    static void setBuildingColor(const std::shared_ptr<BaseBuilding>& view, engine::Color c);
    void setCityLights(bool night);
    static void setBuildingLights(const std::shared_ptr<BaseBuilding>& view, bool night);
    // While the city is dragged every visible slot's building shows its name; the drag is
    // followed while the city is enabled.
    void OnDragStart();
    void OnDragEnd();

    std::string_view TypeName() const override { return "City"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetSmoke(bool on);
    bool ViewActive() const;
    void tweenShowFinished();
    engine::RoutineHandle m_entering;
    std::shared_ptr<engine::DragRecognizer> m_drag;
};
