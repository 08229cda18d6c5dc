/*
 * Turns a tap on a world map cell into a radial menu. ShowMapMenu sends the tap to the menu of
 * another kingdom, to a first-time explanation dialog, or to ShowLocalMapMenu, which clears the
 * shared itemvo, has the method for that kind of cell append its entries, and finishes in
 * OpenCellMenu. The clearing must come first, because every step after it writes into the same
 * record. The entries are closures that run when picked, so they keep the cell alive by shared
 * pointer, and many of them check conditions or look up proxies again at that moment.
 */
#include "game/map/MapMediator.h"
#include "content/sound/SoundManager.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/CostRecords.h"
#include "content/tables/ItemConstants.h"
#include "core/map/CoordUtils.h"
#include "core/map/MapGeometry.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/Formatter.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityIncome.h"
#include "game/city/CityProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/items/ItemProxy.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/TileMenuActions.h"
#include "ui/frame/ZRFrameManager.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/BookmarkProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MapMerchantProxy.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchSubType.h"
#include "game/march/MarchWorker.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffTypeConstants.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/popup/QuickWindow.h"
#include <any>
#include <map>
#include <string>
#include <utility>

using namespace TileMenuActions;

namespace {

using Cell = ZRClient::MapCellVO;

// Zero stands for a missing player model. The id also prefixes the flag keys of the first-time
// explanations, so these are remembered per player and not per device.
int32_t Me()
{
    auto player = PlayerProxy::Instance();
    return player ? player->playerId() : 0;
}

// Callers read zero as "in no alliance", and a missing player model gives the same answer.
int64_t MyAlliance()
{
    auto player = PlayerProxy::Instance();
    return player ? player->allianceID() : 0;
}

// The first-time explanations after the tutorial, in the order they are tried.
struct Explanation {
    // Null in FOG, MON_RES and RESOURCE, which ExplainFirstTime picks by hand. Only the rows of
    // OTHERS are called through this pointer, so a row added there needs a predicate.
    bool (*matches)(const Cell&);
    // Part of the stored preference key. Changing a suffix makes its explanation appear once more
    // for players who have already seen it.
    std::string_view suffix;
    std::string_view window, content, style;
};

// Merchants, merchant stations and fog towers are handled under the monster type as well (see
// ShowMonster). Without these exclusions the monster row, first in OTHERS, would match them before
// their own rows are reached.
bool PlainMonster(const Cell& c) { return c.isMonster() && !c.IsMapMerchant() && !c.IsFogTower() && !c.IsMapMerchantStation(); }
// A castle that belongs neither to the player nor to the player's alliance, the kind for which
// ShowCity offers spying and attacking.
bool ForeignCastle(const Cell& c) { return c.isCity() && c.playerId != Me() && !c.IsSameAlliance(); }
bool AnyCamp(const Cell& c) { return c.isCampsite() || c.isAllianceCampsite(); }

constexpr Explanation FOG { nullptr, "_fte_map_fog", WindowID::FTE_MAP_ALERT_DIALOG, ContentID::FTE_MAP_ALERT, WindowStyle::DETAIL_WINDOW };
constexpr Explanation MON_RES { nullptr, "_fte_map_mon_res", WindowID::FTE_MONSTER_RES_DIALOG, ContentID::FTE_MONSTER_RES_ALERT,
    WindowStyle::POP_SMALL_WINDOW };
constexpr Explanation RESOURCE { nullptr, "_fte_map_resource", WindowID::FTE_MAP_ALERT_DIALOG, ContentID::FTE_MAP_ALERT, WindowStyle::DETAIL_WINDOW };
// Tried from top to bottom. A row is used when its predicate matches and its flag is not stored
// yet, so the order matters only for a cell that matches several rows.
const Explanation OTHERS[] = {
    { PlainMonster, "_fte_map_monster", WindowID::FTE_MAP_ALERT_DIALOG, ContentID::FTE_MAP_ALERT, WindowStyle::DETAIL_WINDOW },
    { ForeignCastle, "_fte_map_city", WindowID::FTE_MAP_ALERT_DIALOG, ContentID::FTE_MAP_ALERT, WindowStyle::DETAIL_WINDOW },
    { [](const Cell& c) { return c.IsFogTower(); }, "_fte_map_fogtower", WindowID::FTE_MAP_ALERT_DIALOG, ContentID::FTE_MAP_ALERT,
        WindowStyle::DETAIL_WINDOW },
    { [](const Cell& c) { return c.IsMapMerchant(); }, "_fte_map_merchant", WindowID::FTE_MAP_ALERT_DIALOG, ContentID::FTE_MAP_ALERT,
        WindowStyle::DETAIL_WINDOW },
    { [](const Cell& c) { return c.IsMapMerchantStation(); }, "_fte_map_merchant_station", WindowID::FTE_MAP_ALERT_DIALOG, ContentID::FTE_MAP_ALERT,
        WindowStyle::DETAIL_WINDOW },
    { AnyCamp, "_fte_map_campsite", WindowID::FTE_MAP_ALERT_DIALOG, ContentID::FTE_MAP_ALERT, WindowStyle::DETAIL_WINDOW },
};

// Stores the flag and opens the dialog unless the flag is there; true when it opened.
bool Explain(const Explanation& e, const std::shared_ptr<Cell>& cell)
{
    // For player 42 and the fog row the key is "42_fte_map_fog".
    const std::string key = std::to_string(Me()) + std::string(e.suffix);
    // Only the presence of the key counts; the value stored below is not read here.
    if (engine::PlayerPrefs::HasKey(key))
        return false;
    // Stored before the dialog opens, so the explanation counts as seen from then on, however the
    // dialog is closed.
    engine::PlayerPrefs::SetString(key, "1");
    ZRFrameManager::Open(e.window, e.content, std::any(cell), e.style);
    return true;
}

// An explanation dialog opened instead of the menu.
bool ExplainFirstTime(const std::shared_ptr<Cell>& cell)
{
    // Fog is settled first and on its own: once its explanation has been seen, the result is false
    // and the rows for what lies under the fog are not tried, so the tap goes on to the menu.
    if (cell->IsFog())
        return Explain(FOG, cell);
    // Resource cells end here too, whether or not the dialog opened. Tiles of the monster-drop
    // kind have a flag of their own, so each of the two kinds is explained once.
    if (cell->isResource())
        return Explain(cell->isMonsterDropRes() ? MON_RES : RESOURCE, cell);
    // A matching row whose flag is already stored makes Explain return false, and the search goes
    // on with the later rows.
    for (const auto& e : OTHERS)
        if (e.matches(*cell) && Explain(e, cell))
            return true;
    return false;
}

void PlayTileSound(std::string_view name)
{
    // Without a sound manager the menu simply opens in silence.
    if (auto* sounds = SoundManager::Find())
        sounds->PlaySound(name, {}, 0, false);
}

// Shared by the occupy and fog tower entries. Teleporting has its own checks in
// CheckAdvancedTeleportPosition, because there ice leads to a question and not to a refusal.
bool BlockedForBuilding(const Cell& c) { return c.IsBlock() || c.IsIce() || c.IsInAllianceCityRange(); }

void OpenTerritory(const std::shared_ptr<Cell>& cell)
{
    // Stays 0 when there is no territory model, no tower, or the tapped cell is out of the tower's
    // range; a cell within range gives 2. The dialog receives the cell and this number as a pair.
    int32_t tab = 0;
    auto territory = AllianceTerritoryProxy::Instance();
    if (auto tower = territory ? territory->territory.tower() : nullptr) {
        // A temporary cell, built only to convert the tower's tile coordinates into the world
        // coordinates that the range test takes for both points.
        const Cell centre(tower->x, tower->y, ZRGameVO::kid);
        if (Utils::IsInViewPoint(centre.worldx(), centre.worldy(), cell->worldx(), cell->worldy(), tower->r()))
            tab = 2;
    }
    ZRFrameManager::Open(WindowID::ALLIANCE_TERRITORY_DIALOG, ContentID::ALLIANCE_TERRITORY_CONTENT, std::any(std::make_pair(cell, tab)), WindowStyle::POP_BIG_WINDOW);
}

// A cell without a merchant record counts as not closed.
bool MerchantClosed(const Cell& c) { return c.merchant && c.merchant->status == MapMerchantStatus::CLOSE; }

void ShowCastleSkins()
{
    auto items = ItemProxy::Instance();
    // A player who owns no castle skin item, or whose item model is missing, is taken to the
    // payment view and not to an empty list.
    if (!items || !items->hasPlayerItemByType(static_cast<int32_t>(ItemTypeConstants::CASTLE_SKIN))) {
        if (auto payment = PaymentProxy::Instance())
            payment->ShowPaymentView(0, 0);
        return;
    }
    // The callback receives an id and sends it on as PREVIEW_CASTLE_SKIN, so this code needs no
    // reference to the mediator or the map.
    auto data = ItemProxy::getCastleSkinData(
        [](int32_t id) { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ZR::MVC::Notification>(DefaultNotication::PREVIEW_CASTLE_SKIN, std::any(id))); });
    // The window also gets a callback that sends CANCEL_PREVIEW_CASTLE_SKIN, the counterpart of
    // the preview notification. Dropping it would leave a preview with nothing here to end it.
    if (auto quick = QuickWindow::instance.Get())
        quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::any(data),
            [] { DefaultNotication::Send(DefaultNotication::CANCEL_PREVIEW_CASTLE_SKIN); }, true);
}

