#pragma once
#include "core/map/MapCoord.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/map/HexLayerEvent.h"
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

class HexCell;
class MapLayout;
class MapViewGesture;
class MapWaterManager;
class MarchLine;
class MarchLineContainer;
class SelectCell;
namespace engine {
struct Template;
}
namespace ZRClient {
class MapCellVO;
class MapVO;
}

// The world map around a centre coordinate: the map camera, a window of cell views bound
// to the coordinates around the centre and re-bound as the camera moves, map data asked
// for when the centre has moved far enough, panning with inertia, pinch zoom, cell taps,
// the staged refresh of the cells, glides, the fog-reveal animation and march following.
class HexLayer final : public engine::Component {
public:
    static constexpr float SCALE_MIN = 1.0f;
    static constexpr float SCALE_MAX = 1.5f;
    static constexpr float SCALE_TWEEN_LIMIT = 0.2f;
    static constexpr int32_t LAST_CENTER_X = std::numeric_limits<int32_t>::max();
    static constexpr int32_t LAST_CENTER_Y = std::numeric_limits<int32_t>::max();
    static constexpr float CAMERA_ANGLE = 90;
    static constexpr float CAMERA_SIZE_DEFAULT = 375;
    static constexpr float CAMERA_Y_POSITION = 375;
    static constexpr float MAP_DAMP_SPEED = 0.8f;
    static constexpr int32_t REQUEST_MAPDATA_DISTANCE = 6;
    static constexpr int32_t SHOW_DATALAYER_STEP = 6;
    static constexpr std::string_view CELL_TEMPLATE = "Prefabs/Map/HexCell";

    HexLayer();
    ~HexLayer() override;

    engine::Weak<SelectCell> selectCell;
    engine::Weak<MapWaterManager> waterManager;
    engine::Weak<engine::Camera> curCamera;
    engine::Weak<MarchLineContainer> marchLine;
    std::shared_ptr<engine::Template> hexCellPrefab;

    int32_t radiusX { 6 };
    int32_t radiusY { 5 };
    int32_t maxDisplayPoolSize { 170 };
    std::shared_ptr<ZRClient::MapVO> mapvo;
    MapLayout* layout { nullptr };
    std::unique_ptr<MapViewGesture> gesture;
    MapCoord center { LAST_CENTER_X, LAST_CENTER_Y };
    std::array<int32_t, 2> lastRequestCenter {};
    // The cells bound to window coordinates, in binding order.
    std::vector<std::shared_ptr<HexCell>> displayList;
    // Unbound cells, oldest first.
    std::deque<std::shared_ptr<HexCell>> displayPool;
    int32_t currentRssZoneLevel { -1 };
    int32_t viewX { 0 };
    int32_t viewY { 0 };
    std::function<void()> callback;
    std::unordered_set<const HexCell*> viewedHexcell;
    bool loop { false };
    float speedX { 0 };
    float speedY { 0 };
    float dragAngle { 0 };
    bool isCameraMoved { false };
    bool shouldRequestServer { false };

    // Raised after every re-layout, with the centre.
    HexLayerEvent<const MapCoord&> moveCenterHandler;
    // A tapped cell's record and the world position of the cell's object.
    HexLayerEvent<const std::shared_ptr<ZRClient::MapCellVO>&, engine::Vector3> hitSlotHandler;

    // Camera and window.
    void GotoMapCoords(int32_t worldX, int32_t worldY);
    void GotoMapPos(engine::Vector3 position);
    void MoveCameraPos(engine::Vector3 position);
    void MoveCameraDelta(engine::Vector3 delta);
    void TweenCameraToCoords(int32_t worldX, int32_t worldY, std::function<void()> tweenCompleteCallback, float duration);
    // The camera's half-height over 375; 1 without a camera.
    float scale() const;
    void scale(float value);
    float UnitPerScreenPixel() const;
    void SetGestureEnabled(bool isEnabled);

    // Cells.
    std::shared_ptr<HexCell> FindCell(int32_t localX, int32_t localY) const;
    void UpdateHexCells(const std::vector<std::shared_ptr<ZRClient::MapCellVO>>& records);
    void UpdateAllHexCells();
    void UpdateMapMonster();
    void Explore(int32_t x, int32_t y, int32_t r, std::function<void()> callback, float delayplay);

    // Marches.
    bool isFollowingLine() const;
    void StartFollowMarchLine(const std::shared_ptr<MarchLine>& line);
    void StopFollowMarchLine();
    void UpdateMarch();
    void RemoveMarch(const ZRClient::MapCellVO& record);

    // Gestures, from the gesture adapter.
    void OnHit(engine::Vector2 point);
    void OnMoveBegin();
    void OnMove(engine::Vector2 current, engine::Vector2 last);
    void OnMoveEnd();
    void OnScale(float factor);

    // The steps the frame runs; public for the map scene and for tests.
    void DisplayHex();
    void OnMoveCamera();
    void RequestMapData(bool forceRequestWholeGrids);
    // A cell view made from the template under the layer, bound to nothing.
    std::shared_ptr<HexCell> CreateCell();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    std::string_view TypeName() const override { return "HexLayer"; }

private:
    void StopInertia();
    void ToPool(const std::shared_ptr<HexCell>& cell);
    void Bind(const MapCoord& coord, std::shared_ptr<HexCell> kept);
    void Reveal(float radius);
    void ExploreDone();
    engine::SceneObject* CameraObject() const;
    bool EnsureModel();

    // Re-layout scratch, by window offset: the coordinates to show in binding order, and
    // per offset whether it is shown and which kept cell it has.
    std::vector<MapCoord> screenDic;
    std::vector<uint8_t> screenSlots;
    std::vector<std::shared_ptr<HexCell>> tempDisplayDic;
    bool m_loggedNoTemplate { false };
};
