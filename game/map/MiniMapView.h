#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class Camera;
class TweenPosition;
class TweenScale;
class UIButton;
class UILabel;
class UISprite;
}
class ServerProxy;
struct MapViewPoint;

// The kingdom minimap of the map screen's HUD: a panel sliding between collapsed and
// extended that shows the 800 by 800 cells as a picture with markers for the castle,
// alliance members, alliance cities and merchants, the viewed part of the map, the
// kingdom's name with its king and flag, and the legend of resource zone levels.
class MiniMapView final : public engine::Component {
public:
    static constexpr float PADDING = 20;
    static constexpr int32_t LEGEND_COUNT = 5;

    engine::Weak<engine::BoxCollider> mapCollider;
    engine::Vector2 cellSize {};
    engine::Weak<engine::UIButton> playerPostionBtn;
    // Templates copied once per marker.
    engine::Weak<engine::SceneObject> allianceMemberPostionBtn;
    engine::Weak<engine::SceneObject> alliancebuilding_position;
    engine::Weak<engine::SceneObject> merchantPositionBtn;
    engine::Weak<engine::SceneObject> merchantStationPositionBtn;
    std::vector<std::shared_ptr<engine::SceneObject>> memberPosList;
    std::vector<std::shared_ptr<engine::SceneObject>> buildingPosList;
    std::vector<std::shared_ptr<engine::SceneObject>> merchantPosList;
    engine::Weak<engine::SceneObject> buildingPositionTrans;
    engine::Weak<engine::SceneObject> viewPostionTrans;
    engine::Weak<engine::TweenScale> viewTween;
    engine::Weak<engine::TweenPosition> tweenPos;
    bool isExtend { false };
    bool isViewTweenPlay { false };
    engine::Weak<engine::UIButton> showResourceBtn;
    engine::Weak<engine::SceneObject> resourceObject;
    std::vector<engine::Weak<engine::UILabel>> resLevelLabels;
    std::vector<engine::Weak<engine::UISprite>> resLevelBgs;
    engine::Weak<engine::UILabel> kingdomNameLabel;
    engine::Weak<engine::UISprite> flag;
    engine::Weak<engine::Camera> chromeCamera;
    int32_t prePlayerX { -1 };
    int32_t prePlayerY { -1 };
    int32_t preKid { -1 };

    void setData();
    void ClearData();
    void setMiniMapData();
    void UpdateViewPos(int32_t newX, int32_t newY);
    void SetMinimapItemPosByCoords(engine::SceneObject& node, int32_t localX, int32_t localY) const;

    void OnClickExtend();
    void OnTweenFinish();
    void OnClickShowResource();
    void OnClickPlayerPosition();
    void OnClickAllianceMemberPosition(const std::shared_ptr<engine::SceneObject>& obj);
    void OnClickAllianceBuildingPosition(const std::shared_ptr<engine::SceneObject>& obj);
    void OnClickMerchantPosition(const std::shared_ptr<engine::SceneObject>& obj);
    void OnClickThrone();
    void OnClickThroneTowerPosition(const std::shared_ptr<engine::SceneObject>& obj);
    void OnClickMiniMap();
    void playTween();
    void OnTweenFinished();

    void Awake() override;
    void Update() override;
    std::string_view TypeName() const override { return "MiniMapView"; }
    const engine::MethodTable& Methods() const override;

private:
    using MarkerClick = void (MiniMapView::*)(const std::shared_ptr<engine::SceneObject>&);
    // A copy of source under parent standing for the point, shown at its cell.
    std::shared_ptr<engine::SceneObject> AddMarker(const engine::Weak<engine::SceneObject>& source, engine::SceneObject* parent,
        const MapViewPoint& point, MarkerClick onClick);
    // The frame's refresh while extended; throws what it cannot do.
    void RefreshFrame(const ServerProxy& servers);
    void GoToMarker(const std::shared_ptr<engine::SceneObject>& obj);
};
