/*
 * Turns camera movement into a window of reused cell views and paced data requests. Drags, glides,
 * tweens and march following shift the camera and raise isCameraMoved; Update then recomputes the
 * centre, lays the window out again through DisplayHex and holds data requests back until inertia
 * has ended. The Goto methods do these steps at once. Cells given a new coordinate or record enter
 * queues held by MapProxy, which LateUpdate drains in two stages. Work that needs mapvo or layout
 * goes through EnsureModel first, because both stay unset until the proxy exists.
 */
#include "game/map/HexLayer.h"
#include "game/map/MapKingCastleObj.h"
#include "core/utils/Translate.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapGeometry.h"
#include "core/mvc/Facade.h"
#include "engine/Resources.h"
#include "core/map/MapLayout.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/ScreenInfo.h"
#include "engine/Template.h"
#include "engine/input/Collider.h"
#include "engine/input/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/ServerProxy.h"
#include "game/hud/MenuList.h"
#include "game/mainscene/MainGame.h"
#include "game/map/HexCell.h"
#include "game/map/HexCellDataLayer.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/map/MapViewGesture.h"
#include "game/map/MapWaterManager.h"
#include "game/map/SelectCell.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineContainer.h"
#include "ui/screen/ScreenNotifications.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace {
constexpr int32_t CYCLE = 800;
constexpr float DEG_PER_RAD = 57.29578f;
constexpr float INERTIA_STOP = 0.1f;

int32_t Local(int32_t world) { return Utils::NormalizeIndex(world, CYCLE); }
}

HexLayer::HexLayer() = default;
HexLayer::~HexLayer() = default;

// Looks the model up lazily, so a layer that awakes before the proxy picks it up on a later call.
// layout is borrowed from the proxy, not owned, and must not outlive it.
bool HexLayer::EnsureModel()
{
    if (mapvo && layout)
        return true;
    auto proxy = MapProxy::Instance();
    if (!proxy)
        return false;
    mapvo = proxy->MapVO();
    layout = &proxy->Layout();
    return true;
}

void HexLayer::Awake()
{
    const int w = engine::Camera::ScreenWidth();
    const int h = engine::Camera::ScreenHeight();
    if (w > 0 && h > 0) {
        // The visible width in world units at scale 1, where the view is 750 high (twice
        // CAMERA_SIZE_DEFAULT). A 750 by 1334 screen gives 421, and the next line turns that into
        // 421 * 1.5 / 173.2 * 0.5 + 0.5 = 2.32, rounded up to a radiusX of 3.
        const float worldWidth = std::trunc(750.0f * static_cast<float>(w) / static_cast<float>(h));
        radiusX = static_cast<int32_t>(std::ceil(worldWidth * 1.5f / 173.2f * 0.5f + 0.5f));
    }
    radiusY = static_cast<int32_t>(std::ceil(4.083333f));
    // The pool may hold as many cells as one full window: with radii 3 and 5 that is 7 * 11 = 77.
    maxDisplayPoolSize = (2 * radiusY + 1) * (2 * radiusX + 1);
    EnsureModel();
    gesture = std::make_unique<MapViewGesture>(*this);
    // The sentinel differs from any real position, so the first OnMoveCamera does not take the
    // centre for unchanged.
    center = MapCoord(LAST_CENTER_X, LAST_CENTER_Y);
    scale(1);
    if (auto* o = Object())
        o->SetLocalPosition({});
    if (auto* camera = CameraObject())
        camera->SetLocalEulerAngles({ CAMERA_ANGLE, 0, 0 });
}

engine::SceneObject* HexLayer::CameraObject() const
{
    auto camera = curCamera.Get();
    return camera ? camera->Object() : nullptr;
}

float HexLayer::scale() const
{
    auto camera = curCamera.Get();
    return camera ? camera->OrthographicSize() / CAMERA_SIZE_DEFAULT : 1.0f;
}

void HexLayer::scale(float value)
{
    if (auto camera = curCamera.Get())
        camera->SetOrthographicSize(value * CAMERA_SIZE_DEFAULT);
}

