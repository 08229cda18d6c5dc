/*
 * Drives the minimap panel: it slides in and out, places markers on the kingdom picture and turns
 * taps into map jumps. Awake derives cellSize from the picture's collider, and every marker
 * position and picture tap depends on it. Opening the panel rebuilds the markers from the fog
 * model's view points; once the slide has ended, Update refreshes the player's marker and the
 * kingdom line each frame and rebuilds the markers when the shown kingdom changes. Marker taps
 * read their target from the MapPos stored on each copy.
 */
#include "game/map/MiniMapView.h"
#include "core/text/PlayerText.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapGeometry.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/ServerProxy.h"
#include "game/catalogue/ServerVO.h"
#include "game/city/CityProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapPos.h"
#include "game/map/MapVO.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MonsterProxy.h"
#include "game/war/FlagConstants.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <stdexcept>

namespace {

// The highest local coordinate on either axis. It is also the number of steps between the first
// and last cell, hence the divisor for cellSize.
constexpr int32_t LAST_CELL = 799;
// Members' castles nearer than this (|dx| + |dy|) to one already shown share its marker.
constexpr float MEMBER_SPACING = 20;
// An alliance building view point of this type id is an alliance city.
constexpr int32_t ALLIANCE_CITY_TYPE = 1;
// Legend backgrounds reach past their labels by this much.
constexpr int LEGEND_MARGIN = 29;
constexpr float FLAG_GAP = 10;
constexpr engine::Vector3 UNMIRRORED { 1, 1, 1 };
// Scaled by -1, the picture extends to the left of its origin, so the origin itself has to move
// for right-to-left languages.
constexpr float RTL_PICTURE_X = 545;

// The object of a widget part; null when gone.
template <typename T>
engine::SceneObject* PartObject(const engine::Weak<T>& part)
{
    auto p = part.Get();
    return p ? p->Object() : nullptr;
}

// The target is a local cell of the kingdom being viewed, which need not be the player's own.
void GoTo(int32_t x, int32_t y, bool showMenu)
{
    if (auto scenes = SceneProxy::Instance())
        scenes->GoToMap(x, y, ZRGameVO::CurrentKid, showMenu, nullptr);
}

// Where the slide stands: at its start, at its end, or on the way.
enum class Slide { Collapsed, Extended, Moving };
// Running is tested first: a slide on its way has a factor below 1 and would otherwise pass for
// collapsed.
Slide SlideOf(const engine::TweenPosition& tween)
{
    if (tween.IsRunning())
        return Slide::Moving;
    return tween.TweenFactor() >= 1 ? Slide::Extended : Slide::Collapsed;
}

}

// Needs the widget members to be set already, which is why the template keeps the root inactive
// while it fills them in.
void MiniMapView::Awake()
{
    const bool rtl = LanguageManager::isGameLangRTL();
    if (rtl) {
        if (auto* picture = PartObject(mapCollider)) {
            picture->SetLocalScale({ -1, 1, 1 });
            picture->SetLocalPosition({ RTL_PICTURE_X, picture->LocalPosition().y, 0 });
        }
    }
    for (size_t i = 0; i < resLevelLabels.size(); ++i) {
        auto label = resLevelLabels[i].Get();
        if (!label)
            continue;
        // The text is set before the background is sized, since the label's width follows from it.
        // Labels count levels from 1, the lists from 0.
        label->SetText(ZR::Translate("resource.zone.level.value", { { "level", std::to_string(i + 1) } }));
        if (i < resLevelBgs.size())
            if (auto bg = resLevelBgs[i].Get())
                bg->SetWidth(label->Width() + LEGEND_MARGIN);
        // Undoes the mirroring, so that the text reads the right way round.
        if (rtl && label->Object())
            label->Object()->SetLocalScale(UNMIRRORED);
    }
    // The collapsed place is wherever the panel stands now; only the slide's end is fixed by the
    // template.
    if (auto slide = tweenPos.Get(); slide && Object())
        slide->From = Object()->LocalPosition();
    if (auto collider = mapCollider.Get()) {
        const auto size = collider->Size();
        // Spreads the 799 steps over the picture less its margins, so cell 0 lies PADDING from one
        // edge and cell 799 PADDING from the opposite one.
        cellSize = { (size.x - 2 * PADDING) / LAST_CELL, (size.y - 2 * PADDING) / LAST_CELL };
    }
    ViewEvents::SetActive(showResourceBtn, false);
    ViewEvents::SetActive(resourceObject, false);
}