// The dialog data of the bookmark entry: the bookmark at the cell, or a new one.
std::pair<std::string, std::shared_ptr<ZRClient::BookMarkVO>> BookmarkOf(const Cell& cell)
{
    auto marks = BookmarkProxy::Instance();
    // A missing bookmark model is treated like a cell without a bookmark, and the code falls
    // through to the new one at the end.
    if (auto mark = marks ? marks->GetBookMarkByXY(ZRGameVO::CurrentKid, cell.localX, cell.localY) : nullptr) {
        // The dialog gets a copy, so changing its fields leaves the record held by the bookmark
        // model as it was.
        auto copy = std::make_shared<ZRClient::BookMarkVO>(*mark);
        copy->isNew = true;
        // The type decides only the icon of the menu entry; an unlisted type gets the same icon as
        // a cell without a bookmark.
        switch (mark->type) {
        case BookMarkType::FAVORITE: return { "ico_bookmark_fav", copy };
        case BookMarkType::FRIEND: return { "ico_bookmark_fri", copy };
        case BookMarkType::ENEMIES: return { "ico_bookmark_ene", copy };
        default: return { "ico_bookmark", copy };
        }
    }
    // A new mark starts with id 0, type FAVORITE and a name derived from the cell. Its icon is the
    // plain one, so the menu shows that nothing has been saved here yet.
    return { "ico_bookmark",
        std::make_shared<ZRClient::BookMarkVO>(
            ZRClient::BookMarkVO { 0, ZRGameVO::CurrentKid, cell.localX, cell.localY, MapProxy::getBookmarkName(cell), BookMarkType::FAVORITE, true }) };
}

}