// An orthographic size is half the view height, hence the doubling: size 375 on a screen 1500
// pixels high gives 0.5 units per pixel. Without a camera the result is 0, which turns a drag into
// no movement.
float HexLayer::UnitPerScreenPixel() const
{
    auto camera = curCamera.Get();
    const int h = engine::Camera::ScreenHeight();
    return camera && h > 0 ? 2 * camera->OrthographicSize() / static_cast<float>(h) : 0.0f;
}

void HexLayer::SetGestureEnabled(bool isEnabled)
{
    if (gesture)
        gesture->IsEnabled = isEnabled;
}

// The speeds are cleared along with the flag because OnMoveEnd only sets loop; a speed left over
// from an earlier drag would otherwise start a new glide when a touch ends without moving.
void HexLayer::StopInertia()
{
    loop = false;
    speedX = 0;
    speedY = 0;
}

// Keeps the camera's height and only flags the move; the cells follow when Update sees
// isCameraMoved.
void HexLayer::MoveCameraPos(engine::Vector3 position)
{
    if (auto* camera = CameraObject()) {
        const auto p = camera->LocalPosition();
        camera->SetLocalPosition({ position.x, p.y, position.z });
        isCameraMoved = true;
    }
}

void HexLayer::MoveCameraDelta(engine::Vector3 delta)
{
    if (auto* camera = CameraObject()) {
        const auto p = camera->LocalPosition();
        camera->SetLocalPosition({ p.x + delta.x, p.y, p.z + delta.z });
        isCameraMoved = true;
    }
}

// Jumps without passing through OnMoveCamera, so the target is not clamped to the kingdom's bounds
// and no kingdom or zone notice is sent here. The centre must be set before DisplayHex and
// RequestMapData, as both read it.
void HexLayer::GotoMapCoords(int32_t worldX, int32_t worldY)
{
    if (!EnsureModel())
        return;
    StopInertia();
    const auto p = layout->MapCoordToPixel1(worldX, worldY);
    if (auto* camera = CameraObject())
        camera->SetLocalPosition({ p.x, CAMERA_Y_POSITION, p.z });
    if (auto water = waterManager.Get())
        water->Goto();
    center = MapCoord(worldX, worldY);
    DisplayHex();
    RequestMapData(true);
}

void HexLayer::GotoMapPos(engine::Vector3 position)
{
    if (!EnsureModel())
        return;
    StopInertia();
    auto* camera = CameraObject();
    if (!camera)
        return;
    camera->SetLocalPosition({ position.x, CAMERA_Y_POSITION, position.z });
    if (auto water = waterManager.Get())
        water->Goto();
    // The centre is derived from the camera after it has moved, so that a later OnMoveCamera at
    // the same spot finds nothing to do.
    const auto at = layout->PixelToMapCoord(camera->LocalPosition());
    center = MapCoord(at[0], at[1]);
    DisplayHex();
    RequestMapData(true);
}

// Glides the camera in a straight line to a coordinate. If the model or the camera is missing it
// returns without a tween, and the callback is not called.
void HexLayer::TweenCameraToCoords(int32_t worldX, int32_t worldY, std::function<void()> tweenCompleteCallback, float duration)
{
    if (!EnsureModel())
        return;
    StopInertia();
    auto* camera = CameraObject();
    if (!camera)
        return;
    const auto p = layout->MapCoordToPixel1(worldX, worldY);
    // The tween can outlive the layer, so its update step holds only a weak reference. Each step
    // raises isCameraMoved, which makes Update rebind cells along the way instead of only at the
    // end.
    std::weak_ptr<Component> self = weak_from_this();
    auto tween = engine::Tweens::LocalMove(camera->shared_from_this(), { p.x, CAMERA_Y_POSITION, p.z }, duration);
    tween->SetEase(engine::Ease::Linear);
    tween->OnUpdate([self] {
        if (auto layer = std::static_pointer_cast<HexLayer>(self.lock()))
            layer->isCameraMoved = true;
    });
    tween->OnComplete([cb = std::move(tweenCompleteCallback)] {
        if (cb)
            cb();
    });
}

