#include "game/map/MiniMapTemplate.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "game/map/MapPos.h"
#include "game/map/MiniMapView.h"
#include "ui/frame/TemplateParts.h"
#include <string>

namespace MiniMapTemplate {

namespace {

// Collapsed, the picture waits above the screen's top and only the head (the extend
// button) hangs below it, clear of the resource bar; extended, it slides down whole onto
// the screen's right side.
constexpr engine::Vector3 PANEL_AT { 420, 360 + PICTURE_SIDE, 0 };
constexpr engine::Vector3 EXTENDED_AT { 420, 320, 0 };
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float MARKER_SIDE = 24;
// Drawn over the picture, so that a tap on a marker is the marker's, not the picture's.
constexpr int MARKER_DEPTH = 1;

using Obj = std::shared_ptr<engine::SceneObject>;

// A marker template: hidden, with the cell it stands for.
Obj MarkerTemplate(const Obj& parent, const std::string& name, const std::string& sprite)
{
    auto o = TemplateParts::Child(parent, name);
    auto marker = o->AddComponent<engine::UISprite>();
    marker->SetSpriteName(sprite);
    marker->SetDepth(MARKER_DEPTH);
    o->AddComponent<engine::BoxCollider>()->SetSize({ MARKER_SIDE, MARKER_SIDE, 0 });
    o->AddComponent<engine::UIButton>();
    o->AddComponent<MapPos>();
    o->SetActive(false);
    return o;
}

}

std::shared_ptr<MiniMapView> Build(const std::shared_ptr<engine::SceneObject>& parent)
{
    auto root = TemplateParts::Child(parent, "miniMapView", PANEL_AT);
    // Awake reads the members: they are all set before the panel first shows.
    root->SetActive(false);
    auto view = root->AddComponent<MiniMapView>();
    auto slide = root->AddComponent<engine::TweenPosition>();
    slide->To = EXTENDED_AT;
    slide->Duration = SLIDE_SECONDS;
    slide->SetEnabled(false);
    slide->SetOnFinished(view, "OnTweenFinish");
    view->tweenPos = slide;
    TemplateParts::Button(root, "btnExtend", { 0, -PICTURE_SIDE - 40, 0 }, view, "OnClickExtend");

    // The picture's origin is its top left corner, the origin of the marker positions.
    auto picture = TemplateParts::Child(root, "mapCollider", { -PICTURE_SIDE / 2, 0, 0 });
    picture->AddComponent<engine::UITexture>()->SetDimensions(static_cast<int>(PICTURE_SIDE), static_cast<int>(PICTURE_SIDE));
    auto collider = picture->AddComponent<engine::BoxCollider>();
    collider->SetSize({ PICTURE_SIDE, PICTURE_SIDE, 0 });
    collider->SetCenter({ PICTURE_SIDE / 2, -PICTURE_SIDE / 2, 0 });
    engine::EventDelegate::Add(picture->AddComponent<engine::UIButton>()->OnClick, { view, "OnClickMiniMap" });
    view->mapCollider = collider;

    auto player = TemplateParts::Button(picture, "playerPostionBtn", {}, view, "OnClickPlayerPosition");
    player->Object()->GetComponent<engine::UISprite>()->SetSpriteName("minimap_player");
    player->Object()->GetComponent<engine::UISprite>()->SetDepth(MARKER_DEPTH);
    view->playerPostionBtn = player;
    view->allianceMemberPostionBtn = MarkerTemplate(picture, "allianceMemberPostionBtn", "minimap_member");
    view->merchantPositionBtn = MarkerTemplate(picture, "merchantPositionBtn", "minimap_merchant");
    view->merchantStationPositionBtn = MarkerTemplate(picture, "merchantStationPositionBtn", "minimap_merchant_station");
    auto cities = TemplateParts::Child(picture, "buildings");
    view->buildingPositionTrans = TemplateParts::Child(cities, "buildingPositionTrans");
    view->alliancebuilding_position = MarkerTemplate(cities, "alliancebuilding_position", "minimap_alliance_city");
    TemplateParts::Button(picture, "btnThrone", { PICTURE_SIDE / 2, -PICTURE_SIDE / 2, 0 }, view, "OnClickThrone")->Object()->GetComponent<engine::UISprite>()->SetDepth(MARKER_DEPTH);

    auto marker = TemplateParts::Sprite(picture, "viewPostionTrans", {}, 30, 30);
    marker->SetSpriteName("minimap_view");
    auto* markerObject = marker->Object();
    view->viewPostionTrans = markerObject->shared_from_this();
    auto pulse = markerObject->AddComponent<engine::TweenScale>();
    pulse->From = { 1.5f, 1.5f, 1 };
    pulse->To = { 1, 1, 1 };
    pulse->Duration = 0.5f;
    pulse->SetEnabled(false);
    pulse->SetOnFinished(view, "OnTweenFinished");
    view->viewTween = pulse;

    view->kingdomNameLabel = TemplateParts::Label(root, "kingdomNameLabel", { 0, -PICTURE_SIDE - 90, 0 });
    view->flag = TemplateParts::Sprite(root, "flag", { 0, -PICTURE_SIDE - 90, 0 }, 40, 27);

    view->showResourceBtn = TemplateParts::Button(root, "showResourceBtn", { PICTURE_SIDE / 2 - 100, -PICTURE_SIDE - 40, 0 }, view, "OnClickShowResource");
    // Over the picture's lower left corner: below the head the screen ends.
    auto legend = TemplateParts::Child(root, "resourceObject", { -PICTURE_SIDE / 2 + 20, -PICTURE_SIDE + 150, 0 });
    view->resourceObject = legend;
    for (int i = 0; i < MiniMapView::LEGEND_COUNT; ++i) {
        const engine::Vector3 at { 0, -30.f * static_cast<float>(i), 0 };
        view->resLevelBgs.push_back(TemplateParts::Sprite(legend, "resLevel" + std::to_string(i) + "Bg", at, 40, 26));
        view->resLevelLabels.push_back(TemplateParts::Label(legend, "resLevel" + std::to_string(i) + "Label", at));
    }

    root->SetActive(true);
    return view;
}

}
