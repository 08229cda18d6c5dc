/*
 * Runs the placement of an alliance building on the map. Entering sets up the visuals, mutes
 * outside colliders and installs a drag recognizer; each drag or edge scroll then turns a screen
 * point into a world cell, moves the footprint and checks the rules again. The result drives both
 * the confirm button and the footprint colour. Confirming sends a request by building kind and
 * leaves place mode at once, while a placed resource site can bring the layer back for the next
 * one. Cells are kept in world coordinates and converted to kingdom-local ones when they leave the
 * layer.
 */
#include "game/map/MapDragLayer.h"
#include "core/constants/ColorConstants.h"
#include "core/map/MapCoord.h"
#include "core/map/MapGeometry.h"
#include "core/map/MapLayout.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/ScreenInfo.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "engine/Application.h"
#include "engine/input/Collider.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/ServerProxy.h"
#include "game/items/ItemProxy.h"
#include "game/items/StoreProxy.h"
#include "game/map/DrawLine.h"
#include "game/map/DrawLineVO.h"
#include "game/map/HexLayer.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapDragCell.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>

namespace {

constexpr engine::Color ALLOWED = RgbColor(0x0BDE8A);
constexpr engine::Color REFUSED = RgbColor(0xED6E23);
constexpr int32_t KINGDOM_SIDE = 800;
// Alliance sites of food, wood, stone and ore are map object types 56 to 59.
constexpr int32_t SITE_ATLAS_OFFSET = 52;
// Moving a placed alliance city takes one of this item.
constexpr int32_t MOVE_CITY_ITEM = 20006;
constexpr int32_t ALLIANCE_CHAT = 12002;
constexpr float CITY_SCALE = 400, SITE_SCALE = 180, OTHER_SCALE = 300;
constexpr engine::Vector3 SITE_BUTTONS_AT { 0, 0, -30 }, BUTTONS_AT { 0, 0, -60 };

using BuildingPtr = std::shared_ptr<ZRClient::AllianceBuildingVO>;

// The footprint ring's object; null when gone.
engine::SceneObject* RingOf(const engine::Weak<MapDragCell>& circle)
{
    auto ring = circle.Get();
    return ring ? ring->Object() : nullptr;
}

// The inner screen's x band, in pixels: notch / 2 + 150 and width - notch / 2 - 150.
float LeftEdge() { return static_cast<float>(ScreenInfo::notchPixels() / 2) + MapDragLayer::BOUNDARY_PIXELS; }
// With a width of 2000 and a notch of 100, the inner band runs from 200 to 1800. The vertical
// limits take no notch into account.
float RightEdge() { return static_cast<float>(engine::Camera::ScreenWidth() - ScreenInfo::notchPixels() / 2) - MapDragLayer::BOUNDARY_PIXELS; }
float TopEdge() { return static_cast<float>(engine::Camera::ScreenHeight()) - MapDragLayer::BOUNDARY_PIXELS; }

}

void MapDragLayer::Awake()
{
    if (auto ok = lblOK.Get())
        ok->SetText(ZR::Translate("common.ok"));
    if (auto cancel = lblCancel.Get())
        cancel->SetText(ZR::Translate("common.cancel"));
    // The layer stays inactive until EnterPlace turns it on.
    if (auto* self = Object())
        self->SetActive(false);
}