// Acts only when the camera has crossed into another cell. It keeps the centre inside the current
// kingdom's bounds, lays out the window, and announces a change of kingdom or resource zone.
void HexLayer::OnMoveCamera()
{
    auto servers = ServerProxy::Instance();
    auto* camera = CameraObject();
    if (!servers || !camera || !EnsureModel())
        return;
    const auto at = layout->PixelToMapCoord(camera->LocalPosition());
    if (at[0] == center.x && at[1] == center.y)
        return;
    auto kingdom = servers->GetCurrentServerVO();
    if (!kingdom)
        return;
    const int32_t minX = kingdom->minX(), maxX = kingdom->maxX(), minY = kingdom->minY(), maxY = kingdom->maxY();
    // std::clamp requires its lower bound not to exceed the upper one; the inner max keeps that
    // true even if the bounds arrive reversed.
    const int32_t x = std::clamp(at[0], minX, std::max(minX, maxX));
    const int32_t y = std::clamp(at[1], minY, std::max(minY, maxY));
    const bool clamped = x != at[0] || y != at[1];
    center = MapCoord(x, y);
    DisplayHex();
    if (clamped) {
        StopInertia();
        // Past an edge, the camera itself is pulled back as well as the centre. The corners are
        // sorted per axis because pixel positions may run against the coordinates, so the lower
        // coordinate can have the larger z.
        const auto low = layout->MapCoordToPixel1(minX, minY);
        const auto high = layout->MapCoordToPixel1(maxX, maxY);
        auto p = camera->LocalPosition();
        p.x = std::clamp(p.x, std::min(low.x, high.x), std::max(low.x, high.x));
        p.z = std::clamp(p.z, std::min(high.z, low.z), std::max(high.z, low.z));
        camera->SetLocalPosition(p);
    }
    const int32_t k = servers->GetKingDomByWorldCoord1(center.x, center.y);
    auto& facade = ZR::MVC::Facade::Instance();
    if (k != ZRGameVO::CurrentKid)
        facade.SendNotification(std::make_shared<TransferIconNotification>(
            TransferIconNotification::SHOW, ZR::Translate("common.kingdom.name", { { "number", std::to_string(k) } })));
    ZRGameVO::CurrentKid = k;
    const int32_t level = MapProxy::GetResourceBound(Local(center.x), Local(center.y));
    // -1 means no zone has been recorded yet, so the first level is stored silently. Levels 3, 3,
    // 4 in a row send one notice, for 4.
    if (currentRssZoneLevel == -1) {
        currentRssZoneLevel = level;
    } else if (currentRssZoneLevel != level) {
        currentRssZoneLevel = level;
        facade.SendNotification(std::make_shared<TransferIconNotification>(
            TransferIconNotification::SHOW, ZR::Translate("resource.zone.level.value", { { "level", std::to_string(level) } })));
    }
}

// A forced request resets the proxy's old map index before loading. The load takes local
// coordinates, while lastRequestCenter keeps world ones, because Update compares it with the world
// centre.
void HexLayer::RequestMapData(bool forceRequestWholeGrids)
{
    auto proxy = MapProxy::Instance();
    if (!proxy)
        return;
    if (forceRequestWholeGrids)
        proxy->ResetOldMapIndex();
    proxy->LoadNewMap(Local(center.x), Local(center.y));
    lastRequestCenter = { center.x, center.y };
}

std::shared_ptr<HexCell> HexLayer::CreateCell()
{
    auto self = ObjectPtr();
    if (!hexCellPrefab)
        hexCellPrefab = engine::Resources::LoadTemplate(std::string(CELL_TEMPLATE));
    std::shared_ptr<engine::SceneObject> object;
    if (hexCellPrefab) {
        object = engine::SceneObject::Instantiate(*hexCellPrefab, self);
    } else {
        // A missing template is logged once per layer, not once per cell. A plain object still
        // gets a HexCell, so the window can be filled.
        if (!m_loggedNoTemplate)
            ZRLog::PrintfError("HexLayer: no cell template " + std::string(CELL_TEMPLATE));
        m_loggedNoTemplate = true;
        object = engine::SceneObject::Create("cell", self);
    }
    object->ResetTransform();
    return object->GetOrAddComponent<HexCell>();
}

