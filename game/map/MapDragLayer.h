#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <array>
#include <cstdint>
#include <utility>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class Camera;
class Collider;
class DragRecognizer;
class MeshRenderer;
class UIButton;
class UILabel;
class UITexture;
class UISprite;
}
namespace ZRClient {
class MapCellVO;
struct AllianceBuildingVO;
}
class DrawLine;
class HexLayer;
class MapDragCell;

// Placing an alliance building: the footprint follows the finger cell by cell, the map
// scrolls while the finger is in the screen's border band, every position is checked
// against the placement rules, and the confirm button sends the place or move request.
class MapDragLayer final : public engine::Component {
public:
    static constexpr float DRAG_SPEED = 500;
    static constexpr float BOUNDARY_PIXELS = 150;
    // The footprint's colours: allowed, refused.
    static constexpr std::string_view ALLOWED_COLOR = "0BDE8A";
    static constexpr std::string_view REFUSED_COLOR = "ED6E23";

    // Set in the template.
    engine::Weak<engine::Camera> mapCamera;
    engine::Weak<HexLayer> hexLayer;
    engine::Weak<MapDragCell> circle;
    engine::Weak<engine::SceneObject> cell;
    engine::Weak<engine::UISprite> outerBounds;
    // The inner footprint; its last element is the resource site's.
    std::vector<engine::Weak<engine::UITexture>> innerBounds;
    engine::Weak<engine::MeshRenderer> buildTex;
    engine::Weak<DrawLine> drawLine;
    engine::Weak<engine::UIButton> btnok;
    engine::Weak<engine::UILabel> lblOK;
    engine::Weak<engine::UILabel> lblCancel;
    engine::Weak<engine::UILabel> lblSiteCount;
    engine::Weak<engine::SceneObject> buttonObj;

    bool isPlaceMode { false };
    bool isEdgeMode { false };
    engine::Vector2 curPos {};
    // World cell under the footprint.
    std::array<int32_t, 2> placeCoord { 0, 0 };
    std::shared_ptr<ZRClient::AllianceBuildingVO> vo;
    // Colliders switched off while placing, with the state they had.
    std::vector<std::pair<engine::Weak<engine::Collider>, bool>> colliderEnabledFlags;
    std::vector<std::shared_ptr<ZRClient::MapCellVO>> voList;
    int32_t aleadysiteCount { 0 };

    void EnterPlace(const std::shared_ptr<ZRClient::AllianceBuildingVO>& building, int32_t localX, int32_t localY);
    void ExitPlace(const std::shared_ptr<ZRClient::AllianceBuildingVO>& building, int32_t localX, int32_t localY);
    void OnPlace();
    void OnCancel();
    bool CheckPosition();

    // The drag handlers installed while placing, with screen positions.
    void OnDragStart(engine::Vector2 position);
    void OnDrag(engine::Vector2 position);
    void OnDragEnd(engine::Vector2 position);
    // Inside the screen, clear of the border band.
    bool isInScreen(float x, float y) const;
    // p in the map plane.
    void SetCellPosition(engine::Vector3 p);
    void SetEnabled(bool ok);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    std::string_view TypeName() const override { return "MapDragLayer"; }
    const engine::MethodTable& Methods() const override;

private:
    // The territory vo would claim, around local (0, 0) in the layer's own space.
    void DrawPreview();
    engine::Vector3 ToMapPlane(engine::Vector2 screen) const;
    void OnSitePlaced(int32_t typeId, int32_t localX, int32_t localY);

    std::shared_ptr<engine::DragRecognizer> m_drag;
};
