/*
 * Runs the world map screen with tweens and timers around the hex layer. ShowMap and HideMap zoom
 * between the map and the city, while Refresh and UpdateMapData redraw all or some cells and then
 * the territory lines. Menu titles are built from resCell and sent as notifications, so each
 * method that starts a title timer stores the cell first. The timers call their methods by name
 * through the table in Methods. Other scene components are held by weak reference and checked at
 * each use, so a missing layer skips its step.
 */
#include "game/map/Map.h"
#include "core/map/CoordUtils.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/CloudNotication.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "game/city/City.h"
#include "game/hud/InMapUI.h"
#include "game/hud/MenuListNotifications.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/map/HexLayer.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapDragLayer.h"
#include "game/map/MapDrawLayer.h"
#include "game/map/MapMediator.h"
#include "game/map/MapProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffTypeConstants.h"
#include "game/war/AllianceBuildingVO.h"
#include "ui/screen/ZRScreen.h"
#include "ui/toast/ToasterProxy.h"
#include <utility>

namespace {

// The constant exists for its initializer, which pairs Map with MapMediator during static
// initialization.
const bool registered = ZR::MVC::RegisterAttribute::Register<Map, MapMediator>();

// A value tween on the map's object, one step of which every frame hands on.
std::shared_ptr<engine::TweenerOf<float>> ValueTween(engine::SceneObject* target, float from, float to, float duration,
                                                      std::function<void(float)> step)
{
    auto tween = engine::Tweens::Value(from, to, duration, std::move(step));
    // With linear easing the value moves evenly: a one-second count from 100 to 40 stands at 70
    // halfway through.
    tween->SetEase(engine::Ease::Linear);
    tween->SetTarget(target);
    return tween;
}

}

Map::Map() = default;

// A copy has no subscribers and nothing running.
Map::Map(const Map& other)
    : Cloneable(other)
    , mapUI(other.mapUI)
    , dragLayer(other.dragLayer)
    , drawLayer(other.drawLayer)
    , hexLayer(other.hexLayer)
    , mapCamera(other.mapCamera)
{
}

const engine::MethodTable& Map::Methods() const
{
    // InvokeRepeating finds a method by its name, so each timer name used in this class needs an
    // entry here. The table is built once, on the first call, and shared by all maps.
    static const engine::MethodTable table = engine::MethodTable::Of<Map>(
        Component::Methods(), { { std::string(MAP_TIMER), &Map::UpdateMapTimer },
                                { std::string(TWEEN_RESOURCE), &Map::TweenResource },
                                { std::string(SKIN_TIMER), &Map::UpdateCastleSkinTime },
                                { "OnMenuListCompleteShowMessage", &Map::OnMenuListCompleteShowMessage } });
    return table;
}

void Map::RemapReferences(const engine::ReferenceMap& map)
{
    // These are the same references the copy constructor takes over; one added there needs a line
    // here too.
    map.Remap(mapUI);
    map.Remap(dragLayer);
    map.Remap(drawLayer);
    map.Remap(hexLayer);
    map.Remap(mapCamera);
}

void Map::OnEnable()
{
    // The check keeps a repeated enable from starting a second timer, which would step monsters
    // and marches twice a second. The first step comes without delay, the next ones a second
    // apart.
    if (!IsInvoking(std::string(MAP_TIMER)))
        InvokeRepeating(std::string(MAP_TIMER), 0, 1);
}

void Map::OnDisable() { CancelInvoke(std::string(MAP_TIMER)); }

void Map::UpdateMapTimer()
{
    if (auto layer = hexLayer.Get()) {
        layer->UpdateMapMonster();
        layer->UpdateMarch();
    }
}

void Map::ShowMap(int32_t localX, int32_t localY, int32_t kid, bool isFromCity)
{
    ZRGameVO::CurrentKid = kid;
    // The record turns a local coordinate and kingdom into a world coordinate.
    ZRClient::MapCellVO coord;
    coord.Seed(localX, localY, kid);
    auto layer = hexLayer.Get();
    if (layer)
        layer->GotoMapCoords(coord.worldx(), coord.worldy());
    // Without the zoom from the city there is no tween, so neither the ready notification nor the
    // refresh after it is sent from here.
    if (isFromCity) {
        // The tween holds only weak references, so a running zoom does not keep the map or its
        // layer alive, and a step that comes after the layer is gone does nothing.
        engine::Weak<Map> self(std::static_pointer_cast<Map>(shared_from_this()));
        engine::Weak<HexLayer> weakLayer(layer);
        auto tween = ValueTween(Object(), CLOSE_UP_SCALE, 1, ZOOM_TIME, [weakLayer](float v) {
            if (auto l = weakLayer.Get())
                l->scale(v);
        });
        tween->SetId(std::string(ZOOM_TWEEN_ID));
        tween->OnComplete([self] {
            ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloudNotication>(CloudNotication::SHOW_MAP_READY, nullptr));
            if (auto map = self.Get())
                map->Refresh();
        });
    }
    if (auto screen = ZRScreen::Instance())
        screen->HideTrans();
}

