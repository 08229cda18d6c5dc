// The alliance battles and the rally views, the confirmations of a rally and of a
// reinforcement, and the throne's dialogs.
#include "tests/integration/screens/CityWalk.h"
#include "tests/integration/screens/ScreenWalk.h"
#include "content/tables/BuildingConstants.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/alliance/AllianceProxy.h"
#include "game/city/BaseBuilding.h"
#include "game/city/CityMediator.h"
#include "game/city/CityProxy.h"
#include "game/city/Slot.h"
#include "game/hud/InMapUI.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListItem.h"
#include "game/hud/MenuListItemVO.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/HexCell.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapMediator.h"
#include "game/quest/QuestTutorialMonitorMediator.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "game/war/AllianceWarItem.h"
#include "game/war/AllianceWarNavigation.h"
#include "game/war/AllianceWarView.h"
#include "game/war/ThroneInfo.h"
#include "game/war/ThroneTitleInfo.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <algorithm>
#include <string>

namespace {

// The world's cities: the player's ally's, which the player may reinforce, and the raider's
// of another alliance, on which the player may call a rally.
constexpr int32_t ALLY_X = 104, ALLY_Y = 196;
constexpr int32_t ENEMY_X = 113, ENEMY_Y = 211;
// A lord of the world the king would grant a title.
constexpr int32_t LORD = 2005;
// The map moves and its menu opens on the client's clock: steps of 0.05 s, 20 s at most.
constexpr int MAP_STEPS = 400;

screens::Row Row(std::string_view window, std::function<void(ScreenWalk&)> open, std::vector<screens::Page> pages = {})
{
    return { "war", window, [open = std::move(open)](ScreenWalk& w) {
                citywalk::KeepTutorialsAway(w);
                open(w);
            },
        std::move(pages) };
}

template <typename T>
std::shared_ptr<T> PageOf(std::string_view window)
{
    return std::dynamic_pointer_cast<T>(ScreenWalk::PageShown(window));
}

void TapTab(ScreenWalk& w, const std::shared_ptr<TabPanel>& panel, int index)
{
    auto bar = panel ? panel->tab.Get() : nullptr;
    ASSERT_TRUE(bar && index < static_cast<int>(bar->tabs.size())) << "no tab " << index;
    w.Click(bar->tabs[static_cast<size_t>(index)]->Object());
}

// The hall of war's entry of its city menu, as a tap on the building offers it.
void FromTheHallOfWar(ScreenWalk&)
{
    auto city = std::dynamic_pointer_cast<CityMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(CityMediator::NAME));
    ASSERT_NE(city, nullptr);
    auto hall = CityProxy::Instance()->City.FindOneBuildingByType(static_cast<int32_t>(BuildingConstants::HALLOFWAR));
    ASSERT_NE(hall, nullptr) << "the world's hall of war";
    auto menu = city->BuildMenu(hall, nullptr);
    ASSERT_NE(menu, nullptr);
    const auto entry = std::find_if(menu->menuList.begin(), menu->menuList.end(), [](const auto& item) { return item.spriteName == "ico_declare_war"; });
    ASSERT_NE(entry, menu->menuList.end()) << "the hall of war offers the alliance battles";
    entry->action();
}

std::shared_ptr<AllianceWarNavigation> Battles() { return PageOf<AllianceWarNavigation>(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG); }

// The tab of the alliance battles, once its list has come.
void BattlesTab(ScreenWalk& w, int index)
{
    auto battles = Battles();
    ASSERT_NE(battles, nullptr);
    TapTab(w, battles->tabPage.Get(), index);
}

// The first row of the rally tab, tapped: its rally in the same window.
void TheRallyFromItsRow(ScreenWalk& w)
{
    BattlesTab(w, 0);
    auto battles = Battles();
    auto view = battles ? battles->warView.Get() : nullptr;
    ASSERT_NE(view, nullptr);
    std::shared_ptr<AllianceWarItem> row;
    ASSERT_TRUE(w.Until([&] {
        if (view->isRequesting)
            return false;
        for (const auto& item : view->listView.Get()->VisibleItems())
            if (auto r = std::dynamic_pointer_cast<AllianceWarItem>(item); r && r->record && !r->record->NoDetails())
                return (row = r) != nullptr;
        return false;
    })) << "the world's rally on the rally tab";
    w.Settle(ScreenWalk::Window(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG)->Object());
    w.Click(row->Object());
}