void MapMediator::ShowMapMenu(const std::shared_ptr<ZRClient::MapCellVO>& cell, engine::Vector3 pos)
{
    if (!cell)
        return;
    // Checked before the explanations, so cells of other kingdoms neither show them nor use up
    // their flags.
    if (cell->kid != ZRGameVO::kid) {
        ShowOtherMapMenu(cell, pos);
        return;
    }
    // During the tutorial no explanation appears and no flag is stored. When a dialog does open,
    // currentMenuCoord is left alone, so the next tap on this cell is not mistaken for one that
    // closes its menu.
    if (PlayerProxy::FTEComplete() && ExplainFirstTime(cell))
        return;
    ShowLocalMapMenu(cell, pos);
}

void MapMediator::ShowLocalMapMenu(const std::shared_ptr<ZRClient::MapCellVO>& cell, engine::Vector3 pos)
{
    const MapCoord coord(cell->localX, cell->localY);
    // A second tap on the cell whose menu is open closes it. While the tutorial runs, that tap
    // does nothing, so the menu stays open for the step in progress. Either way nothing is
    // rebuilt.
    if (coord == currentMenuCoord) {
        if (PlayerProxy::FTEComplete())
            if (auto menus = CircleMenuProxy::Instance())
                menus->HideMenu(CircleMenuProxy::ANY_SLOT);
        return;
    }
    // Set before the throne branch, so that thrones take part in the open and close toggle like
    // other cells.
    currentMenuCoord = coord;
    if (cell->isThrone()) {
        ShowThroneMenu(cell, pos, true);
        return;
    }
    // Has to precede the Show... calls: it clears the shared record, and any entry added earlier
    // would be lost.
    FillTitle(cell);
    if (cell->IsView()) {
        // A type without a case adds no entries of its own; the menu still opens with its
        // coordinate title and, where allowed, the bookmark entry.
        switch (static_cast<MapTypeConstants>(cell->obj_type)) {
        case MapTypeConstants::CITY: ShowCity(cell, itemvo); break;
        case MapTypeConstants::MONSTER:
            // Nothing here uses a result of this call, and the monster entries are added without
            // regard to it.
            if (auto net = NetProxy::Instance())
                net->OnGetHeroAttackStreakInfo(cell->localX, cell->localY);
            ShowMonster(cell, itemvo);
            break;
        case MapTypeConstants::FOOD:
        case MapTypeConstants::WOOD:
        case MapTypeConstants::STONE:
        case MapTypeConstants::ORE:
        case MapTypeConstants::GOLD:
            // Called without a follow-up, unlike the details entries, which pass one. The entries
            // below are therefore chosen from the cell as it stands now.
            TileInformation(cell);
            ShowResources(cell, itemvo);
            break;
        // Tiles with stationed troops and empty tiles share one method, which tells them apart by
        // their occupation.
        case MapTypeConstants::RESIDE:
        case MapTypeConstants::NONE: ShowTile(cell, itemvo); break;
        case MapTypeConstants::THRONE_TOWER: ShowThroneTower(cell, itemvo); break;
        case MapTypeConstants::ALLIANCE_BUILDING:
            TileInformation(cell);
            ShowAllianceBuilding(cell, itemvo);
            break;
        case MapTypeConstants::CAMPSITE: ShowCampsite(cell, itemvo); break;
        case MapTypeConstants::ALLIANCE_CAMPSITE: ShowAllianceCampsite(cell, itemvo); break;
        default: break;
        }
    } else {
        ShowFog(cell, itemvo);
    }
    OpenCellMenu(cell, pos);
}

void MapMediator::FillTitle(const std::shared_ptr<ZRClient::MapCellVO>& cell)
{
    itemvo->Clear();
    // Only the first title is common to all cells. The second belongs to the kinds that need it:
    // skin time left for a castle, defence value for an alliance building.
    itemvo->titles[0] = CoordUtils::FormatCoord2D(cell->localX, cell->localY);
    itemvo->obj = static_cast<MapTypeConstants>(cell->obj_type);
}

void MapMediator::OpenCellMenu(const std::shared_ptr<ZRClient::MapCellVO>& cell, engine::Vector3 pos)
{
    // Asked for before the menu is shown, so the entry is already in the record if the bookmark
    // list is at hand and the callback runs at once.
    AddBookMark(cell, itemvo);
    if (auto map = MapProxy::Instance())
        map->ShowMapMenu(cell->localX, cell->localY);
    // No march line is involved, so the menu's colour group rests on the cell alone.
    if (auto menus = CircleMenuProxy::Instance())
        menus->ShowMenu(itemvo, pos, std::any(GetMenuResourceType(nullptr, cell.get())));
}