// Local y grows downwards on the picture while widget y grows upwards, hence the negative sign.
// The node must be a child whose origin matches the picture's top left corner; its z is kept.
void MiniMapView::SetMinimapItemPosByCoords(engine::SceneObject& node, int32_t localX, int32_t localY) const
{
    node.SetLocalPosition({ cellSize.x * localX + PADDING, -PADDING - cellSize.y * localY, node.LocalPosition().z });
}

void MiniMapView::UpdateViewPos(int32_t newX, int32_t newY)
{
    if (auto marker = viewPostionTrans.Get())
        SetMinimapItemPosByCoords(*marker, newX, newY);
}

void MiniMapView::setData()
{
    ClearData();
    setMiniMapData();
}

// Only the copies made by AddMarker are in these lists; the templates and the player's marker
// survive. A marker destroyed elsewhere is skipped.
void MiniMapView::ClearData()
{
    for (auto* list : { &memberPosList, &buildingPosList, &merchantPosList }) {
        for (const auto& marker : *list)
            if (!engine::IsNull(marker))
                engine::SceneObject::DestroyImmediate(marker);
        list->clear();
    }
}

// Copies a hidden template, stores the point's cell on it and shows it. Returns null when the
// template or the parent is gone, so callers store only real markers.
std::shared_ptr<engine::SceneObject> MiniMapView::AddMarker(const engine::Weak<engine::SceneObject>& source, engine::SceneObject* parent,
    const MapViewPoint& point, MarkerClick onClick)
{
    auto original = source.Get();
    if (!original || !parent)
        return nullptr;
    auto copy = engine::SceneObject::Instantiate(*original, parent->shared_from_this());
    copy->SetLocalScale(original->LocalScale());
    auto pos = copy->GetOrAddComponent<MapPos>();
    pos->x = point.x;
    pos->y = point.y;
    if (auto button = copy->GetComponent<engine::UIButton>()) {
        // The callback hangs on the marker's own button, so a strong reference to the marker would
        // form a cycle and keep it alive. Weak ones let both view and marker go, and a click after
        // that does nothing.
        engine::Weak<MiniMapView> self(std::static_pointer_cast<MiniMapView>(shared_from_this()));
        engine::Weak<engine::SceneObject> marker(copy);
        engine::EventDelegate::Set(button->OnClick, [self, marker, onClick] {
            auto view = self.Get();
            auto target = marker.Get();
            if (view && target)
                ((*view).*onClick)(target);
        });
    }
    copy->SetActive(true);
    SetMinimapItemPosByCoords(*copy, point.x, point.y);
    return copy;
}

void MiniMapView::setMiniMapData()
{
    // In another kingdom the picture stays without these markers; setData has already removed the
    // old ones.
    if (ZRGameVO::kid != ZRGameVO::CurrentKid)
        return;
    auto fog = MapFogProxy::Instance();
    if (!fog)
        return;
    auto* player = PartObject(playerPostionBtn);
    auto* markerParent = player ? player->Parent() : nullptr;

    // Thins out crowded castles in list order, measuring only against those accepted. After (100,
    // 100), a castle at (110, 105) is 15 away and is dropped, while one at (110, 112) is 22 away
    // and gets its own marker. The dropped one hides nobody else.
    std::vector<engine::Vector2> accepted;
    for (const auto& point : fog->GetViewPointByType(MapViewPointType::CASTLE)) {
        if (point->isMyself())
            continue;
        const engine::Vector2 at { static_cast<float>(point->x), static_cast<float>(point->y) };
        if (std::any_of(accepted.begin(), accepted.end(), [&](engine::Vector2 a) { return Utils::GetGeneralDistance(a, at) < MEMBER_SPACING; }))
            continue;
        accepted.push_back(at);
        if (auto marker = AddMarker(allianceMemberPostionBtn, markerParent, *point, &MiniMapView::OnClickAllianceMemberPosition))
            memberPosList.push_back(marker);
    }

    auto* cityParent = buildingPositionTrans.Get() ? buildingPositionTrans.Get()->Parent() : nullptr;
    for (const auto& point : fog->GetViewPointByType(MapViewPointType::ALLIANCE_BUILDING)) {
        if (point->x < 0 || point->y < 0 || point->typeId != ALLIANCE_CITY_TYPE)
            continue;
        if (auto marker = AddMarker(alliancebuilding_position, cityParent, *point, &MiniMapView::OnClickAllianceBuildingPosition))
            buildingPosList.push_back(marker);
    }

    for (const auto& point : fog->GetViewPointByType(MapViewPointType::MERCHANT)) {
        const auto& source = MonsterProxy::isMapMerchantStation(point->typeId) ? merchantStationPositionBtn : merchantPositionBtn;
        if (auto marker = AddMarker(source, markerParent, *point, &MiniMapView::OnClickMerchantPosition))
            merchantPosList.push_back(marker);
    }
}