void Map::HideMap(std::function<void()> callback)
{
    // The callback waits in the member until the zoom ends. One is held at a time, so a later
    // HideMap replaces it.
    callBack = std::move(callback);
    auto layer = hexLayer.Get();
    engine::Weak<Map> self(std::static_pointer_cast<Map>(shared_from_this()));
    engine::Weak<HexLayer> weakLayer(layer);
    // The zoom starts from the layer's current scale, so a map the player has already zoomed does
    // not jump first. Without a layer it starts from 1.
    auto tween = ValueTween(Object(), layer ? layer->scale() : 1, CLOSE_UP_SCALE, ZOOM_TIME, [weakLayer](float v) {
        if (auto l = weakLayer.Get())
            l->scale(v);
    });
    tween->SetId(std::string(ZOOM_TWEEN_ID));
    tween->OnComplete([self] {
        auto map = self.Get();
        if (!map)
            return;
        // The city is switched on before the map is switched off, and the callback runs last, when
        // both changes are done.
        if (auto game = MainGame::Instance())
            if (auto city = game->city.Get(); city && city->Object())
                city->Object()->SetActive(true);
        if (auto* object = map->Object())
            object->SetActive(false);
        // The exchange empties the member before the call, so the callback runs at most once and
        // may itself store a new one through HideMap.
        if (auto done = std::exchange(map->callBack, nullptr))
            done();
    });
    if (auto screen = ZRScreen::Instance())
        screen->ShowTrans();
}

void Map::Refresh()
{
    if (auto layer = hexLayer.Get())
        layer->UpdateAllHexCells();
    if (auto lines = drawLayer.Get())
        lines->DrawData();
}

void Map::UpdateMapData(const std::vector<std::shared_ptr<ZRClient::MapCellVO>>& records)
{
    if (auto layer = hexLayer.Get())
        layer->UpdateHexCells(records);
    if (auto lines = drawLayer.Get())
        lines->DrawData();
}

void Map::SendTitles(std::vector<std::string> titles) const
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<UpdateMenuListTitleNotification>(std::move(titles)));
}

std::string Map::CoordTitle() const { return resCell ? CoordUtils::FormatCoord2D(resCell->localX, resCell->localY) : std::string(); }

std::vector<std::string> Map::BuildingTitles(int32_t n) const
{
    std::vector<std::string> titles { CoordTitle() };
    const auto& building = resCell ? resCell->building : nullptr;
    // The value title is added only for a building of the same alliance that no other holds;
    // otherwise the coordinates stand alone. Once leftTime is below 1 the building's own value
    // replaces the count, so a late step with n at 480 still shows buildingValue.
    if (building && !building->IsOccupyByOther() && resCell->IsSameAlliance())
        titles.push_back(building->FormatValue(resCell->extraInfo.leftTime() < 1 ? building->buildingValue : n));
    return titles;
}

void Map::UpdateResourcesCount(const std::shared_ptr<ZRClient::MapCellVO>& cell)
{
    if (!cell)
        return;
    resCell = cell;
    SendTitles({ CoordTitle(), ExtraMethods::FormatWithComma(cell->extraInfo.leftRes()) });
    // Stopping sets lastLeftRes back to 0, so it has to come before TweenResource; otherwise the
    // new cell's count would start from the number of the cell shown before.
    StopUpdateResourceCount();
    const auto& troops = cell->extraInfo.troops;
    // Only a field with troops on it gets the counting timer; for others the titles sent above
    // stay as they are.
    if (troops && !troops->empty()) {
        TweenResource();
        InvokeRepeating(std::string(TWEEN_RESOURCE), 0, 1);
    }
}

void Map::UpdateAllianceBuildingValue(const std::shared_ptr<ZRClient::MapCellVO>& cell)
{
    if (!cell)
        return;
    // The counting starts here whether or not troops are present, unlike for a resource field.
    // TweenResource tells the two cases apart by the cell itself.
    resCell = cell;
    SendTitles(BuildingTitles(cell->extraInfo.leftBuildValue()));
    StopUpdateResourceCount();
    TweenResource();
    InvokeRepeating(std::string(TWEEN_RESOURCE), 0, 1);
}

