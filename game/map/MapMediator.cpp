/*
 * Links the map view with the rest of the game. Notifications arrive through the table in
 * ListNotificationInterests, while events of the view, its hex layer and its march lines are
 * hooked directly in Subscribe and released in Unsubscribe. A jump notes a target cell, and the
 * next map data update opens that cell's menu. Movement of the map comes back through
 * MoveCenterHandler, which updates the coordinates, arrows and mini map. A missing view, layer or
 * proxy makes a handler skip that work, but a notification with the wrong body throws.
 */
#include "game/map/MapMediator.h"
#include "core/map/MapConstants.h"
#include "core/map/MapGeometry.h"
#include "core/map/MapLayout.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/CloudNotication.h"
#include "core/scene/SceneState.h"
#include "core/scene/SearchMapNotification.h"
#include "game/alliance/ExitAllianceNotication.h"
#include "game/catalogue/ServerProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/UpdateCityNotification.h"
#include "game/hud/Bottom.h"
#include "game/hud/Chrome.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/Floating.h"
#include "game/hud/MenuListNotifications.h"
#include "game/mainscene/MainGame.h"
#include "game/map/HexCell.h"
#include "game/map/HexCellDataLayer.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapDropNotication.h"
#include "game/map/MapProxy.h"
#include "game/map/MiniMapView.h"
#include "game/map/SelectCell.h"
#include "game/map/UpdateMapNotication.h"
#include "game/march/ClickMarchLineNotication.h"
#include "game/march/ExploreMapFogNotification.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineContainer.h"
#include "game/march/MarchLineVO.h"
#include "game/march/UpdateMarchLineNotication.h"
#include "game/player/PlayerProxy.h"
#include "game/war/PlaceBuildingNotication.h"
#include <any>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using ZR::MVC::NotificationPtr;

// The body a row expects; another is a programming error, which the framework reports.
template <typename N>
const N& Body(const NotificationPtr& n)
{
    // The cast of a null pointer is null too, so a null notification ends in the same exception,
    // with "null" as its name.
    const auto* body = dynamic_cast<const N*>(n.get());
    if (!body)
        throw std::invalid_argument("MapMediator: " + (n ? n->Name() : std::string("null")) + " carries another body");
    return *body;
}

// The castle-skin item id of a preview.
int32_t ItemIdOf(const NotificationPtr& n)
{
    const std::any& body = n ? n->Obj() : std::any {};
    // any_cast accepts the exact type only: a body holding an int64_t throws just as an empty one
    // does.
    if (const auto* v = std::any_cast<int32_t>(&body))
        return *v;
    throw std::invalid_argument("MapMediator: preview_castle_skin carries no item id");
}

std::shared_ptr<Chrome> Hud()
{
    auto game = MainGame::Instance();
    return game ? game->chrome.Get() : nullptr;
}

}

MapMediator::MapMediator(const std::shared_ptr<engine::Component>& view) : Mediator(NAME, view), m_view(view) { }

// Looked up again at each call. The result is null when the component is gone or is not a Map, so
// callers have to test it.
std::shared_ptr<Map> MapMediator::MapView() const { return std::dynamic_pointer_cast<Map>(m_view.Get()); }

// Points into the proxy's own City, so use it within the call and do not store it.
const ZRClient::CityVO* MapMediator::CityVO() const
{
    auto proxy = CityProxy::Instance();
    return proxy ? &proxy->City : nullptr;
}

std::shared_ptr<HexLayer> MapMediator::Layer() const
{
    auto view = MapView();
    return view ? view->hexLayer.Get() : nullptr;
}

// False without a view, and also when a parent of the view's object is inactive.
bool MapMediator::ViewActive() const
{
    auto view = MapView();
    auto* object = view ? view->Object() : nullptr;
    return object && object->ActiveInHierarchy();
}