int32_t MapMediator::GetMenuResourceType(const ZRClient::MarchLineVO* line, const ZRClient::MapCellVO* cell)
{
    if (cell && cell->IsBySelfOccupy())
        return MENU_RESOURCE_TYPE_ME;
    if (cell && cell->IsSameAlliance())
        return MENU_RESOURCE_TYPE_SAMEALLIANCE;
    if (!line)
        return MENU_RESOURCE_TYPE_OTHER;
    return line->self() ? MENU_RESOURCE_TYPE_ME : line->isSameAlliance() ? MENU_RESOURCE_TYPE_SAMEALLIANCE : MENU_RESOURCE_TYPE_OTHER;
}

void MapMediator::ShowCity(const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MenuListItemVO>& menu)
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    // The method has three endings: the player's own castle, an ally's castle and anybody else's.
    // Each of the first two returns early, so spying and attacking cannot end up in their menus.
    if (cell->playerId == player->playerId()) {
        menu->Add(Entry("common.details", "ico_lord_info", [] {
            if (auto p = PlayerProxy::Instance())
                ZRFrameManager::Open(WindowID::PLAYER_INFO_VIEW_DIALOG, ContentID::PLAYER_INFO_VIEW, std::any(p->getApiPlayerInfoVO()), WindowStyle::POP_BIG_WINDOW);
        }));
        auto map = MapView();
        // A castle with a skin shows the remaining buff time as second title. The text set here is
        // the starting value, and the map object is then asked to keep it up to date.
        if (cell->skin >= 1) {
            auto buffs = BuffProxy::Instance();
            menu->titles[1] = Formatter::FormatTime(buffs ? buffs->getBuffLeftTime(static_cast<int32_t>(BuffTypeConstants::SKIN_BUFF)) : 0, false);
            if (map)
                map->UpdateCastleSkinLeftTime(cell);
        } else if (map) {
            // A castle without a skin ends the countdown that an earlier menu may have started.
            map->StopUpdateCastleSkinLeftTime();
        }
        menu->Add(Entry("common.castleskin", "ico_buff", ShowCastleSkins));
        menu->Add(Entry("common.entercity", "ico_goto_city2", [] {
            if (auto scenes = SceneProxy::Instance())
                scenes->ChangeScene(SceneState::CITY);
        }));
        return;
    }
    // Copied out of the cell, so the entries below act on the owner at the time of the tap even if
    // the shared cell is refilled before one is picked.
    const int32_t target = cell->playerId;
    menu->Add(Entry("common.userinfo", "ico_lord_info", [target] { PlayerInfo(target); }));
    if (player->playerVO->IsKing()) {
        // The title held at the time of the tap decides what the entry opens: a player who has one
        // leads to the gift variant (index 1), a player without one to the title variant (index
        // 0).
        const int32_t title = cell->titleType();
        menu->Add(Entry("common.grant.title", "ico_throne_tile", [target, title] {
            if (PlayerProxy::HaveTitle(title))
                GrantPlayerGiftHandler(target, title);
            else
                GrantPlayerTitleHandler(target, title);
        }));
    }
    if (cell->IsSameAlliance()) {
        // A march of type REINFORCE_RESIDE for this castle replaces the reinforce entry with one
        // that shows the troops; with another type or no march, reinforcing is offered.
        auto job = MarchProxy::GetReinforceMarch(cell->obj_id);
        if (job && job->sub_type == static_cast<int32_t>(MarchSubType::REINFORCE_RESIDE)) {
            menu->Add(Entry("common.viewreinforce", "ico_reinforce", [job, name = cell->playerName()] {
                // The troop dialog takes a cell, as it does from ShowTile. This one exists only to
                // carry the march's troops, its dragon and the ally's name, and stands for no
                // place on the map.
                auto troops = std::make_shared<ZRClient::MapCellVO>();
                if (job->marchWorker) {
                    // When the march has no troop list, the troops of the new cell stay unset and
                    // the dialog still opens.
                    if (job->marchWorker->troops)
                        troops->extraInfo.troops = ZR::ArrivalIdCounts(job->marchWorker->troops->begin(), job->marchWorker->troops->end());
                    troops->extraInfo.dragon_type = job->marchWorker->dragon_type;
                    troops->extraInfo.dragon_level = job->marchWorker->dragon_level;
                }
                troops->playerName(name);
                ZRFrameManager::Open(WindowID::MAP_RESIZE_INFO, ContentID::MAP_RESIZE_INFO, std::any(troops), WindowStyle::POP_WINDOW);
            }));
        } else {
            menu->Add(Entry("common.reinforce", "ico_reinforce", [cell] { Reinforce(cell); }));
        }
        menu->Add(Entry("common.resourcehelp", "ico_resourcehelp", [target, name = cell->playerName()] {
            auto city = CityProxy::Instance();
            // Checked when the entry is picked, so a market built while the menu is open already
            // counts. A missing city model ends in the same warning as a missing market.
            if (city && city->City.FindBuildingByType(static_cast<int32_t>(BuildingConstants::MARKET))) {
                if (auto alliances = AllianceProxy::Instance())
                    alliances->OpenMarket(target, name.Raw(), false, nullptr);
            } else {
                Notice("alert.warning.no.market", {}, "common.warning");
            }
        }));
        return;
    }
    menu->Add(Entry("common.spy", "ico_scout", [cell] { OnSpy(cell); }));
    // Declaring war is left out for players without an alliance; attacking is offered to everyone.
    if (player->allianceID() > 0)
        menu->Add(Entry("common.declarewar", "ico_declare_war", [cell] { DeclareWar(cell); }));
    menu->Add(Entry("common.attack", "ico_attack", [cell] { AttackSelection(cell); }));
}

