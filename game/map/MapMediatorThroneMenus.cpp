/*
 * Builds the circle menus for the throne, for cells handled by ShowOtherMapMenu and for march
 * lines. Each handler first decides which entries fit the state of the record, then tells the map
 * proxy or OpenCellMenu what was picked and shows the list. The work behind an entry sits in a
 * lambda that runs when it is pressed, so the lambdas hold the shared record or copied values and
 * look up jobs and proxies again at that time. ShowOtherMapMenu hands throne cells to
 * ShowThroneMenu, which calls AddThroneMenu for a throne of the own kingdom that is not at peace.
 */
#include "game/map/MapMediator.h"
#include "core/map/CoordUtils.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/CityVO.h"
#include "game/city/Worker.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/items/ItemProxy.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/TileMenuActions.h"
#include "ui/frame/ZRFrameManager.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchSubType.h"
#include "game/player/PlayerProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "game/war/ThroneVO.h"
#include "net/records/MarchRecords.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/toast/ToasterProxy.h"
#include <any>
#include <memory>

using namespace TileMenuActions;

namespace {

bool Is(int32_t type, MarchSubType kind) { return MarchKinds::Is(type, kind); }

// Finds the march among the city's workers of type MARCH. Without a city proxy the result is null,
// which SpeedUp and the recall entry take as nothing to act on.
std::shared_ptr<ZRClient::Worker> MarchJob(int64_t id)
{
    auto city = CityProxy::Instance();
    return city ? city->City.FindWorker(id, WorkerType::MARCH) : nullptr;
}

void TroopInformation(const std::shared_ptr<ZRClient::MarchLineVO>& line)
{
    // The window takes its data as a map cell, so the line's troops and dragon are packed into a
    // fresh cell that belongs to no place on the map.
    auto cell = std::make_shared<ZRClient::MapCellVO>();
    cell->extraInfo.troops = line->troops;
    cell->extraInfo.dragon_type = line->dragon_type();
    cell->extraInfo.dragon_level = line->dragon_level();
    if (auto player = PlayerProxy::Instance()) {
        cell->playerName(player->Name().Raw());
        cell->playerId = player->playerId();
    }
    // The cell is captured by value as a shared pointer, because the callback may run after this
    // function has returned.
    auto open = [cell] { ZRFrameManager::Open(WindowID::MAP_RESIZE_INFO, ContentID::MAP_RESIZE_INFO, std::any(cell), WindowStyle::POP_WINDOW); };
    // The effective type is worked out from the current and the last march type, so a line can
    // still count as a rally attack here when its own type is another one.
    const int32_t type = MarchKinds::Effective(line->march_type, line->last_march_type);
    const bool rallyAttack
        = Is(type, MarchSubType::RALLY_ATTACK_MASTER) || Is(type, MarchSubType::RALLY_ATTACK_SLAVE) || Is(type, MarchSubType::RALLY_ATTACK_DONE);
    auto net = NetProxy::Instance();
    // The raw type is tested for BACK: a returning line opens at once with the troops it carries,
    // even if its effective type is a rally attack. Other rally attacks ask for the rally's troop
    // list first and leave the opening to the callback.
    if (!Is(line->march_type, MarchSubType::BACK) && rallyAttack && net)
        net->OnGetRallyTroopList(line->job_id, open);
    else
        open();
}

void SpeedUp(const std::shared_ptr<ZRClient::MarchLineVO>& line)
{
    std::shared_ptr<ZRClient::Worker> job;
    // Jobs of the rally itself are known to the speed-up window by their id alone.
    if (MarchKinds::IsRally(line->march_type)) {
        // Only the id is filled in; the other fields of this worker keep their defaults.
        job = std::make_shared<ZRClient::Worker>();
        job->id = line->job_id;
    } else {
        job = MarchJob(line->job_id);
    }
    // A march with no worker in the city opens nothing.
    if (job)
        ShowGetAndUse(ItemProxy::getMarchSpeedUpItem(), std::any(job));
}

// The hex layer stops following the line whose menu acted.
void StopFollowing()
{
    // The mediator, its map view and the hex layer may each be absent, for instance when the map
    // is not open; then there is nothing to stop.
    auto mediator = std::dynamic_pointer_cast<MapMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(MapMediator::NAME));
    auto map = mediator ? mediator->MapView() : nullptr;
    if (auto layer = map ? map->hexLayer.Get() : nullptr)
        layer->StopFollowMarchLine();
}

}