// Can be called again while placing: the recognizer and the preview are set up only on the first
// entry, but the building, visuals and position are refreshed each time. A null building changes
// nothing.
void MapDragLayer::EnterPlace(const BuildingPtr& building, int32_t localX, int32_t localY)
{
    auto* self = Object();
    if (!self || !building)
        return;
    self->SetActive(true);
    // Only the map's own objects take touches while placing. A collider already off from
    // an earlier entry keeps the state it had before that one.
    const auto* parent = self->Parent();
    for (const auto& collider : engine::Collider::Active()) {
        auto* owner = collider->Object();
        if (!owner || (parent && (owner == parent || owner->IsChildOf(*parent))))
            continue;
        colliderEnabledFlags.emplace_back(collider, collider->Enabled());
        collider->SetEnabled(false);
    }
    vo = building;

    if (!isPlaceMode) {
        // The handlers hold a bare this, so the recognizer has to be removed before the layer goes
        // away; ExitPlace and OnDestroy both do so.
        m_drag = std::make_shared<engine::DragRecognizer>();
        m_drag->OnDragStart = [this](engine::Vector2 p) { OnDragStart(p); };
        m_drag->OnDrag = [this](engine::Vector2 p, engine::Vector2) { OnDrag(p); };
        m_drag->OnDragEnd = [this](engine::Vector2 p) { OnDragEnd(p); };
        engine::GestureRecognizer::Install(m_drag);
        // Reads vo, so the building must be stored before this call.
        DrawPreview();
        isPlaceMode = true;
    }

    ViewEvents::SetActive(outerBounds, true);
    // A city shows every piece, a resource site only the last one (index 6 of 7), and other
    // buildings none.
    for (size_t i = 0; i < innerBounds.size(); ++i)
        ViewEvents::SetActive(innerBounds[i], vo->IsCity() || (vo->isResourceSite() && i + 1 == innerBounds.size()));

    auto tex = buildTex.Get();
    if (tex && tex->Object()) {
        const float side = vo->IsCity() ? CITY_SCALE : vo->isResourceSite() ? SITE_SCALE : OTHER_SCALE;
        const auto scale = tex->Object()->LocalScale();
        tex->Object()->SetLocalScale({ side, scale.y, side });
    }
    auto map = MapProxy::Instance();
    if (vo->isResourceSite()) {
        // The offset turns a building type into a map object type: typeId 4 gives 56, the food
        // site.
        if (tex && map)
            map->setAtlasTexture(tex->Material().get(), vo->typeId + SITE_ATLAS_OFFSET, true, nullptr);
        ViewEvents::SetActive(lblSiteCount, true);
        ViewEvents::SetText(lblSiteCount, std::to_string(vo->apply_resource_site_count));
        if (auto row = buttonObj.Get())
            row->SetLocalPosition(SITE_BUTTONS_AT);
    } else {
        if (tex && map) {
            auto material = tex->Material();
            map->setMainTexture(*material, AllianceTerritoryProxy::GetBuildingIco(vo->typeId, false));
            // Offset 0 and scale 1 show the whole icon, whatever part of a texture the material
            // was mapped to before.
            material->SetMainTextureOffset({ 0, 0 });
            material->SetMainTextureScale({ 1, 1 });
        }
        ViewEvents::SetActive(lblSiteCount, false);
        if (auto row = buttonObj.Get())
            row->SetLocalPosition(BUTTONS_AT);
    }

    auto servers = ServerProxy::Instance();
    const MapCoord origin = servers ? servers->GetOffsetCoordByKid(ZRGameVO::kid) : MapCoord::zero;
    // Local to world: with a kingdom origin of (800, 1600), local (5, 7) becomes (805, 1607).
    // Without a ServerProxy the origin is zero, but CheckPosition then refuses the place anyway.
    placeCoord = { origin.x + localX, origin.y + localY };
    if (map) {
        const auto centre = map->Layout().MapCoordToPixel1(placeCoord[0], placeCoord[1]);
        if (auto follow = cell.Get())
            follow->SetLocalPosition(centre);
        if (auto* ring = RingOf(circle))
            ring->SetLocalPosition(centre);
    }
    // Sets the button and colours for the starting cell, before any drag has happened.
    SetEnabled(CheckPosition());
}

void MapDragLayer::DrawPreview()
{
    auto line = drawLine.Get();
    if (!line)
        return;
    // A building without a radius claims no territory, so the outline is hidden rather than left
    // from an earlier building.
    ViewEvents::SetActive(drawLine, vo->r() > 0);
    if (vo->r() <= 0)
        return;
    auto owner = std::make_shared<ZRClient::MapCellVO>(0, 0, ZRGameVO::kid);
    if (auto player = PlayerProxy::Instance())
        owner->alliance_id = player->allianceID();
    // In local space the outline moves with its object and needs no redraw while the footprint is
    // dragged.
    if (auto renderer = line->line.Get())
        renderer->SetUseWorldSpace(false);
    line->Draw(DrawLineVO { owner, MapCoord::GetCenterCoord(0, 0, vo->r(), true) });
}