void MapMediator::ShowResources(const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MenuListItemVO>& menu)
{
    menu->titles[1] = "0";
    // Three cases in turn: the player's own troops on the tile, someone else's, and a free tile.
    // Only the free tile offers to occupy.
    if (cell->IsBySelfOccupy()) {
        menu->Add(Entry("common.details", "ico_tile_details", [cell] {
            // Troops already loaded go straight to the gathering dialog. Otherwise tile
            // information is requested first, and the plain resource details are passed as its
            // follow-up.
            if (cell->extraInfo.troops && !cell->extraInfo.troops->empty())
                ZRFrameManager::Open(WindowID::MAP_GAHTER_INFO, ContentID::MAP_GATHER_INFO, std::any(cell), WindowStyle::POP_WINDOW);
            else
                TileInformation(cell, [cell] { ResourceDetails(cell); });
        }));
        menu->Add(Entry("common.return", "ico_troopback", [cell] { Recall(cell); }));
        return;
    }
    if (cell->IsOccupy()) {
        // An occupied tile has no occupy entry, so a tutorial task cannot go on from this menu;
        // the running task is stopped and its display cleared.
        if (!PlayerProxy::FTEComplete()) {
            if (auto tutorial = TutorialProxy::Instance())
                tutorial->StopCurrentTask();
            if (auto view = TutorialView::instance.Get())
                view->Clear();
        }
        const int32_t target = cell->playerId;
        menu->Add(Entry("common.userinfo", "ico_lord_info", [target] { PlayerInfo(target); }));
        if (!cell->IsSameAlliance()) {
            // The unlock test sits inside the action, so the entry is visible for a locked
            // resource too and picking it explains what is missing.
            menu->Add(Entry("common.spy", "ico_scout", [cell] {
                if (IsResUnlocked4Gathering(*cell))
                    OnSpy(cell);
            }));
            menu->Add(Entry("common.attack", "ico_attack", [cell] {
                if (IsResUnlocked4Gathering(*cell))
                    AttackSelection(cell);
            }));
        }
        return;
    }
    menu->Add(Entry("common.details", "ico_tile_details", [cell] { ResourceDetails(cell); }));
    menu->Add(Entry("common.occupy", "ico_occpy", [cell] {
        if (IsResUnlocked4Gathering(*cell))
            AttackSelection(cell);
    }));
}

bool MapMediator::IsResUnlocked4Gathering(const ZRClient::MapCellVO& cell)
{
    // Left unset on purpose of the switch: every case that reaches the code below assigns it, and
    // the default case returns first.
    ResourceConstants resource;
    switch (static_cast<MapTypeConstants>(cell.obj_type)) {
    case MapTypeConstants::STONE: resource = ResourceConstants::STONE; break;
    case MapTypeConstants::ORE: resource = ResourceConstants::ORE; break;
    case MapTypeConstants::GOLD: resource = ResourceConstants::GOLD; break;
    // Food, wood and every type not listed above need no unlocking.
    default: return true;
    }
    if (CityProxy::IsResDisplay(resource))
        return true;
    std::map<std::string, std::string> pairs;
    // The level fills a gap in the notice. Locked stone or ore sends the level from
    // CityIncome::UnlockLevel; locked gold sends an empty map.
    if (resource != ResourceConstants::GOLD)
        pairs["level"] = std::to_string(CityIncome::UnlockLevel(resource));
    Notice("alert.notice.mapres.unlock", pairs);
    return false;
}

void MapMediator::ShowTile(const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MenuListItemVO>& menu)
{
    if (cell->IsBySelfOccupy()) {
        menu->Add(Entry("common.troopinfo", "ico_troop_info", [cell] {
            // The dialog is the follow-up of the information request and does not open directly
            // from the tap on the entry.
            TileInformation(cell, [cell] { ZRFrameManager::Open(WindowID::MAP_RESIZE_INFO, ContentID::MAP_RESIZE_INFO, std::any(cell), WindowStyle::POP_WINDOW); });
        }));
        menu->Add(Entry("common.return", "ico_troopback", [cell] { Recall(cell); }));
        return;
    }
    if (cell->IsOccupy()) {
        const int32_t target = cell->playerId;
        menu->Add(Entry("common.userinfo", "ico_lord_info", [target] { PlayerInfo(target); }));
        // Troops of an ally can be looked up but neither spied on nor attacked.
        if (!cell->IsSameAlliance()) {
            menu->Add(Entry("common.spy", "ico_scout", [cell] { OnSpy(cell); }));
            menu->Add(Entry("common.attack", "ico_attack", [cell] { AttackSelection(cell); }));
        }
        return;
    }
    // Reached only for a free tile, so occupied ones stay silent.
    PlayTileSound("sfx_tile");
    menu->Add(Entry("common.teleport", "ico_relocatecity", [cell] { CheckAdvancedTeleportPosition(cell, false); }));
    AddMapTowerMenuItem(menu, cell);
    if (MyAlliance() > 0)
        menu->Add(Entry("common.placealliancecity", "ico_placecity", [cell] { OpenTerritory(cell); }));
    // Ground is tested when the entry is picked. Blocked cells, ice and the range of an alliance
    // city give a notice and no march dialog.
    menu->Add(Entry("common.occupy", "ico_occpy", [cell] {
        if (BlockedForBuilding(*cell))
            Notice("alert.notice.not.occupy");
        else
            AttackSelection(cell);
    }));
}

