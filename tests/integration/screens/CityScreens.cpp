// The city's dialogs: the building dialogs, training, the walls' traps and defence, the
// hospital, the drill grounds' overview, the watchtower, the market and the windmill's
// income. Most open from a building's radial menu: the building tapped where the city's
// camera shows it, then the menu's entry where it is drawn.
#include "tests/integration/screens/ScreenWalk.h"
#include "tests/integration/CityTaps.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/City.h"
#include "game/city/MerchantBuilding.h"
#include "game/city/WindmillBuilding.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

// The world's city (13003): the slots of the buildings the rows open.
constexpr int32_t WALLS = 1, WATCHTOWER = 2, DRILLGROUNDS = 3, RANGE = 5, HOSPITAL = 11, CASTLE = 0;
// An empty field slot: area 3 holds four fields in its five slots.
constexpr int32_t GROUND = 114;

bool IsOpen(std::string_view window)
{
    auto manager = ZRFrameManager::Instance();
    auto frame = manager ? manager->ZRFrame() : nullptr;
    return frame && std::find(frame->windowList.begin(), frame->windowList.end(), window) != frame->windowList.end();
}

// The window opened by the last tap, once the city's camera has glided over what was
// tapped (on the client's clock); past the speech of a feature's tutorial, which starts
// while the city is idle and speaks over every dialog.
void Opened(ScreenWalk& w, std::string_view window)
{
    for (int step = 0; step < 50 && !IsOpen(window); ++step)
        w.Run(0.1f);
    citytaps::PastTheSpeech(w);
}

// The building of the slot tapped, then its menu's entry with the icon, which opens the
// window.
void FromMenu(ScreenWalk& w, int32_t slotId, std::string_view icon, std::string_view window)
{
    citytaps::FromMenu(w, slotId, icon);
    Opened(w, window);
}

// The n-th tab (from 0) of the first tab bar shown in the window, tapped where it is drawn.
void TapTab(ScreenWalk& w, std::string_view window, size_t n)
{
    auto manager = ZRFrameManager::Instance();
    auto frame = manager ? manager->ZRFrame() : nullptr;
    auto shown = frame ? frame->GetWindow(std::string(window)) : nullptr;
    ASSERT_NE(shown, nullptr) << window << " is not open";
    const auto bars = shown->Object()->GetComponentsInChildren<TabNavigation>();
    ASSERT_FALSE(bars.empty()) << window << " shows no tab bar";
    ASSERT_LT(n, bars.front()->tabs.size()) << window << " has no tab " << n;
    w.Click(bars.front()->tabs[n]->Object());
}

// One of the city's special buildings, tapped where the camera shows it.
template <typename Building>
void TapSpecial(ScreenWalk& w, engine::Weak<Building> City::*building)
{
    auto city = citytaps::TheCity();
    auto shown = city ? (city.get()->*building).Get() : nullptr;
    ASSERT_NE(shown, nullptr) << "the city has no such building";
    citytaps::TapCity(w, *shown->Object());
}