// The arguments are unused. Calling it twice does no harm, since the recognizer is already null
// and the collider list empty by then. It leaves vo and the count of placed sites alone, because
// OnSitePlaced may still need them after place mode has ended.
void MapDragLayer::ExitPlace(const BuildingPtr&, int32_t, int32_t)
{
    isPlaceMode = false;
    isEdgeMode = false;
    if (m_drag) {
        engine::GestureRecognizer::Remove(m_drag);
        m_drag.reset();
    }
    if (auto* self = Object())
        self->SetActive(false);
    // Colliders are held weakly, so one destroyed during placement is skipped. Clearing the list
    // afterwards keeps these states from being applied again at a later exit.
    for (const auto& [weak, enabled] : colliderEnabledFlags)
        if (auto collider = weak.Get())
            collider->SetEnabled(enabled);
    colliderEnabledFlags.clear();
}

void MapDragLayer::OnDestroy()
{
    if (m_drag)
        engine::GestureRecognizer::Remove(m_drag);
    m_drag.reset();
}

bool MapDragLayer::isInScreen(float x, float y) const
{
    // All comparisons are strict, so a point exactly on an edge counts as outside.
    return LeftEdge() < x && x < RightEdge() && BOUNDARY_PIXELS < y && y < TopEdge();
}

engine::Vector3 MapDragLayer::ToMapPlane(engine::Vector2 screen) const
{
    auto camera = mapCamera.Get();
    return camera ? camera->ScreenToWorldPoint({ screen.x, screen.y, 0 }) : engine::Vector3 {};
}

void MapDragLayer::OnDrag(engine::Vector2 position)
{
    if (isInScreen(position.x, position.y)) {
        isEdgeMode = false;
        SetCellPosition(ToMapPlane(position));
    } else if (!isEdgeMode) {
        // Keeps just the point where the finger entered the border band. Later drags in the band
        // don't change it; Update uses it for the footprint and reads the live pointer for the
        // scroll direction.
        curPos = position;
        isEdgeMode = true;
    }
}

void MapDragLayer::OnDragStart(engine::Vector2) { }

// Ends edge scrolling, which would otherwise go on in Update after the finger is lifted.
void MapDragLayer::OnDragEnd(engine::Vector2) { isEdgeMode = false; }

void MapDragLayer::SetCellPosition(engine::Vector3 p)
{
    auto map = MapProxy::Instance();
    if (!map)
        return;
    // The cell must be stored first, because the ring and CheckPosition both read it. The
    // footprint follows the finger freely while the ring snaps to the cell's centre.
    placeCoord = map->Layout().PixelToMapCoord(p);
    if (auto follow = cell.Get())
        follow->SetLocalPosition({ p.x, 0, p.z });
    if (auto* ring = RingOf(circle))
        ring->SetLocalPosition(map->Layout().MapCoordToPixel1(placeCoord[0], placeCoord[1]));
    SetEnabled(CheckPosition());
}

void MapDragLayer::Update()
{
    if (!isPlaceMode || !isEdgeMode)
        return;
    // The stored screen point is projected again each frame, as a moved camera puts other ground
    // under it. This also repeats the placement check without a new drag event.
    SetCellPosition(ToMapPlane(curPos));
    auto layer = hexLayer.Get();
    auto view = layer ? layer->curCamera.Get() : nullptr;
    auto* camera = view ? view->Object() : nullptr;
    if (!camera)
        return;
    // Scales the speed by frame time: at 500 a second, a frame of 0.02 seconds moves 10 units.
    const float step = engine::Time::DeltaTime() * DRAG_SPEED;
    const auto pointer = engine::Input::MousePosition();
    auto at = camera->LocalPosition();
    // The four tests are independent, so a pointer in a corner scrolls along both axes. Screen y
    // maps to z, the map plane's second axis.
    if (pointer.x > RightEdge())
        at.x += step;
    if (pointer.x < LeftEdge())
        at.x -= step;
    if (pointer.y > TopEdge())
        at.z += step;
    if (pointer.y < BOUNDARY_PIXELS)
        at.z -= step;
    layer->MoveCameraPos(at);
}