ZR::MVC::NotificationInterests MapMediator::ListNotificationInterests()
{
    using Handler = void (MapMediator::*)(const NotificationPtr&);
    // Two adapters for the table: with hands the notification to the method, plain drops it. Both
    // capture this, so the rows must not be called once the mediator is gone.
    const auto with = [this](Handler handler) { return [this, handler](const NotificationPtr& n) { (this->*handler)(n); }; };
    const auto plain = [this](void (MapMediator::*handler)()) { return [this, handler](const NotificationPtr&) { (this->*handler)(); }; };
    return {
        { SearchMapNotification::SHOW_MAP, with(&MapMediator::ShowMap) },
        { SearchMapNotification::SEARCH_MAP, with(&MapMediator::SearchMap) },
        { CloudNotication::HIDE_MAP, with(&MapMediator::HideMap) },
        { UpdateMapNotication::UPDATE_MAP_DATA, with(&MapMediator::UpdateMapData) },
        { DefaultNotication::UPDATE_MARCH_LINE, plain(&MapMediator::UpdateMarchLine) },
        { UpdateMarchLineNotication::FINISH_MARCH_LINE, with(&MapMediator::FinishMarchLine) },
        { UpdateCityNotification::UPDATE_CITY, with(&MapMediator::UpdateCityInMap) },
        { HideMenuListNotification::NAME, plain(&MapMediator::HideMenuList) },
        { ClickMarchLineNotication::CLICK_MARCHLINE, with(&MapMediator::SearchMapMarchLinePos) },
        { DefaultNotication::UPDATE_VIEW_POINT, plain(&MapMediator::UpdateViewPoint) },
        { ExploreMapFogNotification::EXPLORE_MAP_FOG, with(&MapMediator::ExploreMapFog) },
        { MapDropNotication::MAP_DROP, with(&MapMediator::MapDrop) },
        { MapProxy::ENTER_PLACE_CITY_MODE, with(&MapMediator::EnterPlaceMode) },
        { MapProxy::EXIT_PLACE_CITY_MODE, with(&MapMediator::ExitPlaceMode) },
        { ExitAllianceNotication::EXIT_ALLIANCE, plain(&MapMediator::UpdateViewPoint) },
        { DefaultNotication::KICKED_FROM_ALLIANCE, plain(&MapMediator::UpdateViewPoint) },
        { DefaultNotication::UPDATE_ALLIANCE_INFO, plain(&MapMediator::UpdateViewPoint) },
        { DefaultNotication::PREVIEW_CASTLE_SKIN, with(&MapMediator::PreviewCastleSkin) },
        { DefaultNotication::CANCEL_PREVIEW_CASTLE_SKIN, plain(&MapMediator::CancelPreviewCastleSkin) },
    };
}

void MapMediator::OnRegister() { Subscribe(); }

void MapMediator::OnRemove() { Unsubscribe(); }

void MapMediator::Subscribe()
{
    auto view = MapView();
    if (!view)
        return;
    // The view, layer and march lines are remembered because the handles returned by Add belong to
    // the object that issued them. Unsubscribe must go back to these same objects, even if the
    // view refers to another layer by then.
    m_subscribed = view;
    m_menuShown = view->OnMenuListCompleteShow.Add([this] { OnMenuListShowComplete(); });
    auto layer = view->hexLayer.Get();
    if (!layer)
        return;
    m_subscribedLayer = layer;
    m_moveCenter = layer->moveCenterHandler.Add([this](const MapCoord& center) { MoveCenterHandler(center); });
    m_hitSlot = layer->hitSlotHandler.Add([this](const std::shared_ptr<ZRClient::MapCellVO>& cell, engine::Vector3 pos) { HitSlotHandler(cell, pos); });
    if (auto lines = layer->marchLine.Get()) {
        m_subscribedLines = lines;
        // Unlike the two layer events above, this is a single slot: assigning it replaces the
        // handler that was there.
        lines->AttackMonsterHandler = [this](int32_t startX, int32_t startY, int32_t x, int32_t y, int32_t state) {
            AttackMonsterHandler(startX, startY, x, y, state);
        };
    }
}

void MapMediator::Unsubscribe()
{
    if (auto view = m_subscribed.Get())
        view->OnMenuListCompleteShow.Remove(m_menuShown);
    if (auto layer = m_subscribedLayer.Get()) {
        layer->moveCenterHandler.Remove(m_moveCenter);
        layer->hitSlotHandler.Remove(m_hitSlot);
    }
    // The stored function captures this, so it must be cleared before the mediator goes away.
    if (auto lines = m_subscribedLines.Get())
        lines->AttackMonsterHandler = nullptr;
    m_subscribed.Reset();
    m_subscribedLayer.Reset();
    m_subscribedLines.Reset();
}