// Retires a cell that has left the window. It is destroyed if the pool is full; otherwise it is
// hidden, stripped of its coordinate so that it matches no window slot, and its teleport animation
// is reset before another coordinate reuses it.
void HexLayer::ToPool(const std::shared_ptr<HexCell>& cell)
{
    auto object = cell->ObjectPtr();
    if (static_cast<int32_t>(displayPool.size()) >= maxDisplayPoolSize) {
        if (object)
            engine::SceneObject::Destroy(object);
        return;
    }
    if (object) {
        object->SetActive(false);
        object->SetName("dirty");
    }
    cell->worldCoord = MapCoord(HexCell::NO_COORD, HexCell::NO_COORD);
    if (auto data = cell->dataLayer.Get())
        data->ResetTeleportAnim();
    displayPool.push_back(cell);
}

// Rebuilds the window around the centre in three passes: collect the wanted coordinates, sort the
// current cells into kept and pooled, then bind. Pooling comes before binding so that cells
// leaving one edge can serve the opposite edge in the same call.
void HexLayer::DisplayHex()
{
    if (!EnsureModel())
        return;
    auto servers = ServerProxy::Instance();
    const int32_t x = center.x;
    const int32_t y = center.y;
    const int32_t columns = 2 * radiusX + 1;
    // Maps a coordinate to its row-by-row index in the window, or -1 outside it. With radii 3 and
    // 5 there are 7 columns: the centre gets 5 * 7 + 3 = 38, offset (-3, -5) gets 0 and (3, 5)
    // gets 76. The differences are 64-bit because the centre may still be the int32 maximum.
    const auto slotOf = [&](int32_t cx, int32_t cy) -> int32_t {
        const int64_t dx = static_cast<int64_t>(cx) - x;
        const int64_t dy = static_cast<int64_t>(cy) - y;
        if (dx < -radiusX || dx > radiusX || dy < -radiusY || dy > radiusY)
            return -1;
        return static_cast<int32_t>((dy + radiusY) * columns + (dx + radiusX));
    };
    const size_t slots = static_cast<size_t>(columns * (2 * radiusY + 1));
    screenDic.clear();
    screenSlots.assign(slots, 0);
    tempDisplayDic.assign(slots, nullptr);
    // Takes 64-bit coordinates so that neighbours of an extreme centre are dropped instead of
    // overflowing. Checked coordinates must also lie in an existing kingdom.
    const auto add = [&](int64_t cx, int64_t cy, bool checked) {
        if (cx < INT32_MIN || cx > INT32_MAX || cy < INT32_MIN || cy > INT32_MAX)
            return;
        const auto wx = static_cast<int32_t>(cx), wy = static_cast<int32_t>(cy);
        if (checked && !(servers && servers->HaveKingDomByWorldCoord(wx, wy)))
            return;
        screenDic.emplace_back(wx, wy);
        screenSlots[static_cast<size_t>(slotOf(wx, wy))] = 1;
    };
    // The centre goes in first and unchecked, so it is shown even where no kingdom exists.
    add(x, y, false);
    // Adds up to four mirrored offsets per step, working outward from the centre row. The k != 0
    // and i != 0 tests stop cells on the axes from being added twice: i = 1, k = 0 yields only (x,
    // y - 1) and (x, y + 1).
    for (int32_t i = 0; i <= radiusY; ++i)
        for (int32_t k = 0; k <= radiusX; ++k) {
            if (i == 0 && k == 0)
                continue;
            add(static_cast<int64_t>(x) - k, static_cast<int64_t>(y) - i, true);
            if (k != 0)
                add(static_cast<int64_t>(x) + k, static_cast<int64_t>(y) - i, true);
            if (i != 0) {
                add(static_cast<int64_t>(x) - k, static_cast<int64_t>(y) + i, true);
                if (k != 0)
                    add(static_cast<int64_t>(x) + k, static_cast<int64_t>(y) + i, true);
            }
        }
    for (auto& cell : displayList) {
        if (engine::IsNull(cell))
            continue;
        const int32_t slot = cell->worldCoord.x == HexCell::NO_COORD ? -1 : slotOf(cell->worldCoord.x, cell->worldCoord.y);
        // A slot keeps the first cell found for it; a second cell with the same coordinate goes to
        // the pool like one outside the window.
        if (slot >= 0 && screenSlots[static_cast<size_t>(slot)] && !tempDisplayDic[static_cast<size_t>(slot)])
            tempDisplayDic[static_cast<size_t>(slot)] = cell;
        else
            ToPool(cell);
    }
    // Must be emptied before the loop below, since Bind appends each cell to it again.
    displayList.clear();
    for (const auto& coord : screenDic)
        Bind(coord, std::move(tempDisplayDic[static_cast<size_t>(slotOf(coord.x, coord.y))]));
    screenDic.clear();
    tempDisplayDic.clear();
    moveCenterHandler.Raise(center);
}