void MapDragLayer::SetEnabled(bool ok)
{
    if (auto button = btnok.Get())
        button->SetIsEnabled(ok);
    // Hidden pieces are coloured as well, so they are right if a later entry shows them.
    for (const auto& inner : innerBounds)
        if (auto tex = inner.Get())
            tex->SetColor(ok ? ALLOWED : REFUSED);
}

// Applies the rules to placeCoord and stops at the first one broken. Kingdom and tower reach are
// tested on the centre cell, territory, ice and fire on the whole claimed area, and emptiness only
// on the cells the building stands on. A missing building or proxy refuses the place.
bool MapDragLayer::CheckPosition()
{
    voList.clear();
    auto map = MapProxy::Instance();
    auto servers = ServerProxy::Instance();
    if (!vo || !map || !servers)
        return false;
    const int32_t x = placeCoord[0], y = placeCoord[1];
    if (servers->GetKingDomByWorldCoord(x, y) != ZRGameVO::kid)
        return false;
    const auto area = MapCoord::GetCenterCoord(x, y, vo->r(), false);
    if (vo->isResourceSite()) {
        auto territory = AllianceTerritoryProxy::Instance();
        auto tower = territory ? territory->territory.tower() : nullptr;
        // Without a tower on the map (its placeholder has no cell) no site has a reach.
        if (!tower || tower->x < 0 || tower->y < 0)
            return false;
        const MapCoord origin = servers->GetOffsetCoordByKid(ZRGameVO::kid);
        // The tower's cell is local, so the origin is added before measuring against the world
        // cell. The limit is inclusive: with a reach of 5, distance 5 passes and 6 fails.
        if (MapCoord(x, y).Distance(MapCoord(origin.x + tower->x, origin.y + tower->y)) > tower->r())
            return false;
    }
    auto cache = map->MapVO();
    // Comes before the list is read, so that the territory rules work on refreshed claims.
    cache->UpdateTerritory();
    const auto& territories = cache->GetAllianceBuildingTerritory();
    const auto ownerAlliance = [](const DrawLineVO& t) { return t.vo ? t.vo->alliance_id : 0; };
    // A flag has to touch territory of its own alliance. With no territories at all none_of is
    // true, so the flag is refused.
    if (vo->IsFlag()
        && std::none_of(territories.begin(), territories.end(),
            [&](const DrawLineVO& t) { return t.vo && ownerAlliance(t) == vo->alliance_id && Utils::IsIntersect(area, t.mergeList, true); }))
        return false;
    // Holds for every building kind: an overlap with another alliance's claim refuses the place.
    for (const auto& t : territories)
        if (t.vo && ownerAlliance(t) != vo->alliance_id && Utils::IsIntersect(area, t.mergeList, false))
            return false;
    for (const auto& c : area) {
        const auto record = cache->GetCell(c.x, c.y);
        if (record->IsIce() || record->IsFire())
            return false;
    }
    // A city stands on the cells within radius 1, so all of them must be free; other buildings
    // need just the centre.
    if (vo->IsCity()) {
        for (const auto& c : MapCoord::GetCenterCoord(x, y, 1, false))
            voList.push_back(cache->GetCell(c.x, c.y));
    } else {
        voList.push_back(cache->GetCell(x, y));
    }
    return std::all_of(voList.begin(), voList.end(), [](const auto& c) { return c->IsEmpty() && !c->IsBlock(); });
}