void MapMediator::Jump(const NotificationPtr& n, bool isFromCity)
{
    const auto& search = Body<SearchMapNotification>(n);
    // The target is noted before ShowMap, so a data update arriving during that call already finds
    // it. A later jump overwrites it, and one without isShowMenu cancels a menu still waiting to
    // open.
    autoClickCoordX = search.localX;
    autoClickCoordY = search.localY;
    autoClickCell = search.isShowMenu;
    if (auto view = MapView())
        view->ShowMap(search.localX, search.localY, search.kid, isFromCity);
    if (search.callback)
        search.callback();
}

void MapMediator::ShowMap(const NotificationPtr& n) { Jump(n, true); }

void MapMediator::SearchMap(const NotificationPtr& n)
{
    Jump(n, false);
    // Comes after the jump; a march still being followed would pull the map away from the searched
    // place.
    if (auto layer = Layer())
        layer->StopFollowMarchLine();
}

void MapMediator::HideMap(const NotificationPtr& n)
{
    const auto& cloud = Body<CloudNotication>(n);
    auto view = MapView();
    if (!view)
        return;
    view->HideMap(cloud.callback);
    if (auto layer = Layer())
        layer->StopFollowMarchLine();
}

void MapMediator::UpdateMapData(const NotificationPtr& n)
{
    const auto& update = Body<UpdateMapNotication>(n);
    auto view = MapView();
    // Updates are dropped while the map is not in view. A pending automatic click survives this
    // return and waits for an update that gets through.
    if (MainGame::state != SceneState::MAP || !view || !ViewActive())
        return;
    view->UpdateMapData(update.updateList);
    // Only an update of exactly one cell refreshes an open menu; larger batches change the map
    // alone.
    if (update.updateList.size() == 1 && update.updateList.front()) {
        // The record always carries its detail block, so "with extra information" holds.
        const auto& cell = update.updateList.front();
        // After HideMenuList the stored coordinate is NO_MENU_COORD, so updates stop refreshing a
        // closed menu.
        const bool atMenu = MapCoord(cell->localX, cell->localY) == currentMenuCoord;
        if (cell->isResource() && atMenu)
            view->UpdateResourcesCount(cell);
        else if (cell->isAllianceBuilding() && atMenu)
            view->UpdateAllianceBuildingValue(cell);
        // Recorded for a monster whether or not its menu is open.
        if (cell->isMonster())
            if (auto model = MapProxy::Instance())
                model->beAttackMonsterMapCellVO = cell;
    }
    if (!autoClickCell)
        return;
    auto layer = Layer();
    // Runs after the view has taken the new data, so the menu gets the fresh record. The click is
    // used up even when the cell is not found: after a jump to (40, 75) with isShowMenu, the next
    // update that gets through opens the menu and resets the target to (-1, -1), and later updates
    // open nothing.
    if (auto target = layer ? layer->FindCell(autoClickCoordX, autoClickCoordY) : nullptr) {
        if (auto marker = layer->selectCell.Get())
            marker->Show(target->tile());
        auto* object = target->Object();
        ShowMapMenu(target->VO(), object ? object->Position() : engine::Vector3 {});
    }
    autoClickCell = false;
    autoClickCoordX = -1;
    autoClickCoordY = -1;
}

void MapMediator::UpdateMarchLine()
{
    if (!ViewActive())
        return;
    if (auto layer = Layer())
        layer->UpdateMarch();
}

void MapMediator::FinishMarchLine(const NotificationPtr& n)
{
    const auto& finished = Body<UpdateMarchLineNotication>(n);
    if (!finished.marchLine)
        return;
    auto layer = Layer();
    if (auto lines = layer ? layer->marchLine.Get() : nullptr)
        lines->RemoveMarch(finished.marchLine->obj_id);
}