void MapMediator::ShowMonster(const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MenuListItemVO>& menu)
{
    PlayTileSound("sfx_monster");
    menu->Add(Entry("common.details", "ico_tile_details", [cell] { CellDetails(cell); }));
    // Merchants and stations are tested before the attack branch, so neither of them can be
    // attacked from here.
    if (cell->IsMapMerchant()) {
        menu->Add(Entry("common.requestgift", "ico_request_gift", [cell] {
            // The status is read from the shared cell when the entry is picked, so a merchant that
            // closed while the menu was open is noticed.
            if (MerchantClosed(*cell)) {
                Notice("common.merchant.hasClosed");
            } else if (auto merchants = MapMerchantProxy::Instance()) {
                // The market window opens from the callback, once the list has been fetched. It
                // gets no data of its own.
                merchants->GetMerchantItemList(
                    cell, [] { ZRFrameManager::Open(WindowID::MAP_MARKET_DIALOG, ContentID::MAP_MARKET_CONTENT, std::any(), WindowStyle::BIG_TAB_WINDOW); });
            }
        }));
    } else if (cell->IsMapMerchantStation()) {
        menu->Add(Entry("common.merchant.station.income", "ico_request_gift", [cell] {
            if (MerchantClosed(*cell))
                Notice("common.merchant.hasClosed");
            else
                ZRFrameManager::Open(WindowID::MAP_MERCHANT_STATION_INCOME_DIALOG, ContentID::MAP_MERCHANT_STATION_INCOME_CONTENT, std::any(cell),
                    WindowStyle::POP_BIG_WINDOW);
        }));
    } else if (!cell->isSelfTower() && !cell->IsSameAlliance()) {
        menu->Add(Entry("common.attack", "ico_attack", [cell] {
            ZRFrameManager::Open(WindowID::ATTACKMONSTERVIEW_DIALOG, ContentID::ATTACKMONSTERVIEW_CONTENT, std::any(cell), WindowStyle::POP_BIG_WINDOW);
        }));
    }
    // Outside the chain above, because the scan entry comes in addition: an allied fog tower has
    // no attack entry but can be scanned.
    if (cell->IsFogTower() && cell->alliance_id == MyAlliance()) {
        menu->Add(Entry("common.scan", "ico_scan_maptower", [cell] {
            // The integer types are written out because std::any gives a value back only as the
            // exact type stored; a reader expecting int64_t for the id would fail on an int.
            std::map<std::string, std::any> data { { "mainType", std::any(int32_t { 4 }) }, { "id", std::any(int64_t { cell->obj_id }) },
                { "name", std::any(cell->playerName()) } };
            ZRFrameManager::Open(WindowID::GPS_FIND_LIST_DIALOG, ContentID::GPS_FIND_LIST, std::any(std::move(data)), WindowStyle::POP_WINDOW);
        }));
    }
}

void MapMediator::ShowCampsite(const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MenuListItemVO>& menu)
{
    AddCamp(cell, menu, "common.attack", "ico_attack");
}

void MapMediator::ShowAllianceCampsite(const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MenuListItemVO>& menu)
{
    AddCamp(cell, menu, "common.declarewar", "ico_declare_war");
}

// Both kinds of camp open the same dialog with the same cell. Only the label and icon of the
// second entry differ, so a change to the action belongs here and reaches both.
void MapMediator::AddCamp(const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MenuListItemVO>& menu, std::string_view key,
    std::string_view icon)
{
    PlayTileSound("sfx_monster");
    menu->Add(Entry("common.details", "ico_tile_details", [cell] { CellDetails(cell); }));
    menu->Add(Entry(key, icon, [cell] {
        ZRFrameManager::Open(WindowID::MAP_BARBARIAN_CAMP_DIALOG, ContentID::MAP_BARBARIAN_CAMP_CONTENT, std::any(cell), WindowStyle::POP_BIG_WINDOW);
    }));
}