const bool added = screens::Add(
    {
        { "city", WindowID::CREATE_BUILDING, [](ScreenWalk& w) {
                citytaps::TapSlot(w, GROUND);
                Opened(w, WindowID::CREATE_BUILDING);
            },
            { { std::string(ContentID::BUILDING_DETAIL), [](ScreenWalk& w) {
                   // The quest hint the idle lord is given may have led from the list to the
                   // recommended building's details already, past its speech.
                   if (auto window = w.Window(WindowID::CREATE_BUILDING); !window || window->CurrentContentId() != ContentID::BUILDING_DETAIL)
                       w.TapIn(WindowID::CREATE_BUILDING, "OnBuild");
               } } } },
        { "city", WindowID::UPGRADE_BUILDING, [](ScreenWalk& w) { FromMenu(w, CASTLE, "ico_upgrade", WindowID::UPGRADE_BUILDING); } },
        { "city", WindowID::BUILDING_INFO, [](ScreenWalk& w) { FromMenu(w, CASTLE, "ico_building_info", WindowID::BUILDING_INFO); },
            { { std::string(ContentID::BUILDING_INFO_DETAILS), [](ScreenWalk& w) { w.TapIn(WindowID::BUILDING_INFO, "OnInfo"); } } } },
        { "city", WindowID::TRAIN_TROOPS, [](ScreenWalk& w) { FromMenu(w, RANGE, "ico_train", WindowID::TRAIN_TROOPS); },
            { { std::string(ContentID::TROOP_INFO), [](ScreenWalk& w) { w.TapIn(WindowID::TRAIN_TROOPS, "OnInfo"); } } } },
        { "city", WindowID::TRAP_DIALOG, [](ScreenWalk& w) { FromMenu(w, WALLS, "ico_trap_collect", WindowID::TRAP_DIALOG); },
            { { std::string(ContentID::TRAP_INFO_CONTENT), [](ScreenWalk& w) { w.TapIn(WindowID::TRAP_DIALOG, "onClickTrap"); } } } },
        { "city", WindowID::WALL_DEFENSE_DIALOG, [](ScreenWalk& w) { FromMenu(w, WALLS, "ico_defense", WindowID::WALL_DEFENSE_DIALOG); } },
        { "city", WindowID::HOSPITALLISTVIEW_DIALOG, [](ScreenWalk& w) { FromMenu(w, HOSPITAL, "ico_hospital", WindowID::HOSPITALLISTVIEW_DIALOG); } },
        { "city", WindowID::CITY_TROOP_NAVIGATION_DIALOG, [](ScreenWalk& w) { FromMenu(w, DRILLGROUNDS, "ico_troop_info", WindowID::CITY_TROOP_NAVIGATION_DIALOG); },
            { { std::string(ContentID::CITY_TROOP_NAVIGATION), [](ScreenWalk& w) { TapTab(w, WindowID::CITY_TROOP_NAVIGATION_DIALOG, 1); } } } },
        { "city", WindowID::WATER_TOWER_DIALOG,
            [](ScreenWalk& w) {
                // The marches coming at the city, which the client asks for at the start of a
                // player past the first-time tutorial: the walk's player ends it after that.
                NetProxy::Instance()->OnGetWaterTowerMarchInfo();
                w.Settle(nullptr);
                FromMenu(w, WATCHTOWER, "ico_watchtower", WindowID::WATER_TOWER_DIALOG);
            },
            { { std::string(ContentID::WATCH_TOWER_DETAILS), [](ScreenWalk& w) { w.TapIn(WindowID::WATER_TOWER_DIALOG, "OnClickItem"); } } } },
        { "city", WindowID::CITY_MARKET_DIALOG, [](ScreenWalk& w) {
                TapSpecial(w, &City::merchantBuilding);
                Opened(w, WindowID::CITY_MARKET_DIALOG);
            },
            { { std::string(ContentID::CITY_MARKET_CONTENT), [](ScreenWalk& w) { TapTab(w, WindowID::CITY_MARKET_DIALOG, 1); } } } },
        { "city", WindowID::CITYRSS_NAVIGATION_DIALOG, [](ScreenWalk& w) {
                TapSpecial(w, &City::windmillBuilding);
                Opened(w, WindowID::CITYRSS_NAVIGATION_DIALOG);
            },
            { { std::string(ContentID::CITYRSS_NAVIGATION), [](ScreenWalk& w) { TapTab(w, WindowID::CITYRSS_NAVIGATION_DIALOG, 1); } },
                { std::string(ContentID::CITYRSS_NAVIGATION), [](ScreenWalk& w) { TapTab(w, WindowID::CITYRSS_NAVIGATION_DIALOG, 2); } },
                { std::string(ContentID::CITYRSS_NAVIGATION), [](ScreenWalk& w) { TapTab(w, WindowID::CITYRSS_NAVIGATION_DIALOG, 3); } } } },
        // The castle's fire flag opens it, and only while the castle burns; the world's
        // castle stands whole, so it is opened as the flag opens it.
        { "city", WindowID::DURABILITYVIEW_DIALOG,
            [](ScreenWalk& w) {
                ScreenWalk::OpenWith(WindowID::DURABILITYVIEW_DIALOG, ContentID::DURABILITYVIEW_CONTENT, {}, WindowStyle::POP_WINDOW);
                Opened(w, WindowID::DURABILITYVIEW_DIALOG);
            } },
    },
    {},
    {
        { WindowID::BUILDING_INFO_DETAILS, "no caller opens it: the level table is a page of the building information and of the research dialogs" },
        { WindowID::CITY_TROOP_INFO_VIEW_DIALOG, "no caller opens it: its page is the troop tab of the drill grounds' overview" },
        { WindowID::CITY_TRAP_INFO_VIEW_DIALOG, "no caller opens it: its page is the trap tab of the drill grounds' overview" },
        { WindowID::CITYRSS_INFO_DIALOG, "no caller opens it: its page is each resource's tab of the windmill's income" },
        { WindowID::DISMISSTROOP_DIALOG, "no caller opens it: its page shows in the quick window from the overview's dismiss button" },
    });

}