// A kept cell arrives non-null and is only activated and listed again. A null one is replaced from
// the pool, or by a new cell, then positioned, given its record and queued for drawing.
void HexLayer::Bind(const MapCoord& coord, std::shared_ptr<HexCell> cell)
{
    if (!cell) {
        while (!displayPool.empty() && !cell) {
            cell = std::move(displayPool.front());
            displayPool.pop_front();
            // Pooled cells may have been destroyed meanwhile; those are discarded and the search
            // goes on.
            if (engine::IsNull(cell))
                cell = nullptr;
        }
        if (!cell)
            cell = CreateCell();
        cell->worldCoord = coord;
        auto object = cell->ObjectPtr();
        if (object) {
            object->SetName(std::to_string(Local(coord.x)) + "_" + std::to_string(Local(coord.y)));
            object->SetLocalPosition(layout->MapCoordToPixel1(coord.x, coord.y));
        }
        cell->vo = mapvo->GetCell(coord.x, coord.y);
        // The data layer still shows the object of the previous coordinate, so it stays hidden
        // until the queued refresh reaches this cell.
        if (auto data = cell->dataLayer.Get())
            if (auto* o = data->Object(); o && o->ActiveSelf())
                o->SetActive(false);
        if (auto proxy = MapProxy::Instance())
            proxy->updateQueue.emplace_back(cell);
    }
    if (auto* o = cell->Object(); o && !o->ActiveSelf())
        o->SetActive(true);
    displayList.push_back(std::move(cell));
}

// Base and fog are drawn for all queued cells at once, data layers for at most six entries a
// frame. The second queue is drained first, so a cell gets its data layer no sooner than the next
// frame: 20 fresh cells take one frame for base and fog, then four more (6, 6, 6, 2). Handles of
// destroyed cells are dropped.
void HexLayer::LateUpdate()
{
    auto proxy = MapProxy::Instance();
    if (!proxy)
        return;
    for (int32_t taken = 0; taken < SHOW_DATALAYER_STEP && !proxy->updateQueue1.empty(); ++taken) {
        auto cell = proxy->updateQueue1.front().Get();
        proxy->updateQueue1.pop_front();
        if (cell)
            cell->ShowDataLayer();
    }
    while (!proxy->updateQueue.empty()) {
        auto handle = std::move(proxy->updateQueue.front());
        proxy->updateQueue.pop_front();
        if (auto cell = handle.Get()) {
            cell->ShowBaseAndFogLayer();
            proxy->updateQueue1.push_back(std::move(handle));
        }
    }
}

void HexLayer::Update()
{
    if (gesture)
        gesture->Update();
    if (loop) {
        // Damping is per frame, not per second. A speed of 10 moves the camera by 8, then 6.4, and
        // falls below 0.1 after 21 moves; the next Update ends the glide and requests a data
        // check.
        if (std::fabs(speedX) < INERTIA_STOP && std::fabs(speedY) < INERTIA_STOP) {
            loop = false;
            shouldRequestServer = true;
        } else {
            speedX *= MAP_DAMP_SPEED;
            speedY *= MAP_DAMP_SPEED;
            MoveCameraDelta({ speedX, 0, speedY });
        }
    }
    // While a march is followed the camera is set to its position each frame, which overrides the
    // inertia step above.
    if (auto container = marchLine.Get())
        if (auto line = container->currentMarchLine.Get()) {
            if (auto game = MainGame::Instance())
                if (auto menu = game->currentMenuList.Get())
                    menu->UpdateMenuListPos(line->currentPos, std::any(line));
            MoveCameraPos(line->currentPos);
        }
    if (isCameraMoved) {
        isCameraMoved = false;
        OnMoveCamera();
        if (auto water = waterManager.Get())
            water->OnMoveCamera();
        shouldRequestServer = true;
    } else if (!shouldRequestServer) {
        return;
    }
    // During a glide shouldRequestServer stays set, so the distance check runs once when the glide
    // ends, not on every frame of it.
    if (loop)
        return;
    shouldRequestServer = false;
    const int64_t dx = static_cast<int64_t>(center.x) - lastRequestCenter[0];
    const int64_t dy = static_cast<int64_t>(center.y) - lastRequestCenter[1];
    // Compares squared distances against 36: a shift of (6, 0) gives 36 and asks for nothing,
    // while (5, 4) gives 41 and does.
    if (dx * dx + dy * dy > static_cast<int64_t>(REQUEST_MAPDATA_DISTANCE) * REQUEST_MAPDATA_DISTANCE)
        RequestMapData(false);
}