std::shared_ptr<Map> MapShown()
{
    auto game = MainGame::Instance();
    auto map = game ? game->map.Get() : nullptr;
    return map && map->Object()->ActiveInHierarchy() ? map : nullptr;
}

std::shared_ptr<MenuList> TileMenu()
{
    auto map = MapShown();
    auto ui = map ? map->mapUI.Get() : nullptr;
    auto menu = ui ? ui->circleMenu.Get() : nullptr;
    return menu && menu->Visible() ? menu : nullptr;
}

// A finger down and up where the map's camera shows the point.
void TapTheMap(ScreenWalk& w, const Map& map, engine::Vector3 world)
{
    const auto p = map.mapCamera.Get()->WorldToScreenPoint(world);
    const engine::Vector2 at { p.x, p.y };
    engine::Input::InjectMousePosition(at);
    engine::Input::InjectTouchBegin(0, at);
    w.Run(0.1f);
    engine::Input::InjectTouchEnd(0);
    w.Run(0.1f);
}

// On the map at the world's object at x, y, as a search leads there; its tile tapped and
// the entry of sprite of the menu it opens.
void FromTheTileMenu(ScreenWalk& w, int32_t x, int32_t y, std::string_view sprite)
{
    SceneProxy::Instance()->GoToMap(x, y, ZRGameVO::kid, false, nullptr);
    std::shared_ptr<HexCell> cell;
    ASSERT_TRUE(w.Until([&] {
        w.Run(0.05f);
        auto map = MapShown();
        auto layer = map ? map->hexLayer.Get() : nullptr;
        cell = layer ? layer->FindCell(x, y) : nullptr;
        return cell && cell->VO() && !cell->VO()->IsEmpty();
    }, MAP_STEPS)) << "the world's object at " << x << "," << y;
    w.Settle(nullptr);
    auto map = MapShown();
    TapTheMap(w, *map, cell->Object()->Position());
    // The first tap on a kind of object explains it instead of its menu; a second opens it.
    if (w.Until([] { return ScreenWalk::IsOpen(std::string(WindowID::FTE_MAP_ALERT_DIALOG)); }, 50)) {
        ScreenWalk::Window(WindowID::FTE_MAP_ALERT_DIALOG)->CloseWindow();
        w.Run(0.5f);
        TapTheMap(w, *map, cell->Object()->Position());
    }
    std::shared_ptr<MenuListItem> entry;
    ASSERT_TRUE(w.Until([&] {
        w.Run(0.05f);
        auto menu = TileMenu();
        return menu && (entry = menu->GetMenuItemByIcoName(sprite)) && entry->Object()->ActiveInHierarchy();
    }, MAP_STEPS)) << "the tile menu at " << x << "," << y << " with " << sprite;
    w.Click(entry->Object());
}

// The world's rally led by the player's ally, as a chat link or the HUD's march bar opens it.
void TheRallyAsALinkOpensIt(ScreenWalk& w)
{
    auto alliance = AllianceProxy::Instance();
    ASSERT_TRUE(w.Until([&] { return alliance->RallyListResponse() && alliance->RallyListResponse()->rally_attack; })) << "the world's rally list";
    std::shared_ptr<AllianceWarAttackItemVO> rally;
    for (const auto& entry : *alliance->RallyListResponse()->rally_attack)
        if (entry.d_objtype == 2 && !rally) {
            rally = std::make_shared<AllianceWarAttackItemVO>();
            rally->Seed(entry);
        }
    ASSERT_NE(rally, nullptr) << "the world's rally";
    ScreenWalk::OpenWith(WindowID::ALLIANCEWARRALLYVIEW_DIALOG, ContentID::ALLIANCEWARRALLYVIEW_CONTENT, std::any(rally));
}

