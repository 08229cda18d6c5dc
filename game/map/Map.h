#pragma once
#include "engine/Component.h"
#include "engine/render/Camera.h"
#include "engine/SceneObject.h"
#include "game/city/HandlerList.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class HexLayer;
class InMapUI;
class MapDragLayer;
class MapDrawLayer;
namespace engine {
class Tween;
}
namespace ZRClient {
class MapCellVO;
struct AllianceBuildingVO;
}

// The world map's scene object, active while the map is shown: its layers, camera and
// interface holder. It zooms the map in and out, redraws after model changes, keeps the
// open radial menu's titles current for a resource field, an alliance building or the own
// castle, collects dropped items after a delay, switches placement mode, and while
// active runs the one-second timer of monsters and marches.
class Map final : public engine::Cloneable<Map> {
public:
    static constexpr std::string_view ZOOM_TWEEN_ID = "CameraScale";
    // The close-up the zoom animations start from and end in, below the gesture range.
    static constexpr float CLOSE_UP_SCALE = 0.2f;
    static constexpr float ZOOM_TIME = 0.3f;
    static constexpr std::string_view MAP_TIMER = "UpdateMapTimer";
    static constexpr std::string_view TWEEN_RESOURCE = "TweenResource";
    static constexpr std::string_view SKIN_TIMER = "UpdateCastleSkinTime";
    static constexpr float DROP_DELAY = 5;
    static constexpr std::string_view DROP_TOAST = "toaster.drop.dropped";
    static constexpr std::string_view DROP_ICON = "ico_drop_item";

    engine::Weak<InMapUI> mapUI;
    engine::Weak<MapDragLayer> dragLayer;
    engine::Weak<MapDrawLayer> drawLayer;
    engine::Weak<HexLayer> hexLayer;
    engine::Weak<engine::Camera> mapCamera;
    std::function<void()> callBack;
    // The cell whose menu titles are kept current.
    std::shared_ptr<ZRClient::MapCellVO> resCell;
    // The count the counting animation showed last; 0 for none yet.
    int32_t lastLeftRes { 0 };
    HandlerList<> OnMenuListCompleteShow;

    Map();
    Map(const Map& other);

    void ShowMap(int32_t localX, int32_t localY, int32_t kid, bool isFromCity);
    void HideMap(std::function<void()> callBack);
    void Refresh();
    void UpdateMapData(const std::vector<std::shared_ptr<ZRClient::MapCellVO>>& records);

    // Menu titles.
    void UpdateResourcesCount(const std::shared_ptr<ZRClient::MapCellVO>& cell);
    void StopUpdateResourceCount();
    void UpdateAllianceBuildingValue(const std::shared_ptr<ZRClient::MapCellVO>& cell);
    void UpdateCastleSkinLeftTime(const std::shared_ptr<ZRClient::MapCellVO>& cell);
    void StopUpdateCastleSkinLeftTime();
    // The counting step and the skin step, called by name every second.
    void TweenResource();
    void UpdateCastleSkinTime();

    void collectDropItems(std::vector<std::array<int32_t, 2>> drops);
    void EnterPlaceMode(const std::shared_ptr<ZRClient::AllianceBuildingVO>& vo, int32_t localX, int32_t localY);
    void ExitPlaceMode(const std::shared_ptr<ZRClient::AllianceBuildingVO>& vo, int32_t localX, int32_t localY);
    // The radial menu's message when it has opened.
    void OnMenuListCompleteShowMessage();
    // The map timer's step: monsters, then marches.
    void UpdateMapTimer();

    std::string_view TypeName() const override { return "Map"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void SendTitles(std::vector<std::string> titles) const;
    std::string CoordTitle() const;
    // The titles of an alliance building showing the value n.
    std::vector<std::string> BuildingTitles(int32_t n) const;
    engine::Routine CollectDrops(std::vector<std::array<int32_t, 2>> drops);
    void StopCountingTween();

    std::weak_ptr<engine::Tween> m_counting;
};