void MapMediator::ShowThroneMenu(const std::shared_ptr<ZRClient::MapCellVO>& cell, engine::Vector3 pos, bool ownKingdom)
{
    // A null cell ends up in the same branch as a cell without a throne, so the code after this
    // check can use both without testing again.
    const auto throne = cell ? cell->throne : nullptr;
    if (!throne || throne->IsNotLaunched()) {
        if (auto toasts = ToasterProxy::Instance())
            toasts->ShowToaster(ZR::Translate("common.comingsoon"), "common_tanhao", 0);
        return;
    }
    auto menu = std::make_shared<ZRView::MenuListItemVO>();
    menu->Add(Entry("dialogs.throneinfo.title", "ico_throne_info",
        [] { ZRFrameManager::Open(WindowID::THRONE_INFO_DIALOG, ContentID::THRONE_INFO_CONTENT, std::any(), WindowStyle::POP_BIG_WINDOW); }));
    // At peace, or seen from another kingdom, the throne offers titles and no military action.
    // Only the remaining case, the own kingdom outside peace, gets the entries of AddThroneMenu.
    if (throne->IsPeace() || !ownKingdom) {
        menu->Add(Entry("common.thronetitledetail", "ico_throne_tile", [] {
            ZRFrameManager::Open(WindowID::THRONE_TITLE_INFO_DIALOG, ContentID::THRONE_TITLE_INFO_CONTENT, std::any(int32_t { 0 }), WindowStyle::POP_BIG_WINDOW);
        }));
        auto player = PlayerProxy::Instance();
        // Choosing the flag takes both the king's rank and a match between ZRGameVO's two kingdom
        // ids, so a king looking at another kingdom does not get the entry.
        if (player && player->playerVO->IsKing() && ZRGameVO::kid == ZRGameVO::CurrentKid)
            menu->Add(Entry("common.throneselectflag", "ico_throne_selectflag", [] {
                ZRFrameManager::Open(WindowID::THRONE_SELECT_FLAG_DIAlOG, ContentID::THRONE_SELECT_FLAG, std::any(), WindowStyle::POP_BIG_WINDOW);
            }));
    } else {
        AddThroneMenu(menu, cell);
    }
    if (auto map = MapProxy::Instance())
        map->ShowMapMenu(cell->localX, cell->localY);
    if (auto menus = CircleMenuProxy::Instance())
        menus->ShowMenu(menu, pos, std::any());
}

// Allies of the cell get reinforce and troop info and the function returns; everyone else gets
// exactly three entries: spy, attack or occupy, and declare war. Those three go through
// BehindAlliance, the allied ones do not.
void MapMediator::AddThroneMenu(const std::shared_ptr<ZRView::MenuListItemVO>& menu, const std::shared_ptr<ZRClient::MapCellVO>& cell)
{
    if (cell->IsSameAlliance()) {
        menu->Add(Entry("common.reinforce", "ico_reinforce", [cell] { Reinforce(cell); }));
        menu->Add(Entry("common.troopinfo", "ico_troop_info", [cell] {
            if (auto net = NetProxy::Instance())
                net->OnGetThroneTroopInfo(cell->obj_id, cell->obj_type, [](const ZRServer::APiThroneTroopInfo& info) {
                    // The reply arrives as a reference, so it is copied into a shared object that
                    // the window can keep after the callback ends.
                    ZRFrameManager::Open(WindowID::MAP_RESIZE_INFO, ContentID::MAP_RESIZE_INFO, std::any(std::make_shared<ZRServer::APiThroneTroopInfo>(info)),
                        WindowStyle::POP_WINDOW);
                });
        }));
        return;
    }
    menu->Add(Entry("common.spy", "ico_scout", BehindAlliance([cell] { OnSpy(cell); })));
    // Both entries run AttackSelection; whether the throne is occupied changes just the label and
    // the icon.
    if (cell->IsOccupy())
        menu->Add(Entry("common.attack", "ico_attack", BehindAlliance([cell] { AttackSelection(cell); })));
    else
        menu->Add(Entry("common.occupy", "ico_occpy", BehindAlliance([cell] { AttackSelection(cell); })));
    menu->Add(Entry("common.declarewar", "ico_declare_war", BehindAlliance([cell] { DeclareWar(cell); })));
}

