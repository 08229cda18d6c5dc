// What the map's views and other features ask of the map model: the open menu, placement,
// map queries, rallies and the flight of a monster's drops.
#include "content/GDSManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/logging/ZRLog.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "core/widgets/CollectionEffects.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/render/Camera.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/city/WorkerProxy.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/map/HexCell.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/march/MapViewPoint.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchWorker.h"
#include "game/march/MonsterProxy.h"
#include "game/march/MonsterVO.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/PlaceBuildingNotication.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ZRFrameManager.h"
#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

constexpr std::string_view RALLY_CONFIRM = "alliancewarrally_confirm";
constexpr std::string_view POP_SMALL_WINDOW = "popsmallwindow";
// A rally against a target of no alliance needs a level above this.
constexpr int32_t RALLY_MIN_LEVEL = 14;
// How far beside (x) and above or below (y) the screen a cell may lie and still fly drops.
constexpr float DROP_MARGIN_X = 35;
constexpr float DROP_MARGIN_Y = 40;
// The spacing of the flying icons at HUD scale 1.
constexpr float DROP_STEP = 139;

void Notice(const std::string& key)
{
    ZRAlert::Show(ZR::Translate(key), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr,
        "", ZRAlert::ALIGN_CENTER);
}

std::string Level(int32_t level) { return ZR::Translate("common.lv") + std::to_string(level); }

}

// The cell menu and the march line menu exclude each other: opening one sets the other's fields to
// -1, and HideMapMenu sets all three to -1. Set the fields together, or both menus would seem
// open.
void MapProxy::ShowMapMenu(int32_t x, int32_t y)
{
    mapMenuX = x;
    mapMenuY = y;
    mapMenuMarchLineId = -1;
}

void MapProxy::ShowMapMarchLineMenu(int64_t id)
{
    mapMenuX = -1;
    mapMenuY = -1;
    mapMenuMarchLineId = id;
}

void MapProxy::HideMapMenu()
{
    mapMenuX = -1;
    mapMenuY = -1;
    mapMenuMarchLineId = -1;
}

void MapProxy::EnterPlaceMode(const std::shared_ptr<ZRClient::AllianceBuildingVO>& vo, int32_t localX, int32_t localY)
{
    SendNotification(std::make_shared<PlaceBuildingNotication>(ENTER_PLACE_CITY_MODE, vo, localX, localY));
}

void MapProxy::ExitPlaceMode(const std::shared_ptr<ZRClient::AllianceBuildingVO>& vo, int32_t localX, int32_t localY)
{
    SendNotification(std::make_shared<PlaceBuildingNotication>(EXIT_PLACE_CITY_MODE, vo, localX, localY));
}

// Scans the table for the first row of that level. A missing manager, a missing level and a table
// that throws all give 0 and log one error, so a caller cannot tell a failed lookup from a cost of
// 0.
int32_t MapProxy::GetScoutCost(int32_t level)
{
    if (const auto gds = GDSManager::Instance()) {
        try {
            for (const auto& row : gds->scoutCostList())
                if (row && row->LEVEL == level)
                    return row->FOOD;
        } catch (const std::exception& e) {
            ZRLog::PrintfError(std::string("MapProxy: scout cost table: ") + e.what());
            return 0;
        }
    }
    ZRLog::PrintfError("MapProxy: no scout cost for level " + std::to_string(level));
    return 0;
}

int32_t MapProxy::GetResourceBound(int32_t localX, int32_t localY)
{
    // Concentric squares around the kingdom's middle, each 80 cells wider on every side.
    struct Ring {
        int32_t from, to, bound;
    };
    // Ordered from the innermost square outwards; the squares nest, so the first match must be the
    // smallest. With the order reversed, every cell inside the largest square would get 2.
    static constexpr std::array<Ring, 4> RINGS { { { 320, 480, 5 }, { 240, 560, 4 }, { 160, 640, 3 }, { 80, 720, 2 } } };
    // The upper edge is exclusive. Cell (400, 250) fails the first ring on y, passes 240 to 560 on
    // both axes and gets 4; (480, 400) just misses the first ring and also gets 4; (0, 0) is in no
    // ring and gets 1.
    const auto in = [](int32_t v, const Ring& r) { return v >= r.from && v < r.to; };
    for (const auto& ring : RINGS)
        if (in(localX, ring) && in(localY, ring))
            return ring.bound;
    return 1;
}