std::shared_ptr<ThroneInfo> Throne() { return PageOf<ThroneInfo>(WindowID::THRONE_INFO_DIALOG); }

void ThroneTab(ScreenWalk& w, ThroneInfo::Tab tab)
{
    auto throne = Throne();
    ASSERT_NE(throne, nullptr);
    w.Click(throne->tabs[static_cast<size_t>(tab)].Get()->Object());
}

void TitleTab(ScreenWalk& w, int index)
{
    auto titles = PageOf<ThroneTitleInfo>(WindowID::THRONE_TITLE_INFO_DIALOG);
    ASSERT_NE(titles, nullptr);
    TapTab(w, titles->tabPage.Get(), index);
}

const std::string NAVIGATION(ContentID::ALLIANCE_WAR_NAVIGATION_CONTENT);
const std::string THRONE_INFO(ContentID::THRONE_INFO_CONTENT);
const std::string TITLE_INFO(ContentID::THRONE_TITLE_INFO_CONTENT);

const bool added = screens::Add(
    {
        Row(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG, FromTheHallOfWar,
            {
                { NAVIGATION, [](ScreenWalk& w) { BattlesTab(w, 1); } },
                { NAVIGATION, [](ScreenWalk& w) { BattlesTab(w, AllianceWarNavigation::HISTORY_INDEX); } },
                { std::string(ContentID::ALLIANCEWARRALLYVIEW_CONTENT), TheRallyFromItsRow },
            }),
        Row(WindowID::ALLIANCEWARRALLYVIEW_DIALOG, TheRallyAsALinkOpensIt),
        Row(WindowID::REINFORCE_CONFIRM, [](ScreenWalk& w) { FromTheTileMenu(w, ALLY_X, ALLY_Y, "ico_reinforce"); }),
        Row(WindowID::ALLIANCEWARRALLY_CONFIRM, [](ScreenWalk& w) { FromTheTileMenu(w, ENEMY_X, ENEMY_Y, "ico_declare_war"); }),
        // The world's map holds no throne to tap: the throne menu's entries open these with
        // no data (the title dialog with 0, its detail mode).
        Row(WindowID::THRONE_INFO_DIALOG, [](ScreenWalk&) { ScreenWalk::OpenWith(WindowID::THRONE_INFO_DIALOG, ContentID::THRONE_INFO_CONTENT); },
            {
                { THRONE_INFO, [](ScreenWalk& w) { ThroneTab(w, ThroneInfo::KINGS); } },
                { THRONE_INFO, [](ScreenWalk& w) { ThroneTab(w, ThroneInfo::HELP); } },
            }),
        Row(WindowID::THRONE_TITLE_INFO_DIALOG,
            [](ScreenWalk&) { ScreenWalk::OpenWith(WindowID::THRONE_TITLE_INFO_DIALOG, ContentID::THRONE_TITLE_INFO_CONTENT, std::any(int32_t { 0 })); },
            { { TITLE_INFO, [](ScreenWalk& w) { TitleTab(w, 1); } } }),
        // The king's city menu on another player's city: the grant of a title, then of a chest.
        Row(WindowID::THRONE_TITLE_INFO_DIALOG, [](ScreenWalk&) { MapMediator::GrantPlayerTitleHandler(LORD, 0); },
            { { TITLE_INFO, [](ScreenWalk& w) { TitleTab(w, 1); } } }),
        Row(WindowID::THRONE_SELECT_FLAG_DIAlOG, [](ScreenWalk&) { ScreenWalk::OpenWith(WindowID::THRONE_SELECT_FLAG_DIAlOG, ContentID::THRONE_SELECT_FLAG); }),
    },
    {},
    {
        { WindowID::THRONE_KING_CHEST_DIALOG, "no caller opens it, and its page has no template" },
        { WindowID::THRONE_KING_PRIZE_DIALOG, "no caller opens it, and its page has no template" },
    });

}