void MapDragLayer::OnPlace()
{
    // A copy of the pointer keeps this building for the alert and the exit call, even if vo is
    // replaced in the meantime.
    auto building = vo;
    if (!building)
        return;
    const int32_t localX = Utils::NormalizeIndex(placeCoord[0], KINGDOM_SIDE);
    const int32_t localY = Utils::NormalizeIndex(placeCoord[1], KINGDOM_SIDE);
    auto territory = AllianceTerritoryProxy::Instance();
    if (building->isResourceSite()) {
        if (territory) {
            // The reply may come after the layer is destroyed, so the callback holds it weakly and
            // does nothing once it is gone.
            engine::Weak<MapDragLayer> self(std::static_pointer_cast<MapDragLayer>(shared_from_this()));
            const int32_t typeId = building->typeId;
            // Sites pass their type as the last argument and zeros in the type and id places; the
            // last branch below does the reverse.
            territory->PlaceAllianceBuilding(localX, localY, 0, 0, [self, typeId, localX, localY] {
                if (auto layer = self.Get())
                    layer->OnSitePlaced(typeId, localX, localY);
            }, 0, typeId);
        }
    } else if (building->IsCity() && building->HavePlace()) {
        ZRAlert::Show(ZR::Translate("alert.notice.relocate.alliancecity"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.confirm"),
            [building, localX, localY] {
                auto items = ItemProxy::Instance();
                // Worked out on confirming, not when the alert opens. A player who holds the item
                // pays 0 gold, otherwise the store price is sent.
                const int32_t gold = items && items->getPlayerItemVO(MOVE_CITY_ITEM) ? 0 : StoreProxy::getStorePrice(MOVE_CITY_ITEM);
                if (auto net = NetProxy::Instance())
                    net->RePlaceAllianceBuilding(building, building->id, MOVE_CITY_ITEM, 1, gold, localX, localY);
            },
            nullptr, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
    } else if (territory) {
        territory->PlaceAllianceBuilding(localX, localY, building->typeId, building->id, {}, 0);
    }
    // Runs without waiting for the alert or the reply. Both work later from the values they
    // captured, not from the layer's current cell.
    if (auto map = MapProxy::Instance())
        map->ExitPlaceMode(building, localX, localY);
}

// Counts the finished site, tells the player and the alliance chat, then goes on with the next
// site if any are left.
void MapDragLayer::OnSitePlaced(int32_t typeId, int32_t localX, int32_t localY)
{
    ++aleadysiteCount;
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate("toaster.place.resourcesite.success", { { "count", std::to_string(aleadysiteCount) } }), "common_tanhao", 0);
    if (auto net = NetProxy::Instance())
        net->OnSendChatMessage(ALLIANCE_CHAT,
            Utils::CreatePushChat({ "system.chat.place.alliance.rss", std::to_string(typeId), std::to_string(localX), std::to_string(localY) }));
    if (!vo)
        return;
    vo->apply_resource_site_count -= 1;
    // Caps the remaining sites by the free room: with 3 to apply, an upper limit of 10 and 9
    // already standing, 3 drops to 2, room is 1, and placing continues with 1. With 1 to apply it
    // drops to 0 and ends here.
    const int32_t room = vo->site_upper() - vo->resource_site_count;
    if (vo->apply_resource_site_count >= 1 && room >= 1) {
        vo->apply_resource_site_count = std::min(vo->apply_resource_site_count, room);
        // Starts again on the cell just used, where the player can drag on from.
        EnterPlace(vo, localX, localY);
    }
}

void MapDragLayer::OnCancel()
{
    if (auto map = MapProxy::Instance())
        map->ExitPlaceMode(vo, Utils::NormalizeIndex(placeCoord[0], KINGDOM_SIDE), Utils::NormalizeIndex(placeCoord[1], KINGDOM_SIDE));
    // Cancelling ends the run of sites, so the next one counts from 1 in the toaster.
    aleadysiteCount = 0;
}

const engine::MethodTable& MapDragLayer::Methods() const
{
    // Built on the first call and shared by all instances. The strings are lookup keys, so
    // renaming one breaks whatever refers to the handler by that name.
    static const engine::MethodTable t = engine::MethodTable::Of<MapDragLayer>(engine::Component::Methods(), {
        { "OnPlace", &MapDragLayer::OnPlace },
        { "OnCancel", &MapDragLayer::OnCancel },
    });
    return t;
}