void MiniMapView::Update()
{
    auto servers = ServerProxy::Instance();
    if (!isExtend || !servers)
        return;
    // A missing city or kingdom record is thrown from the refresh and logged here, so it ends this
    // frame's refresh only and the next frame tries again.
    try {
        RefreshFrame(*servers);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("MiniMapView: ") + e.what());
    }
}

void MiniMapView::RefreshFrame(const ServerProxy& servers)
{
    auto* player = PartObject(playerPostionBtn);
    if (ZRGameVO::kid == ZRGameVO::CurrentKid) {
        auto city = CityProxy::Instance();
        if (!city)
            throw std::runtime_error("no city model");
        if (player) {
            player->SetActive(true);
            const int32_t x = city->City.xCoord, y = city->City.yCoord;
            // The marker is moved only when the city's coordinates differ from the last ones
            // placed.
            if (x != prePlayerX || y != prePlayerY) {
                SetMinimapItemPosByCoords(*player, x, y);
                prePlayerX = x;
                prePlayerY = y;
            }
        }
    } else {
        ViewEvents::SetActive(playerPostionBtn, false);
    }

    auto kingdom = servers.GetCurrentServerVO();
    if (!kingdom)
        throw std::runtime_error("no record of kingdom " + std::to_string(ZRGameVO::CurrentKid));
    auto flagSprite = flag.Get();
    const std::string flagName(FlagConstants::Name(kingdom->KingFlag()));
    // Nothing more to do while both the kingdom and the flag's sprite are unchanged. A flag change
    // alone rewrites the line below but leaves the markers as they are.
    if (preKid == ZRGameVO::CurrentKid && flagSprite && flagSprite->SpriteName() == flagName)
        return;
    if (preKid != ZRGameVO::CurrentKid)
        setData();

    auto label = kingdomNameLabel.Get();
    if (label) {
        const std::string head = kingdom->kingdomName() + "#" + std::to_string(kingdom->world_id);
        if (kingdom->HasKing()) {
            label->SetText(head + "\n" + kingdom->king_player_name.Markup());
            if (flagSprite && flagSprite->Object()) {
                flagSprite->SetSpriteName(flagName);
                flagSprite->Object()->SetActive(true);
                auto* flagObject = flagSprite->Object();
                const auto at = flagObject->LocalPosition();
                // Puts the flag beside the centred text, so it must come after SetText. A label at
                // x 0 and 200 wide with a flag 40 wide gives 120 + 10 = 130.
                const float x = label->Object()->LocalPosition().x + (label->Width() + flagSprite->Width()) * 0.5f + FLAG_GAP;
                flagObject->SetLocalPosition({ x, at.y, at.z });
            }
        } else {
            label->SetText(head);
            ViewEvents::SetActive(flag, false);
        }
        if (LanguageManager::isGameLangRTL() && label->Object())
            label->Object()->SetLocalScale(UNMIRRORED);
    }
    // Recorded last: if anything above throws, the kingdom still counts as new and the next frame
    // repeats the work.
    preKid = ZRGameVO::CurrentKid;
}