void Map::TweenResource()
{
    if (!resCell) {
        StopUpdateResourceCount();
        return;
    }
    const bool isResource = resCell->isResource();
    const int32_t value = isResource ? resCell->extraInfo.leftRes() : resCell->extraInfo.leftBuildValue();
    // A negative amount ends the counting and its timer; 0 is still counted down to.
    if (value < 0) {
        StopUpdateResourceCount();
        return;
    }
    // The first step has nothing to count from, so it runs from the value to itself. With 500 left
    // it goes from 500 to 500, and if the next step finds 480, it counts from 500 down to 480.
    if (lastLeftRes == 0)
        lastLeftRes = value;
    // One count runs at a time: a step replaces the one before it, which is ending anyway.
    StopCountingTween();
    engine::Weak<Map> self(std::static_pointer_cast<Map>(shared_from_this()));
    // The count lasts one second, the same as the timer's interval, so each one ends about when
    // the next begins.
    auto tween = ValueTween(Object(), static_cast<float>(lastLeftRes), static_cast<float>(value), 1, [self, isResource](float v) {
        auto map = self.Get();
        if (!map)
            return;
        // The cast drops the fraction, so 480.7 is shown as 480.
        const auto n = static_cast<int32_t>(v);
        map->SendTitles(isResource ? std::vector<std::string> { map->CoordTitle(), ExtraMethods::FormatWithComma(n) } : map->BuildingTitles(n));
    });
    m_counting = tween;
    lastLeftRes = value;
}

void Map::StopCountingTween()
{
    // The reference is weak, so a tween that has already ended and been released gives null here
    // and needs no stopping.
    if (auto tween = m_counting.lock())
        tween->Kill();
    m_counting.reset();
}

// Only the counting tween stops: a zoom running on the same object goes on.
void Map::StopUpdateResourceCount()
{
    lastLeftRes = 0;
    if (IsInvoking(std::string(TWEEN_RESOURCE))) {
        StopCountingTween();
        CancelInvoke(std::string(TWEEN_RESOURCE));
    }
}

void Map::UpdateCastleSkinLeftTime(const std::shared_ptr<ZRClient::MapCellVO>& cell)
{
    if (!cell)
        return;
    resCell = cell;
    // Stopping first keeps a single skin timer running when the menu is opened again.
    StopUpdateCastleSkinLeftTime();
    InvokeRepeating(std::string(SKIN_TIMER), 0, 1);
}

void Map::StopUpdateCastleSkinLeftTime()
{
    if (IsInvoking(std::string(SKIN_TIMER)))
        CancelInvoke(std::string(SKIN_TIMER));
}

void Map::UpdateCastleSkinTime()
{
    auto buffs = BuffProxy::Instance();
    // A missing buff proxy counts as no time left. Anything below 1 ends the timer and sends the
    // coordinates alone, which takes the time out of the titles.
    const int32_t left = buffs ? buffs->getBuffLeftTime(static_cast<int32_t>(BuffTypeConstants::SKIN_BUFF)) : 0;
    if (left < 1) {
        CancelInvoke(std::string(SKIN_TIMER));
        SendTitles({ CoordTitle() });
        return;
    }
    SendTitles({ CoordTitle(), Formatter::FormatTime(left, false) });
}

void Map::collectDropItems(std::vector<std::array<int32_t, 2>> drops) { StartCoroutine(CollectDrops(std::move(drops))); }

engine::Routine Map::CollectDrops(std::vector<std::array<int32_t, 2>> drops)
{
    // An empty list ends here, before the wait; the toast below reads the first drop and relies on
    // this.
    if (drops.empty())
        co_return;
    co_await engine::WaitSeconds(DROP_DELAY);
    if (auto toaster = ToasterProxy::Instance()) {
        // The toast names only the first drop, while the model receives the whole list. The list
        // is a by-value parameter, so the coroutine still owns it after the wait.
        const auto& [item, count] = drops.front();
        toaster->ShowToaster(ZR::Translate(DROP_TOAST, { { "items", ItemProxy::getItemName(item) }, { "num", std::to_string(count) } }),
                             std::string(DROP_ICON), 0);
    }
    if (auto model = MapProxy::Instance())
        model->collectDropItems(drops);
}

void Map::EnterPlaceMode(const std::shared_ptr<ZRClient::AllianceBuildingVO>& vo, int32_t localX, int32_t localY)
{
    // The hex layer's gestures stay off until ExitPlaceMode turns them on again, so each entry
    // needs its exit.
    if (auto layer = hexLayer.Get())
        layer->SetGestureEnabled(false);
    if (auto drag = dragLayer.Get())
        drag->EnterPlace(vo, localX, localY);
}

void Map::ExitPlaceMode(const std::shared_ptr<ZRClient::AllianceBuildingVO>& vo, int32_t localX, int32_t localY)
{
    if (auto layer = hexLayer.Get())
        layer->SetGestureEnabled(true);
    if (auto drag = dragLayer.Get())
        drag->ExitPlace(vo, localX, localY);
}

void Map::OnMenuListCompleteShowMessage()
{
    if (!OnMenuListCompleteShow.Empty())
        OnMenuListCompleteShow.Raise();
}