// Finds the march whose end point is this cell. If several marches end there, the first in the
// city's worker list is returned; null means there is none, or no city yet.
std::shared_ptr<ZRClient::Worker> MapProxy::GetMarchWorkerByMapCell(const ZRClient::MapCellVO& mapcell)
{
    const auto city = CityProxy::Instance();
    if (!city)
        return nullptr;
    for (const auto& job : city->GetWorkers(WorkerType::MARCH))
        if (job && job->marchWorker && job->marchWorker->end_x == mapcell.localX && job->marchWorker->end_y == mapcell.localY)
            return job;
    return nullptr;
}

// marchLineLib is keyed by object id while a worker knows only its job id, so the lines are
// searched one by one. The result is -1 without a match, the same value mapMenuMarchLineId holds
// when no line is chosen.
int64_t MapProxy::GetMarchLineObjIdByMarchWorker(const std::shared_ptr<ZRClient::Worker>& worker) const
{
    if (!worker || !worker->marchWorker)
        return -1;
    const int64_t id = WorkerProxy::getWorkerID(worker);
    for (const auto& [objId, line] : marchLineLib)
        if (line && line->job_id == id)
            return line->obj_id;
    return -1;
}

// The first matching test names the cell, so their order matters. Fog comes first and hides
// whatever the cell holds; an occupied tile that is also a resource is named after its player, not
// its resource. Terrain is tried only when no kind above matched.
ZR::OutsideText MapProxy::getBookmarkName(const ZRClient::MapCellVO& mapcell)
{
    // It fills the bookmark's name input, which holds text as typed, not markup.
    if (!mapcell.IsView())
        return ZR::Translate("common.fog");
    if (mapcell.isCity() || mapcell.isOccupyTile())
        return Utils::AddBrackets(mapcell.alliance_tag.Raw(), mapcell.playerName().Raw());
    if (mapcell.isResource()) {
        if (mapcell.isAllianceResourceSite())
            return AllianceTerritoryProxy::GetResourceSiteName(mapcell.obj_type);
        // A type with no name puts its number into the key instead, so the lookup still has
        // something to work with. A level 5 resource gets its translated name, a space, the
        // common.lv text and 5.
        const auto type = MapTypeName(mapcell.obj_type);
        return ZR::Translate("common." + type.value_or(std::to_string(mapcell.obj_type)) + ".name") + " " + Level(mapcell.level);
    }
    if (mapcell.isAllianceBuilding())
        return Utils::AddBrackets(mapcell.alliance_tag.Raw(), ZRClient::AllianceBuildingVO::GetBuildingNameByTypeId(mapcell.obj_typeid));
    if (mapcell.isMonster()) {
        const auto monster = MonsterProxy::getMonster(mapcell.obj_id, mapcell.obj_typeid);
        if (monster->isFogTower())
            return mapcell.playerName();
        // Level 0 is left out of the name instead of being shown as a level.
        if (monster->level() == 0)
            return monster->name();
        return monster->name() + " " + Level(monster->level());
    }
    if (mapcell.isCampsite() || mapcell.isAllianceCampsite())
        return Utils::GetCampsiteName(mapcell.level);
    using Terrain = bool (ZRClient::MapCellVO::*)() const;
    // Pairs each terrain test with its text key. The tests run from top to bottom and the first
    // that holds decides, so a cell passing two of them takes the upper name.
    static constexpr std::array<std::pair<Terrain, std::string_view>, 8> TERRAINS { {
        { &ZRClient::MapCellVO::IsLake, "common.lake" },
        { &ZRClient::MapCellVO::IsStone, "common.hill" },
        { &ZRClient::MapCellVO::IsTree, "common.tree" },
        { &ZRClient::MapCellVO::IsGrass, "common.grass" },
        { &ZRClient::MapCellVO::IsSnow, "common.snow" },
        { &ZRClient::MapCellVO::IsSand, "common.sand" },
        { &ZRClient::MapCellVO::IsIce, "common.ice" },
        { &ZRClient::MapCellVO::IsFire, "common.fire" },
    } };
    for (const auto& [is, key] : TERRAINS)
        if ((mapcell.*is)())
            return ZR::Translate(key);
    return ZR::Translate("common.blank");
}