void MapMediator::ShowAllianceBuilding(const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MenuListItemVO>& menu)
{
    // Added before the building record is checked, so a cell without one still has a usable menu.
    menu->Add(Entry("common.info", "ico_allianceinfo", [cell] {
        ZRFrameManager::Open(WindowID::ALLIANCE_TERRITORY_INFO_DIALOG, ContentID::ALLIANCE_TERRITORY_INFO_CONTENT, std::any(cell), WindowStyle::POP_BIG_WINDOW);
    }));
    const auto building = cell->building;
    if (!building)
        return;
    if (cell->IsSameAlliance()) {
        // An allied building held by others is treated as a target: it offers attack and war, and
        // the return leaves out building, repairing and garrisoning.
        if (building->IsOccupyByOther()) {
            menu->Add(Entry("common.attack", "ico_attack", [cell] { AttackSelection(cell); }));
            menu->Add(Entry("common.declarewar", "ico_declare_war", BehindAlliance([cell] { DeclareWar(cell); })));
            return;
        }
        menu->titles[1] = building->FormatValue(building->CurrentDefenseValue());
        auto reinforce = [cell] { Reinforce(cell); };
        // The three labels share one action, sending reinforcements, and differ by state. An
        // unfinished building says build. A finished one with room says repair at 500 of 1000
        // defence and garrison at 1000 of 1000. A finished one without room gets none of them.
        if (building->create_done_time <= 0)
            menu->Add(Entry("common.build", "ico_buildcity", reinforce));
        else if (building->HavePlace() && building->CurrentDefenseValue() < building->TotalDefenseValue())
            menu->Add(Entry("common.repair", "ico_repaircity", reinforce));
        else if (building->HavePlace())
            menu->Add(Entry("common.garrison", "ico_residecity", reinforce));
        auto job = MapProxy::GetMarchWorkerByMapCell(*cell);
        // Recalling needs both troops in the building and a march of type REINFORCE_RESIDE tied to
        // this cell; another kind of march there adds no entry.
        if (building->HaveTroops() && job && job->sub_type == static_cast<int32_t>(MarchSubType::REINFORCE_RESIDE))
            menu->Add(Entry("common.return", "ico_troopback", [job] { RecallJob(job); }));
        return;
    }
    const int64_t mine = MyAlliance();
    // Held by the player's side. With an alliance, the occupying alliance must match. Without one,
    // the ids are both zero and prove nothing, so the occupying player must match as well: for
    // player 7, occupier alliance 0 and occupier player 7 count as held, occupier player 9 does
    // not.
    const bool held = (mine != 0 && building->occupier_alliance_id == mine)
        || (mine == 0 && building->occupier_alliance_id == 0 && building->occupier_player_id == Me());
    // Nothing to attack, so the info entry stays the only one added here.
    if (held)
        return;
    menu->Add(Entry("common.spy", "ico_scout", [cell] { OnSpy(cell); }));
    menu->Add(Entry("common.attack", "ico_attack", [cell] { AttackSelection(cell); }));
    menu->Add(Entry("common.declarewar", "ico_declare_war", BehindAlliance([cell] { DeclareWar(cell); })));
}

void MapMediator::ShowThroneTower(const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MenuListItemVO>& menu)
{
    menu->Add(Entry("common.info", "ico_tile_details", [cell] {
        ZRFrameManager::Open(WindowID::MAP_RESOURCE_INFO, ContentID::MAP_RESOURCE_INFO, std::any(cell), WindowStyle::DETAIL_WINDOW);
    }));
    // In peace, or without a throne record, the tower offers information only.
    if (cell->throne && !cell->throne->IsPeace())
        AddThroneMenu(menu, cell);
}

void MapMediator::ShowFog(const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MenuListItemVO>& menu)
{
    // Of the cell menus built here, only this one also stores the cell's coordinates in the record
    // itself.
    menu->x = cell->localX;
    menu->y = cell->localY;
    // Worked out once, so the teleport and tower entries appear together or not at all. An empty
    // cell after the tutorial gets details, teleport, explore and fog tower in that order; other
    // fogged cells get details and explore.
    const bool emptyAfterTutorial = cell->IsEmpty() && PlayerProxy::FTEComplete();
    menu->Add(Entry("common.details", "ico_tile_details", [cell] { CellDetails(cell); }));
    if (emptyAfterTutorial)
        menu->Add(Entry("common.teleport", "ico_relocatecity", [cell] { CheckAdvancedTeleportPosition(cell, false); }));
    auto explore = Entry("common.explore", "ico_mapexploer", [cell] {
        // In the tutorial the cell is explored at once, without the dialog in between.
        if (!PlayerProxy::FTEComplete())
            MapFogProxy::Explore(cell->localX, cell->localY);
        else
            ZRFrameManager::Open(WindowID::EXPLORE_VIEW_DIALOG, ContentID::EXPLORE_VIEW, std::any(cell), WindowStyle::POP_SMALL_WINDOW);
    });
    // Without the fog model the explore entry is still added, just without a description and icon
    // handling.
    if (auto fog = MapFogProxy::Instance()) {
        explore.desc = fog->GetExploreDesc(cell->localX, cell->localY);
        // Runs later, when the menu hands over its sprite, so the model is looked up again and not
        // captured.
        explore.processIco = [](const std::shared_ptr<engine::UISprite>& sprite) {
            if (auto f = MapFogProxy::Instance())
                f->ProcessIco(sprite);
        };
    }
    explore.color = "ffffff";
    menu->Add(std::move(explore));
    if (emptyAfterTutorial)
        AddMapTowerMenuItem(menu, cell);
}