void MapMediator::UpdateCityInMap(const NotificationPtr& n)
{
    const auto& moved = Body<UpdateCityNotification>(n);
    // Old and new cell go in one call, so the castle leaves one place and appears at the other
    // together. This goes straight to the view, without the test in UpdateMapData that the map is
    // showing.
    if (auto view = MapView())
        view->UpdateMapData({ moved.oldCityCell, moved.newCityCell });
}

void MapMediator::HideMenuList()
{
    // Cleared along with the running counts, so that a later update of this cell is not taken for
    // the open menu.
    currentMenuCoord = NO_MENU_COORD;
    if (auto view = MapView()) {
        view->StopUpdateResourceCount();
        view->StopUpdateCastleSkinLeftTime();
    }
    if (auto model = MapProxy::Instance())
        model->HideMapMenu();
}

void MapMediator::SearchMapMarchLinePos(const NotificationPtr& n)
{
    const auto& click = Body<ClickMarchLineNotication>(n);
    auto layer = Layer();
    auto line = click.marchLine.Get();
    // The notification may carry the line itself or only its object id. The id is then looked up
    // among the lines on the map, and an entry whose line is already gone ends the search like a
    // missing one.
    if (!line) {
        auto lines = layer ? layer->marchLine.Get() : nullptr;
        if (!lines)
            return;
        const auto it = lines->marchLineViewLib.find(click.marchLineObjId);
        if (it == lines->marchLineViewLib.end() || !(line = it->second.Get()))
            return;
    }
    if (layer) {
        layer->GotoMapPos(line->currentPos);
        layer->StartFollowMarchLine(line);
    }
    // The menu comes last, because MoveCenterHandler hides the circle menu on a move unless a line
    // is being followed.
    ShowMarchLineMenu(line);
}

void MapMediator::UpdateViewPoint()
{
    if (MainGame::state != SceneState::MAP || !ViewActive())
        return;
    if (auto view = MapView())
        view->Refresh();
}

void MapMediator::ExploreMapFog(const NotificationPtr& n)
{
    const auto& explored = Body<ExploreMapFogNotification>(n);
    auto layer = Layer();
    if (!layer)
        return;
    if (auto cell = layer->FindCell(explored.x, explored.y))
        if (auto data = cell->dataLayer.Get())
            data->Play(cell->Object(), explored.rewards);
    // The callback captures nothing, so it can still run after this mediator has been removed.
    layer->Explore(explored.x, explored.y, explored.r, [] { DefaultNotication::Send(DefaultNotication::EXPLORE_MAP_FOG_OK); }, 1.0f);
}

void MapMediator::MapDrop(const NotificationPtr& n)
{
    const auto& dropped = Body<MapDropNotication>(n);
    auto view = MapView();
    if (view && ViewActive())
        view->collectDropItems(dropped.drops);
}

void MapMediator::EnterPlaceMode(const NotificationPtr& n)
{
    const auto& place = Body<PlaceBuildingNotication>(n);
    if (auto view = MapView())
        view->EnterPlaceMode(place.building, place.localX, place.localY);
}

void MapMediator::ExitPlaceMode(const NotificationPtr& n)
{
    const auto& place = Body<PlaceBuildingNotication>(n);
    if (auto view = MapView())
        view->ExitPlaceMode(place.building, place.localX, place.localY);
}

// Searches with the city's own coordinates, without the kingdom offset that MoveCenterHandler
// adds. Both skin preview handlers depend on it and do nothing when it returns null.
std::shared_ptr<HexCell> MapMediator::CastleCell() const
{
    const auto* city = CityVO();
    auto layer = Layer();
    return city && layer ? layer->FindCell(city->xCoord, city->yCoord) : nullptr;
}

void MapMediator::PreviewCastleSkin(const NotificationPtr& n)
{
    // Read before the castle is looked up, so a wrong body throws even when no castle cell is
    // there.
    const int32_t itemId = ItemIdOf(n);
    if (auto cell = CastleCell())
        if (auto data = cell->dataLayer.Get())
            data->PriviewSkin(itemId);
}

void MapMediator::CancelPreviewCastleSkin()
{
    if (auto cell = CastleCell())
        if (auto data = cell->dataLayer.Get())
            data->CancelPreviewSkin();
}

