#pragma once
// How the walk of the events and the purchases opens its windows: a HUD button, a special
// building of the city, an entry of the big ship's radial menu.
#include "tests/integration/screens/ScreenWalk.h"
#include "game/city/BigShip.h"
#include "game/city/City.h"
#include "game/city/InCityUI.h"
#include "game/city/SpecialBuilding.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListItem.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include <string>
#include <string_view>

namespace screens {

inline std::shared_ptr<ZRWindow> WindowOf(std::string_view window)
{
    auto manager = ZRFrameManager::Instance();
    auto frame = manager ? manager->ZRFrame() : nullptr;
    return frame ? frame->GetWindow(std::string(window)) : nullptr;
}

inline bool Shows(std::string_view window)
{
    auto shown = WindowOf(window);
    return shown && shown->getCurrentContent();
}

inline std::shared_ptr<City> CityShown()
{
    auto game = MainGame::Instance();
    return game ? game->city.Get() : nullptr;
}

// The small tutorials start while the city idles between windows (the runes, the VIP...)
// and speak over the HUD: the walk looks at windows, so a running one ends as a finished one.
inline void EndIdleTutorial(ScreenWalk& w)
{
    auto tutorial = TutorialProxy::Instance();
    if (!tutorial || !tutorial->CurrentTask())
        return;
    tutorial->StopCurrentTask();
    if (auto view = TutorialView::instance.Get())
        view->Clear();
    w.Run(0.5f);
}

// The HUD's button whose tap calls method, tapped where it is drawn.
inline void TapHud(ScreenWalk& w, std::string_view method)
{
    EndIdleTutorial(w);
    w.TapHud(method);
}

// A tap on a building of the city does this: its highlight and the camera's move, then
// its dialog.
inline void TapBuilding(ScreenWalk& w, SpecialBuilding* building, std::string_view window)
{
    ASSERT_NE(building, nullptr) << "the city has no building for " << window;
    EndIdleTutorial(w);
    building->AddHitEffect(false);
    for (int step = 0; step < 50 && !Shows(window); ++step)
        w.Run(0.1f);
}

// The big ship tapped, then its radial menu's entry of the icon: the entry's own tap
// handler, as the city lays the menu out around the ship at the screen's lower edge, where
// the entries fall off the screen (the city's layout, not the windows').
inline void ShipEntry(ScreenWalk& w, std::string_view icon)
{
    auto city = CityShown();
    auto ship = city ? city->bigShip.Get() : nullptr;
    ASSERT_NE(ship, nullptr) << "the city has no big ship";
    EndIdleTutorial(w);
    ship->AddHitEffect(true);
    auto ui = city->cityUI.Get();
    auto menuObject = ui ? ui->circleMenu.Get() : nullptr;
    auto menu = menuObject ? menuObject->GetComponent<MenuList>() : nullptr;
    ASSERT_NE(menu, nullptr) << "the city has no radial menu";
    for (int step = 0; step < 50 && !(menu->Visible() && menu->GetMenuItemByIcoName(icon)); ++step)
        w.Run(0.1f);
    auto entry = menu->GetMenuItemByIcoName(icon);
    ASSERT_NE(entry, nullptr) << "the ship's menu has no " << icon;
    w.Run(0.5f); // the menu's opening tween
    entry->OnClick();
}

}