std::shared_ptr<HexCell> HexLayer::FindCell(int32_t localX, int32_t localY) const
{
    for (const auto& cell : displayList) {
        if (engine::IsNull(cell))
            continue;
        const auto& vo = cell->VO();
        if (vo && vo->localX == localX && vo->localY == localY)
            return cell;
    }
    return nullptr;
}

// Refreshes the shown cells that the given records touch; records outside the window are skipped.
// Indexing the cells first avoids a scan of displayList per record.
void HexLayer::UpdateHexCells(const std::vector<std::shared_ptr<ZRClient::MapCellVO>>& records)
{
    auto proxy = MapProxy::Instance();
    if (!proxy || !EnsureModel() || records.empty())
        return;
    // The shown cells by local coordinate, the first of a coordinate as FindCell finds it.
    const auto key = [](int32_t x, int32_t y) { return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y); };
    std::unordered_map<uint64_t, std::shared_ptr<HexCell>> shown;
    shown.reserve(displayList.size());
    for (const auto& cell : displayList)
        if (!engine::IsNull(cell) && cell->VO())
            shown.try_emplace(key(cell->VO()->localX, cell->VO()->localY), cell);
    for (const auto& record : records) {
        if (!record)
            continue;
        const auto found = shown.find(key(record->localX, record->localY));
        if (found == shown.end())
            continue;
        const auto& cell = found->second;
        // The incoming record only identifies the cell. The record to show is read again from
        // mapvo by world coordinate, so mapvo must be updated before this call.
        cell->vo = mapvo->GetCell(cell->worldCoord.x, cell->worldCoord.y);
        proxy->updateQueue.emplace_back(cell);
    }
}

void HexLayer::UpdateAllHexCells()
{
    auto proxy = MapProxy::Instance();
    if (!proxy || !EnsureModel())
        return;
    for (const auto& cell : displayList) {
        if (engine::IsNull(cell))
            continue;
        cell->vo = mapvo->GetCell(cell->worldCoord.x, cell->worldCoord.y);
        proxy->updateQueue.emplace_back(cell);
    }
}

void HexLayer::UpdateMapMonster()
{
    for (const auto& cell : displayList)
        if (!engine::IsNull(cell) && cell->vo && cell->vo->isMonster())
            cell->setMonsterProgress();
}

// Grows a radius from 1 to r around a local coordinate, revealing cells as it goes, then runs the
// callback. Centre and callback are members, so a second call replaces those of an exploration
// still running.
void HexLayer::Explore(int32_t x, int32_t y, int32_t r, std::function<void()> done, float delayplay)
{
    viewX = x;
    viewY = y;
    callback = std::move(done);
    std::weak_ptr<Component> self = weak_from_this();
    auto layerOf = [self] { return std::static_pointer_cast<HexLayer>(self.lock()); };
    auto tween = engine::Tweens::Value(1, static_cast<float>(r), 1, [layerOf](float radius) {
        if (auto layer = layerOf(); layer && !layer->IsDestroyed())
            layer->Reveal(radius);
    });
    tween->SetDelay(delayplay);
    tween->SetEase(engine::Ease::Linear);
    tween->SetTarget(Object());
    tween->OnComplete([layerOf] {
        if (auto layer = layerOf(); layer && !layer->IsDestroyed())
            layer->ExploreDone();
    });
}