// Checks the player's building first, then the target, and shows one notice for the first check
// that fails. A city that is not there yet counts as having no hall of war, and a null cell fails
// the target check.
void MapProxy::OnRallyWar(const std::shared_ptr<ZRClient::MapCellVO>& mapcell)
{
    const auto city = CityProxy::Instance();
    if (!city || !city->City.FindBuildingByType(static_cast<int32_t>(BuildingConstants::HALLOFWAR))) {
        Notice("alert.notice.nohallofwar");
        return;
    }
    // An alliance, a throne, a throne tower or an alliance campsite passes at any level. Other
    // targets must be above the limit: level 14 is refused and level 15 is accepted.
    if (mapcell
        && (mapcell->HaveAlliance() || mapcell->isThrone() || mapcell->isThroneTower() || mapcell->isAllianceCampsite()
            || mapcell->level > RALLY_MIN_LEVEL)) {
        if (const auto frames = ZRFrameManager::Instance())
            frames->Show(std::string(RALLY_CONFIRM), std::string(RALLY_CONFIRM), mapcell, std::string(POP_SMALL_WINDOW));
        return;
    }
    Notice("alert.notice.rallycondition");
}

// Sorts by squared distance from the player's city, which gives the same order as the true
// distance without a root. With the city at (100, 100), a point at (103, 104) counts 9 + 16 = 25.
// Without a city, distances run from (0, 0).
void MapProxy::sortMapViewList(std::vector<std::shared_ptr<MapViewPoint>>& list)
{
    const auto city = CityProxy::Instance();
    const int64_t cx = city ? city->City.xCoord : 0, cy = city ? city->City.yCoord : 0;
    const auto distance = [&](const std::shared_ptr<MapViewPoint>& p) {
        // Empty entries get the largest distance and end up last, so the comparison below never
        // dereferences null.
        if (!p)
            return INT64_MAX;
        const int64_t dx = p->x - cx, dy = p->y - cy;
        return dx * dx + dy * dy;
    };
    // A stable sort keeps points at equal distance in the order they came in, so the list does not
    // shuffle between calls.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

// Flies one icon per dropped item from the cell of the monster last attacked. That cell is used
// up: it is cleared once the icons have started, so a second call does nothing until it is set
// again. Each early return leaves it set.
void MapProxy::collectDropItems(const std::vector<std::array<int32_t, 2>>& dropItems)
{
    if (!beAttackMonsterMapCellVO)
        return;
    const auto main = MainGame::Instance();
    // The scene parts are held by weak handles and may be gone, for instance when the map is
    // closed. A null at one step carries through to the camera, so the single check below covers
    // the whole chain.
    const auto map = main ? main->map.Get() : nullptr;
    const auto layer = map ? map->hexLayer.Get() : nullptr;
    const auto camera = layer ? layer->curCamera.Get() : nullptr;
    if (!camera)
        return;
    const auto cell = layer->FindCell(beAttackMonsterMapCellVO->localX, beAttackMonsterMapCellVO->localY);
    const auto* object = cell ? cell->Object() : nullptr;
    if (!object)
        return;
    const engine::Vector3 at = object->Position();
    const engine::Vector3 screen = camera->WorldToScreenPoint(at);
    const auto width = static_cast<float>(engine::Camera::ScreenWidth()), height = static_cast<float>(engine::Camera::ScreenHeight());
    // The margin lets a cell just past the edge still count: on a screen 1000 wide, x from -35 to
    // 1035 passes.
    if (screen.x < -DROP_MARGIN_X || screen.x > width + DROP_MARGIN_X || screen.y < -DROP_MARGIN_Y || screen.y > height + DROP_MARGIN_Y)
        return;
    engine::Vector3 point = Utils::convert3D2NGUIPosition(at, *camera);
    float step = 0;
    // Centres the row on the cell. Three items at scale 1 start 139 to the left, then sit at the
    // cell and 139 to the right. A single item keeps the point itself and a step of 0.
    if (dropItems.size() > 1) {
        step = DROP_STEP * Utils::getChromeUIRootScale();
        point.x -= step * static_cast<float>(dropItems.size() - 1) / 2;
    }
    const auto items = ItemProxy::Instance();
    for (const auto& [itemId, count] : dropItems) {
        // The loader hands back the default icon at once and the real one when it has it;
        // the effect starts with whatever it has by then.
        const auto icon = std::make_shared<std::shared_ptr<engine::Texture>>();
        // The callback holds its own share of the slot, so a texture that arrives after this loop
        // has ended is still written to live memory. Without an item model the slot stays null and
        // the effect gets no icon.
        if (items)
            items->loadItemIconTexture2D(items->getGdsItemVO(itemId).icon, [icon](std::shared_ptr<engine::Texture> t) { *icon = std::move(t); },
                layer.get());
        Utils::collectionItems(point, *icon, count);
        point.x += step;
    }
    beAttackMonsterMapCellVO.reset();
}