void MiniMapView::OnClickExtend()
{
    auto slide = tweenPos.Get();
    if (!slide)
        return;
    switch (SlideOf(*slide)) {
    // The markers are rebuilt as the slide starts, so they come into view with the picture. Taps
    // during the slide are ignored.
    case Slide::Collapsed:
        slide->PlayForward();
        setData();
        break;
    case Slide::Extended:
        slide->PlayReverse();
        break;
    case Slide::Moving:
        break;
    }
}

// Runs at the end of the slide either way, and the direction tells which. Until then isExtend
// keeps its old value, so Update still refreshes while the panel slides out.
void MiniMapView::OnTweenFinish()
{
    auto slide = tweenPos.Get();
    isExtend = slide && slide->GetDirection() == engine::UITweener::Direction::Forward;
    ViewEvents::SetActive(showResourceBtn, isExtend);
}

void MiniMapView::OnClickShowResource()
{
    if (auto legend = resourceObject.Get())
        legend->SetActive(!legend->ActiveSelf());
}

void MiniMapView::OnClickPlayerPosition()
{
    if (auto city = CityProxy::Instance())
        GoTo(city->City.xCoord, city->City.yCoord, false);
}

void MiniMapView::OnClickAllianceMemberPosition(const std::shared_ptr<engine::SceneObject>& obj) { GoToMarker(obj); }
void MiniMapView::OnClickAllianceBuildingPosition(const std::shared_ptr<engine::SceneObject>& obj) { GoToMarker(obj); }
void MiniMapView::OnClickMerchantPosition(const std::shared_ptr<engine::SceneObject>& obj) { GoToMarker(obj); }
void MiniMapView::OnClickThroneTowerPosition(const std::shared_ptr<engine::SceneObject>&) { }

void MiniMapView::GoToMarker(const std::shared_ptr<engine::SceneObject>& obj)
{
    auto pos = obj ? obj->GetComponent<MapPos>() : nullptr;
    if (pos)
        GoTo(pos->x, pos->y, false);
}

// The only jump from this panel that asks for the menu to be shown.
void MiniMapView::OnClickThrone() { GoTo(ZRClient::MapVO::MIDDLE.x, ZRClient::MapVO::MIDDLE.y, true); }

void MiniMapView::OnClickMiniMap()
{
    if (!engine::Input::GetMouseButtonUp(0))
        return;
    // A picture without size has no cells to go to.
    if (cellSize.x <= 0 || cellSize.y <= 0)
        return;
    auto marker = viewPostionTrans.Get();
    // The camera drawing this panel's layer is looked up on the first tap and then kept while it
    // lives.
    if (!chromeCamera.Get() && Object())
        chromeCamera = engine::Camera::FindForLayer(Object()->Layer());
    auto camera = chromeCamera.Get();
    if (!marker || !camera)
        return;
    const auto pointer = engine::Input::MousePosition();
    // The view marker does the conversion: it is placed at the pointer in world space, and its
    // local position is then read back in the picture's own space. As a child of the picture it
    // also takes in the right-to-left mirroring.
    marker->SetPosition(camera->ScreenToWorldPoint({ pointer.x, pointer.y, 0 }));
    const auto local = marker->LocalPosition();
    // Rounds to the nearest cell and clamps, so a tap at the very edge still gives a cell from 0
    // to 799.
    const int32_t x = std::clamp(ZR::RoundToInt(double { local.x } / cellSize.x), 0, LAST_CELL);
    const int32_t y = std::clamp(ZR::RoundToInt(-double { local.y } / cellSize.y), 0, LAST_CELL);
    GoTo(x, y, false);
    // Clearing the flag makes the pulse start over even if the one from the previous tap is still
    // running.
    isViewTweenPlay = false;
    playTween();
}

// While a pulse is marked as playing, further calls do nothing. The rewind is needed because a
// finished tween stands at its end.
void MiniMapView::playTween()
{
    auto tween = viewTween.Get();
    if (!tween || isViewTweenPlay)
        return;
    tween->ResetToBeginning();
    tween->PlayForward();
    isViewTweenPlay = true;
}

void MiniMapView::OnTweenFinished() { isViewTweenPlay = false; }

// The template binds buttons and tweens by these strings, so a renamed handler must change in both
// places. Two names are easily confused: OnTweenFinish ends the panel's slide, OnTweenFinished the
// view marker's pulse.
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
