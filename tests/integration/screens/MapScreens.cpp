// The map's dialogs: the search and the bookmarks, the locations board, and what the tile
// menu of a cell of the world leads to (troop selection, scouting, monsters, camps, the
// merchant, fog towers and exploring).
#include "tests/integration/screens/ScreenWalk.h"
#include "core/map/CoordUtils.h"
#include "core/records/ZRGameVO.h"
#include "game/hud/InMapUI.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListItem.h"
#include "game/hud/MenuListItemVO.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/HexCell.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/march/BookMarkNavigation.h"
#include "game/march/MapMarket.h"
#include "game/march/MapMarketListItem.h"
#include "game/march/MapMarketNavigation.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/march/MapTowerItem.h"
#include "game/march/MapTowerNavigation.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <string>
#include <string_view>

namespace {

// On the map, as the HUD's switch leads there from the city.
void OnTheMap(ScreenWalk& w)
{
    if (ScreenWalk::MapShown())
        return;
    w.ToTheMap();
    w.Run(3); // the clouds part and the camera settles
}

std::shared_ptr<MenuList> TileMenu()
{
    auto map = ScreenWalk::MapShown();
    auto ui = map ? map->mapUI.Get() : nullptr;
    return ui ? ui->circleMenu.Get() : nullptr;
}

bool MenuOpenAt(int32_t x, int32_t y)
{
    auto menu = TileMenu();
    return menu && menu->Visible() && menu->ItemVO() && !menu->ItemVO()->titles.empty() && menu->ItemVO()->titles[0] == CoordUtils::FormatCoord2D(x, y);
}

bool Explaining()
{
    return ScreenWalk::IsOpen(std::string(WindowID::FTE_MAP_ALERT_DIALOG)) || ScreenWalk::IsOpen(std::string(WindowID::FTE_MONSTER_RES_DIALOG));
}

// The cell's tile menu as a player opens it: the map taken to the cell as the search's
// go-to takes it, which opens the cell's menu there. The first cell of a kind explains
// its kind instead; a tap on the cell then opens its menu.
void MenuOn(ScreenWalk& w, int32_t x, int32_t y)
{
    OnTheMap(w);
    SceneProxy::Instance()->GoToMap(x, y, ZRGameVO::kid, true, nullptr);
    ASSERT_TRUE(w.Until([&] { return MenuOpenAt(x, y) || Explaining(); })) << "the tile menu at " << x << "," << y;
    if (!Explaining())
        return;
    w.Run(0.5f);
    w.CloseAll();
    auto map = ScreenWalk::MapShown();
    auto cell = map ? map->hexLayer.Get()->FindCell(x, y) : nullptr;
    ASSERT_NE(cell, nullptr) << x << "," << y << " is not drawn";
    w.TapWorld(*map->mapCamera.Get(), cell->Object()->Position());
    ASSERT_TRUE(w.Until([&] { return MenuOpenAt(x, y); })) << "the tile menu at " << x << "," << y << " after its explanation";
}

// Taps the entry with the icon in the tile menu of the cell.
void TapEntry(ScreenWalk& w, int32_t x, int32_t y, std::string_view icon)
{
    MenuOn(w, x, y);
    auto menu = TileMenu();
    // The menu's opening and what it asked for (a cell's details come with the answer).
    w.Settle(menu ? menu->Object() : nullptr);
    auto entry = menu ? menu->GetMenuItemByIcoName(icon) : nullptr;
    ASSERT_NE(entry, nullptr) << "no " << icon << " in the tile menu at " << x << "," << y;
    // The entries come out one after another as the menu opens.
    for (int step = 0; step < 40 && !entry->Object()->ActiveInHierarchy(); ++step)
        w.Run(0.05f);
    w.Click(entry->Object());
}

// The window shows its page once a tap has led there.
void Showing(ScreenWalk& w, std::string_view window, std::string_view content)
{
    EXPECT_TRUE(w.Until([&] {
        auto shown = ScreenWalk::Window(window);
        return shown && shown->CurrentContentId() == content;
    })) << window << " shows " << content;
}

// Back on the board of the locations, then the board's button that calls method.
void FromTheBoard(ScreenWalk& w, std::string_view method)
{
    w.TapIn(WindowID::GPS_BOARD_VIEW_DIALOG, "OnBack");
    Showing(w, WindowID::GPS_BOARD_VIEW_DIALOG, ContentID::GPS_BOARD_VIEW);
    w.Settle(ScreenWalk::Window(WindowID::GPS_BOARD_VIEW_DIALOG)->Object());
    w.TapIn(WindowID::GPS_BOARD_VIEW_DIALOG, method);
}

// Taps the tab of a tab panel.
void TapTab(ScreenWalk& w, const std::shared_ptr<TabPanel>& panel, size_t index)
{
    auto bar = panel ? panel->tab.Get() : nullptr;
    ASSERT_TRUE(bar && index < bar->tabs.size()) << "no tab " << index;
    w.Click(bar->tabs[index]->Object());
}

template <typename Navigation>
void TapTabOf(ScreenWalk& w, std::string_view window, size_t index)
{
    auto shown = ScreenWalk::Window(window);
    auto nav = shown ? std::dynamic_pointer_cast<Navigation>(shown->getCurrentContent()) : nullptr;
    ASSERT_NE(nav, nullptr) << window;
    TapTab(w, nav->tabPage.Get(), index);
}

// Taps the button of the first shown row of T below the window's page whose click calls
// method.
template <typename T>
void TapRow(ScreenWalk& w, std::string_view window, std::string_view method)
{
    auto shown = ScreenWalk::Window(window);
    ASSERT_NE(shown, nullptr) << window << " is not open";
    for (const auto& row : shown->Object()->GetComponentsInChildren<T>())
        for (const auto& button : row->Object()->template GetComponentsInChildren<engine::UIButton>())
            for (const auto& d : button->OnClick)
                if (d.MethodName() == method && button->Object()->ActiveInHierarchy()) {
                    w.Click(button->Object());
                    return;
                }
    FAIL() << "no row in " << window << " calls " << method;
}

// The cell as the map holds it.
std::shared_ptr<ZRClient::MapCellVO> CellAt(int32_t x, int32_t y)
{
    ZRClient::MapCellVO at;
    at.Seed(x, y, ZRGameVO::kid);
    auto map = MapProxy::Instance();
    return map ? map->MapVO()->GetCell(at.worldx(), at.worldy()) : nullptr;
}

screens::Page BookmarkTab(std::string_view window, size_t index)
{
    return { std::string(ContentID::BOOKMARK_NAVIGATION), [window, index](ScreenWalk& w) { TapTabOf<BookMarkNavigation>(w, window, index); } };
}

void OpenSearch(ScreenWalk& w)
{
    OnTheMap(w);
    w.TapHud("OnSearch");
}

const bool added = screens::Add(
    {
        // The tile menus first: a tap on a dialog over the map reaches the map too, and once
        // each kind of cell has been explained, such a tap opens no explanation over a dialog.
        { "map", WindowID::SELECT_TROOPS, [](ScreenWalk& w) { TapEntry(w, 102, 205, "ico_occpy"); } },
        { "map", WindowID::ATTACKMONSTERVIEW_DIALOG, [](ScreenWalk& w) { TapEntry(w, 97, 193, "ico_attack"); } },
        { "map", WindowID::MAP_BARBARIAN_CAMP_DIALOG, [](ScreenWalk& w) { TapEntry(w, 103, 193, "ico_attack"); } },
        { "map", WindowID::ADD_BOOK_MARK_DIALOG, [](ScreenWalk& w) { TapEntry(w, 102, 205, "ico_bookmark"); } },
        { "map", WindowID::MAP_RESIZE_INFO, [](ScreenWalk& w) { TapEntry(w, 103, 203, "ico_troop_info"); } },
        { "map", WindowID::MAP_MARKET_DIALOG, [](ScreenWalk& w) { TapEntry(w, 92, 190, "ico_request_gift"); },
            {
                // The merchant's second tab of goods.
                { std::string(ContentID::MAP_MARKET_CONTENT),
                    [](ScreenWalk& w) {
                        auto shown = ScreenWalk::Window(WindowID::MAP_MARKET_DIALOG);
                        auto market = shown ? std::dynamic_pointer_cast<MapMarket>(shown->getCurrentContent()) : nullptr;
                        auto goods = market ? market->marketNavigation.Get() : nullptr;
                        ASSERT_NE(goods, nullptr) << "the merchant's goods";
                        TapTab(w, goods->tabPage.Get(), 1);
                    } },
            } },
        { "map", WindowID::MAP_MARKET_DETAILS_DIALOG,
            [](ScreenWalk& w) {
                TapEntry(w, 92, 190, "ico_request_gift");
                ASSERT_TRUE(w.Until([] { return ScreenWalk::Window(WindowID::MAP_MARKET_DIALOG) && ScreenWalk::Window(WindowID::MAP_MARKET_DIALOG)->getCurrentContent(); }));
                w.Settle(ScreenWalk::Window(WindowID::MAP_MARKET_DIALOG)->Object());
                // A good paid in items: its exchange shows what it takes.
                auto shown = ScreenWalk::Window(WindowID::MAP_MARKET_DIALOG);
                for (const auto& good : shown->Object()->GetComponentsInChildren<MapMarketListItem>())
                    if (good->vo && good->vo->coinType() == MapMerchantItemVO::CoinType::ITEM && good->btnExchange.Get()) {
                        w.Click(good->btnExchange.Get()->Object());
                        return;
                    }
                FAIL() << "no good paid in items at the merchant";
            } },
        { "map", WindowID::MAP_MERCHANT_STATION_INCOME_DIALOG, [](ScreenWalk& w) { TapEntry(w, 96, 184, "ico_request_gift"); } },
        { "map", WindowID::SCOUT_VIEW_DIALOG, [](ScreenWalk& w) { TapEntry(w, 113, 211, "ico_scout"); } },
        { "map", WindowID::MAP_GAHTER_INFO, [](ScreenWalk& w) { TapEntry(w, 99, 207, "ico_tile_details"); } },
        // A throne tower's information.
        { "map", WindowID::MAP_RESOURCE_INFO, [](ScreenWalk& w) { TapEntry(w, 398, 400, "ico_tile_details"); } },
        { "map", WindowID::BUILD_FOG_TOWER_DIALOG, [](ScreenWalk& w) { TapEntry(w, 101, 202, "ico_maptower"); } },
        { "map", WindowID::MAPTOWER_NAVIGATION_DIALOG,
            [](ScreenWalk& w) {
                TapEntry(w, 101, 202, "ico_maptower");
                ASSERT_TRUE(w.Until([] { return ScreenWalk::Window(WindowID::BUILD_FOG_TOWER_DIALOG) && ScreenWalk::Window(WindowID::BUILD_FOG_TOWER_DIALOG)->getCurrentContent(); }));
                w.Settle(ScreenWalk::Window(WindowID::BUILD_FOG_TOWER_DIALOG)->Object());
                w.TapIn(WindowID::BUILD_FOG_TOWER_DIALOG, "OnTowerList");
            },
            {
                // The tower list is shown inside the navigation, a tab each.
                { std::string(ContentID::MAPTOWER_NAVIGATION), [](ScreenWalk& w) { TapTabOf<MapTowerNavigation>(w, WindowID::MAPTOWER_NAVIGATION_DIALOG, 1); } },
                { std::string(ContentID::MAPTOWER_NAVIGATION), [](ScreenWalk& w) { TapTabOf<MapTowerNavigation>(w, WindowID::MAPTOWER_NAVIGATION_DIALOG, 0); } },
                // What a tower's view point sees.
                { std::string(ContentID::GPS_FIND_LIST), [](ScreenWalk& w) { TapRow<MapTowerItem>(w, WindowID::MAPTOWER_NAVIGATION_DIALOG, "onClickDetail"); } },
            } },
        { "map", WindowID::GPS_FIND_LIST_DIALOG, [](ScreenWalk& w) { TapEntry(w, 106, 191, "ico_scan_maptower"); } },
        // The world's player counts as away in its own kingdom (its city's target kingdom is
        // its own), which puts every cell of it in view: no cell offers the explore entry, so
        // the dialog opens with a cell of the map as that entry passes it.
        { "map", WindowID::EXPLORE_VIEW_DIALOG,
            [](ScreenWalk& w) {
                OnTheMap(w);
                auto cell = CellAt(101, 202);
                ASSERT_NE(cell, nullptr);
                ScreenWalk::OpenWith(WindowID::EXPLORE_VIEW_DIALOG, ContentID::EXPLORE_VIEW, std::any(cell), WindowStyle::POP_SMALL_WINDOW);
            } },
        { "map", WindowID::SEARCH_MAP_DIALOG, OpenSearch },
        { "map", WindowID::BOOKMARK_DIALOG,
            [](ScreenWalk& w) {
                OpenSearch(w);
                ASSERT_TRUE(w.Until([] { return ScreenWalk::Window(WindowID::SEARCH_MAP_DIALOG) && ScreenWalk::Window(WindowID::SEARCH_MAP_DIALOG)->getCurrentContent(); }));
                w.Settle(ScreenWalk::Window(WindowID::SEARCH_MAP_DIALOG)->Object());
                w.TapIn(WindowID::SEARCH_MAP_DIALOG, "OnBookMark");
            },
            { BookmarkTab(WindowID::BOOKMARK_DIALOG, 1), BookmarkTab(WindowID::BOOKMARK_DIALOG, 2), BookmarkTab(WindowID::BOOKMARK_DIALOG, 3) } },
        { "map", WindowID::GPS_BOARD_VIEW_DIALOG,
            [](ScreenWalk& w) {
                OnTheMap(w);
                w.TapHud("OnGPS");
            },
            {
                { std::string(ContentID::BOOKMARK_NAVIGATION), [](ScreenWalk& w) { w.TapIn(WindowID::GPS_BOARD_VIEW_DIALOG, "OnBookmark"); } },
                BookmarkTab(WindowID::GPS_BOARD_VIEW_DIALOG, 3),
                // The outposts: the tower list is shown inside the navigation, a tab each.
                { std::string(ContentID::MAPTOWER_NAVIGATION), [](ScreenWalk& w) { FromTheBoard(w, "OnOutposts"); } },
                { std::string(ContentID::MAPTOWER_NAVIGATION),
                    [](ScreenWalk& w) { TapTabOf<MapTowerNavigation>(w, WindowID::GPS_BOARD_VIEW_DIALOG, 1); } },
                { std::string(ContentID::GPS_FIND_LIST), [](ScreenWalk& w) { FromTheBoard(w, "OnMonsters"); } },
                { std::string(ContentID::GPS_FIND_LIST), [](ScreenWalk& w) { FromTheBoard(w, "OnResources"); } },
                { std::string(ContentID::GPS_FIND_LIST), [](ScreenWalk& w) { FromTheBoard(w, "OnCampsites"); } },
            } },
    },
    {},
    {
        { WindowID::MAP_DIALOG, "no caller in the client opens it, and its content has no template" },
        { WindowID::BUILD_FOG_TOWER_LIST_DIALOG,
            "no caller in the client opens it, and its content has no template: the fog tower dialog's list button opens the tower navigation" },
    });

}