void MapMediator::MoveCenterHandler(const MapCoord& center)
{
    // Wrapped into the map's cycle for the coordinate display and the mini map. The arrows below
    // use the unwrapped centre, because distance and direction need real positions.
    const int32_t x = Utils::NormalizeIndex(center.x, MapConstants::CYCLE_X);
    const int32_t y = Utils::NormalizeIndex(center.y, MapConstants::CYCLE_Y);
    auto hud = Hud();
    auto bottom = hud ? hud->bottom.Get() : nullptr;
    if (bottom)
        bottom->SetWorldXY(ZRGameVO::CurrentKid, x, y);
    auto layer = Layer();
    if (!layer)
        return;
    const auto* city = CityVO();
    auto servers = ServerProxy::Instance();
    const MapCoord offset = servers ? servers->GetOffsetCoordByKid(ZRGameVO::kid) : MapCoord {};
    // The castle's world position is its local coordinate plus its kingdom's offset: local (10,
    // 20) with an offset of (300, 0) gives (310, 20), which can be compared with WorldCoord.
    // Without a city this is the offset itself.
    const MapCoord castle(city ? city->xCoord + offset.x : offset.x, city ? city->yCoord + offset.y : offset.y);
    bool castleShown = false;
    bool anyInView = false;
    // One pass answers two questions: whether the castle is among the displayed cells, and whether
    // any displayed cell is in view. An empty list answers no to both.
    for (const auto& cell : layer->displayList) {
        if (!cell)
            continue;
        castleShown = castleShown || cell->WorldCoord() == castle;
        anyInView = anyInView || (cell->VO() && cell->VO()->IsView());
    }
    if (bottom) {
        if (castleShown) {
            bottom->arrowVisible(false);
        } else if (auto model = MapProxy::Instance()) {
            // Degrees from the x axis towards z: a castle straight along x gives 0, one straight
            // along z gives 90, and one equally far along both gives 45. The layer's layout is
            // preferred, with the proxy's as the fallback.
            bottom->arrowVisible(true);
            const auto& layout = layer->layout ? *layer->layout : model->Layout();
            const auto from = layout.MapCoordToPixel1(center.x, center.y);
            const auto to = layout.MapCoordToPixel1(castle.x, castle.y);
            const float angle = std::atan2(to.z - from.z, to.x - from.x) * engine::Mathf::Rad2Deg;
            bottom->UpdateArrow(angle, MapCoord(center.x, center.y).Distance(castle), to);
        }
    }
    auto floating = hud ? hud->floating.Get() : nullptr;
    // The fog arrow is left alone until PlayerProxy reports FTEComplete; after that it shows only
    // when no displayed cell is in view.
    if (floating && PlayerProxy::FTEComplete()) {
        if (!anyInView)
            floating->ShowFogArrow(center.x, center.y, layer->dragAngle);
        else
            floating->HideFogArrowList();
    }
    if (auto mini = floating ? floating->miniMapView.Get() : nullptr)
        mini->UpdateViewPos(x, y);
    // Following a line keeps moving the centre, and hiding here would close the menu that
    // SearchMapMarchLinePos has just opened for it.
    if (!layer->isFollowingLine())
        if (auto menu = CircleMenuProxy::Instance())
            menu->HideMenu(-1);
}

void MapMediator::HitSlotHandler(const std::shared_ptr<ZRClient::MapCellVO>& cell, engine::Vector3 pos)
{
    // Ends the running counts of the menu shown before, so they do not go on while the next cell's
    // menu is open.
    if (auto view = MapView()) {
        view->StopUpdateResourceCount();
        view->StopUpdateCastleSkinLeftTime();
    }
    ShowMapMenu(cell, pos);
}

void MapMediator::AttackMonsterHandler(int32_t startX, int32_t startY, int32_t x, int32_t y, int32_t state)
{
    auto layer = Layer();
    // A monster whose cell the layer does not find is skipped.
    if (auto cell = layer ? layer->FindCell(x, y) : nullptr)
        cell->SetMonsterState(startX, startY, state);
}

void MapMediator::OnMenuListShowComplete()
{
    // Passes the view's own event on as a notification, so listeners need no reference to the
    // view.
    DefaultNotication::Send(DefaultNotication::MENU_LIST_SHOW_COMPLETE);
}