void MapMediator::AddMapTowerMenuItem(const std::shared_ptr<ZRView::MenuListItemVO>& menu, const std::shared_ptr<ZRClient::MapCellVO>& cell)
{
    // Read once and captured, so the entry's enabled state and the check in its action agree even
    // if the limit changes while the menu is open.
    const int32_t max = MapFogProxy::MaxTowerCount();
    auto entry = Entry("common.fogtower", "ico_maptower", [cell, max] {
        // The refusals have an order: a limit of 0 reports the missing unlock even on blocked
        // ground, and the ground is tested only from a limit of 1 upwards.
        if (max < 1)
            Notice("toaster.fogtower.unlock");
        else if (BlockedForBuilding(*cell))
            Notice("alert.notice.not.occupy");
        else
            ZRFrameManager::Open(WindowID::BUILD_FOG_TOWER_DIALOG, ContentID::BUILD_FOG_TOWER_CONTENT, std::any(std::make_pair(cell->localX, cell->localY)),
                WindowStyle::POP_WINDOW);
    });
    if (auto fog = MapFogProxy::Instance())
        entry.desc = fog->GetTowerCountDesc();
    entry.enable = max > 0;
    menu->Add(std::move(entry));
}

void MapMediator::AddBookMark(const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MenuListItemVO>& menu)
{
    // The player's own castle gets no bookmark entry.
    if (cell->isCity() && cell->playerId == Me())
        return;
    auto marks = BookmarkProxy::Instance();
    if (!marks)
        return;
    // The callback owns the cell and the menu record through shared pointers, so both are still
    // valid if the list arrives after this method has returned.
    marks->GetBookMarkList(
        [cell, menu] {
            // Looked up inside the callback, because the search needs the loaded list; done
            // earlier it could take a saved place for a new one.
            auto bookmark = BookmarkOf(*cell);
            auto mark = bookmark.second;
            menu->Add(Entry("common.bookmark", bookmark.first, [mark] {
                ZRFrameManager::Open(WindowID::ADD_BOOK_MARK_DIALOG, ContentID::ADD_BOOKMARK, std::any(mark), WindowStyle::POP_SMALL_WINDOW);
            }));
        },
        false);
}

void MapMediator::OnSpy(const std::shared_ptr<ZRClient::MapCellVO>& cell) { Scout(cell); }

void MapMediator::CheckAdvancedTeleportPosition(const std::shared_ptr<ZRClient::MapCellVO>& cell, bool crossBack)
{
    if (!cell)
        return;
    // The last number is the kingdom for a cross-kingdom return and 0 otherwise: cell (120, 340)
    // without crossBack gives 120, 340, 0.
    auto open = [cell, crossBack] {
        ShowGetAndUse({ ItemProxy::ID_ADVANCED_TELEPORT_CITY }, std::any(std::vector<int32_t> { cell->localX, cell->localY, crossBack ? cell->kid : 0 }));
    };
    // The ground test, kept as a function so that it can run directly or as the answer to the fog
    // question. Blocked ground and alliance city range refuse outright, while ice asks before
    // going on.
    auto target = [cell, open] {
        if (cell->IsBlock() || cell->IsInAllianceCityRange())
            Notice("alert.notice.not.teleport");
        else if (cell->IsIce())
            Ask("alert.warning.relocate.ice", "common.warning", static_cast<int32_t>(ZRClient::ALERT_LEVEL::WARNING), "common.continue", "common.cancel", open);
        else
            open();
    };
    // The fog question comes first, and the ground is judged only after it is confirmed. A fogged
    // ice cell therefore asks twice, and a fogged blocked cell refuses after the first answer.
    if (cell->IsFog())
        Ask("alert.notice.relocate.mapfog", "common.notice", static_cast<int32_t>(ZRClient::ALERT_LEVEL::NOTICE), "common.confirm", "common.cancel", target);
    else
        target();
}

void MapMediator::GrantPlayerTitleHandler(int32_t playerId, int32_t titleType) { GrantTitle(0, playerId, titleType); }

void MapMediator::GrantPlayerGiftHandler(int32_t playerId, int32_t titleType) { GrantTitle(1, playerId, titleType); }

// The index is the sole difference between the title and gift variants, 0 and 1, and goes to the
// dialog with the rest of the data.
void MapMediator::GrantTitle(int32_t index, int32_t playerId, int32_t titleType)
{
    // A record with just the id and title filled in; the dialog must not count on its other
    // fields.
    auto target = std::make_shared<ZRClient::PlayerVO>();
    target->id = playerId;
    target->title = titleType;
    // Despite its key, "playerId" holds the shared player record and not a number, so a reader has
    // to cast it to that pointer type.
    std::map<std::string, std::any> data { { "index", std::any(index) }, { "type", std::any(int32_t { 1 }) }, { "playerId", std::any(target) } };
    auto throne = ThroneBattleProxy::Instance();
    if (!throne)
        return;
    // The dialog opens from the callback, after the titles have been requested. The data is moved
    // into the closure because this method may have returned by then.
    throne->GetThroneTitles([data = std::move(data)] {
        ZRFrameManager::Open(WindowID::THRONE_TITLE_INFO_DIALOG, ContentID::THRONE_TITLE_INFO_CONTENT, std::any(data), WindowStyle::POP_BIG_WINDOW);
    });
}