// Queues the cells the current radius newly covers. viewedHexcell spares a cell from being queued
// at each tween step; its raw pointers serve only as identities.
void HexLayer::Reveal(float radius)
{
    auto proxy = MapProxy::Instance();
    if (!proxy || !EnsureModel())
        return;
    // The fraction is cut off, so a radius of 2.9 still reveals as 2.
    const auto r = static_cast<int32_t>(radius);
    for (const auto& cell : displayList) {
        if (engine::IsNull(cell) || !cell->vo || viewedHexcell.contains(cell.get()))
            continue;
        if (!Utils::IsInViewPoint(viewX, viewY, cell->vo->localX, cell->vo->localY, r))
            continue;
        viewedHexcell.insert(cell.get());
        cell->vo = mapvo->GetCell(cell->worldCoord.x, cell->worldCoord.y);
        proxy->updateQueue.emplace_back(cell);
    }
}

void HexLayer::ExploreDone()
{
    // Cleared before the callback, so an exploration started from it begins with no cell marked as
    // seen.
    viewedHexcell.clear();
    if (callback)
        callback();
}

bool HexLayer::isFollowingLine() const
{
    auto container = marchLine.Get();
    return container && container->currentMarchLine;
}

void HexLayer::StartFollowMarchLine(const std::shared_ptr<MarchLine>& line)
{
    if (auto container = marchLine.Get())
        container->currentMarchLine = line;
}

void HexLayer::StopFollowMarchLine()
{
    if (auto container = marchLine.Get())
        container->currentMarchLine.Reset();
}

void HexLayer::UpdateMarch()
{
    if (auto container = marchLine.Get())
        container->UpdateMarchLine();
}

void HexLayer::RemoveMarch(const ZRClient::MapCellVO& record)
{
    if (auto container = marchLine.Get())
        container->RemoveMarch(record.obj_id);
}

// A drag takes control of the camera: without StopFollowMarchLine, Update would put it back on the
// march in each frame.
void HexLayer::OnMoveBegin()
{
    if (auto marker = selectCell.Get())
        marker->Show(nullptr);
    StopInertia();
    StopFollowMarchLine();
}

void HexLayer::OnMove(engine::Vector2 current, engine::Vector2 last)
{
    dragAngle = std::atan2(current.y - last.y, current.x - last.x) * DEG_PER_RAD;
    const float unit = UnitPerScreenPixel();
    // The camera moves against the finger so the map appears to follow it: 10 pixels to the right
    // at 0.5 units per pixel moves the camera by -5 in x. The last such step remains as the
    // starting speed for inertia.
    const engine::Vector3 delta { (last.x - current.x) * unit, 0, (last.y - current.y) * unit };
    speedX = delta.x;
    speedY = delta.z;
    MoveCameraDelta(delta);
}

void HexLayer::OnMoveEnd() { loop = true; }

// The factor multiplies the current scale before clamping: 1.4 * 1.2 = 1.68 is held at 1.5. A
// larger scale shows more of the map.
void HexLayer::OnScale(float factor) { scale(std::clamp(scale() * factor, SCALE_MIN, SCALE_MAX)); }

void HexLayer::OnHit(engine::Vector2 point)
{
    if (ScreenInfo::IsPointOutOfScreen({ point.x, point.y, 0 }))
        return;
    auto camera = curCamera.Get();
    if (!camera)
        return;
    engine::RaycastHit hit;
    // The camera's culling mask limits the ray to layers this camera draws.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({ point.x, point.y, 0 }), hit, engine::Physics::Infinity, camera->CullingMask()))
        return;
    auto* object = hit.Object();
    if (!object)
        return;
    std::shared_ptr<HexCell> cell;
    // The king castle's collider sits on a child of the castle object, not on a cell, so a hit
    // there is mapped to the cell at the map's middle. That cell is found only while it is in the
    // window.
    if (auto* parent = object->Parent(); parent && parent->Name() == MapKingCastleObj::NAME)
        cell = FindCell(ZRClient::MapVO::MIDDLE.x, ZRClient::MapVO::MIDDLE.y);
    else
        cell = object->GetComponent<HexCell>();
    if (engine::IsNull(cell))
        return;
    auto cellObject = cell->ObjectPtr();
    cellObject->SendMessage("ClickSlot", 0, false);
    if (auto marker = selectCell.Get())
        marker->Show(cell->tile());
    StopFollowMarchLine();
    // Raised last, so handlers run after the marker has been set and following has stopped.
    hitSlotHandler.Raise(cell->vo, cellObject->Position());
}