void MapMediator::ShowOtherMapMenu(const std::shared_ptr<ZRClient::MapCellVO>& cell, engine::Vector3 pos)
{
    if (cell->isThrone()) {
        // Passing false keeps the menu on the titles branch, whatever state the throne is in.
        ShowThroneMenu(cell, pos, false);
        return;
    }
    FillTitle(cell);
    if (cell->IsEmpty()) {
        // The order is x, y, kingdom: a cell at 120, 340 in kingdom 7 gives { 120, 340, 7 }. The
        // entries copy the vector, so they do not depend on the cell.
        const std::vector<int32_t> target { cell->localX, cell->localY, cell->kid };
        auto cross = CrossKVKProxy::Instance();
        // The first match wins: travel to the cell's kingdom, then travel back to it, and joining
        // it as the last resort, which is also taken when there is no cross-kingdom proxy.
        if (cross && cross->canTravelTo(cell->kid)) {
            itemvo->Add(Entry("common.kvk.teleport", "ico_relocatecity", [target] { ShowGetAndUse({ ItemProxy::ID_CROSS_TELEPORT }, std::any(target)); }));
        } else if (cross && cross->canTravelBack(cell->kid)) {
            itemvo->Add(Entry("common.teleport", "ico_relocatecity", [cell] { CheckAdvancedTeleportPosition(cell, true); }));
        } else {
            // So spelt in the language files.
            itemvo->Add(Entry("commom.join.kingdom", "ico_relocatecity", [target] {
                // The item is looked for when the entry is pressed, so the entry is offered
                // without it too and then answers with a notice.
                auto items = ItemProxy::Instance();
                if (items && items->isPlayerItem(ItemProxy::ID_BEGINNER_TELEPORT_CITY))
                    ShowGetAndUse({ ItemProxy::ID_BEGINNER_TELEPORT_CITY }, std::any(target));
                else
                    Notice("alert.notice.server.24025");
            }));
        }
    }
    OpenCellMenu(cell, pos);
}

void MapMediator::ShowMarchLineMenu(const std::shared_ptr<MarchLine>& view)
{
    const auto line = view ? view->marchline : nullptr;
    if (!line)
        return;
    auto menu = std::make_shared<ZRView::MenuListItemVO>();
    menu->obj = MapTypeConstants::MARCH_ROUTE;
    menu->marchLine = line;
    const bool atMonster = line->target_objtype == static_cast<int32_t>(MapTypeConstants::MONSTER);
    if (atMonster) {
        // The lord's entry needs just the id, so the number is copied instead of the line.
        const int32_t target = line->player_id;
        menu->Add(Entry("common.userinfo", "ico_lord_info", [target] { PlayerInfo(target); }));
    }
    auto player = PlayerProxy::Instance();
    const bool mine = player && line->player_id == player->playerId();
    // Owners and members of the rally war get the march entries; others see at most the lord's
    // entry of a march on a monster.
    if (mine || MarchProxy::InRallyWar(*line)) {
        const int32_t type = MarchKinds::Effective(line->march_type, line->last_march_type);
        if (!Is(type, MarchSubType::SPY) && !Is(type, MarchSubType::RESOURCEHELP) && !atMonster)
            menu->Add(Entry("common.troopinfo", "ico_troop_info", [line] { TroopInformation(line); }));
        menu->Add(Entry("common.speedup", "ico_marchspeed", [line] { SpeedUp(line); }));
        const auto* city = CityVO();
        // Disband and recall need a line that starts at the player's own castle. Without city data
        // this is false and neither is offered.
        const bool fromCastle = city && line->startX == city->xCoord && line->startY == city->yCoord;
        // From here on the line's own type decides, not the effective one used for troop info. A
        // rally master disbands; the four other rally types listed below get neither entry.
        const int32_t own = line->march_type;
        if (fromCastle && Is(own, MarchSubType::RALLY_ATTACK_MASTER)) {
            menu->Add(Entry("common.disband", "ico_recall", [line] {
                auto job = MarchJob(line->job_id);
                Ask("alert.notice.cancel.war.rally", "", static_cast<int32_t>(ZRClient::ALERT_LEVEL::NOTICE), "common.yes", "common.no",
                    [job] { RecallJob(job); });
                // This stands outside the callback given to Ask, so it does not depend on the
                // answer.
                StopFollowing();
            }));
        } else if (fromCastle && !Is(own, MarchSubType::RALLY_STARTUP) && !Is(own, MarchSubType::RALLY_JOIN) && !Is(own, MarchSubType::RALLY_RESIDE)
            && !Is(own, MarchSubType::RALLY_ATTACK_SLAVE)) {
            menu->Add(Entry("common.recall", "ico_recall", [line] {
                if (auto job = MarchJob(line->job_id))
                    ShowGetAndUse(ItemProxy::getMarchRecallItem(), std::any(job));
                StopFollowing();
            }));
        }
    }
    // A march line belongs to no cell, so the remembered menu coordinate is cleared.
    currentMenuCoord = NO_MENU_COORD;
    if (auto map = MapProxy::Instance())
        map->ShowMapMarchLineMenu(line->obj_id);
    if (auto menus = CircleMenuProxy::Instance())
        menus->ShowMenu(menu, view->currentPos, std::any(GetMenuResourceType(line.get(), nullptr)));
}
