#include "game/map/MiniMapView.h"

void MiniMapView::setData() { }
void MiniMapView::ClearData() { }
void MiniMapView::setMiniMapData() { }
void MiniMapView::UpdateViewPos(int32_t, int32_t) { }
void MiniMapView::SetMinimapItemPosByCoords(engine::SceneObject&, int32_t, int32_t) const { }
void MiniMapView::OnClickExtend() { }
void MiniMapView::OnTweenFinish() { }
void MiniMapView::OnClickShowResource() { }
void MiniMapView::OnClickPlayerPosition() { }
void MiniMapView::OnClickAllianceMemberPosition(const std::shared_ptr<engine::SceneObject>&) { }
void MiniMapView::OnClickAllianceBuildingPosition(const std::shared_ptr<engine::SceneObject>&) { }
void MiniMapView::OnClickMerchantPosition(const std::shared_ptr<engine::SceneObject>&) { }
void MiniMapView::OnClickThrone() { }
void MiniMapView::OnClickThroneTowerPosition(const std::shared_ptr<engine::SceneObject>&) { }
void MiniMapView::OnClickMiniMap() { }
void MiniMapView::playTween() { }
void MiniMapView::OnTweenFinished() { }
void MiniMapView::Awake() { }
void MiniMapView::Update() { }

const engine::MethodTable& MiniMapView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<MiniMapView>(engine::Component::Methods(), {
        { "OnClickExtend", &MiniMapView::OnClickExtend },
        { "OnTweenFinish", &MiniMapView::OnTweenFinish },
        { "OnClickShowResource", &MiniMapView::OnClickShowResource },
        { "OnClickPlayerPosition", &MiniMapView::OnClickPlayerPosition },
        { "OnClickAllianceMemberPosition", &MiniMapView::OnClickAllianceMemberPosition },
        { "OnClickAllianceBuildingPosition", &MiniMapView::OnClickAllianceBuildingPosition },
        { "OnClickMerchantPosition", &MiniMapView::OnClickMerchantPosition },
        { "OnClickThrone", &MiniMapView::OnClickThrone },
        { "OnClickThroneTowerPosition", &MiniMapView::OnClickThroneTowerPosition },
        { "OnClickMiniMap", &MiniMapView::OnClickMiniMap },
        { "OnTweenFinished", &MiniMapView::OnTweenFinished },
    });
    return t;
}
