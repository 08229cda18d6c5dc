#pragma once
// What the rows share: the tutorials kept from the taps, the city's
// buildings tapped where they stand, and shown controls found by what they hold.
#include "tests/integration/screens/ScreenWalk.h"
#include "engine/input/Input.h"
#include "game/city/BaseBuilding.h"
#include "game/city/City.h"
#include "game/city/TouchCamera.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListItem.h"
#include "game/quest/QuestTutorialMonitorMediator.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include <functional>
#include <string>
#include <string_view>

namespace citywalk {

// The small tutorials and the quest tutorial start by themselves once the city has stood a
// while with no window open, and their speech then takes the next tap: the walk keeps
// them away, as it ends the first-time tutorial.
inline void KeepTutorialsAway(ScreenWalk& w)
{
    auto& facade = ZR::MVC::Facade::Instance();
    const bool running = TutorialProxy::Instance() && TutorialProxy::Instance()->CurrentTask();
    for (auto name : { SmallFTEMonitorMediator::NAME, QuestTutorialMonitorMediator::NAME })
        if (facade.HasMediator(name))
            facade.RemoveMediator(name);
    if (!running)
        return;
    TutorialProxy::Instance()->StopCurrentTask();
    if (auto view = TutorialView::instance.Get())
        view->Clear();
    w.Run(1);
}

// A finger drawn across the screen, a frame a step.
inline void Drag(ScreenWalk& w, engine::Vector2 from, engine::Vector2 to)
{
    constexpr int STEPS = 10;
    engine::Input::InjectMousePosition(from);
    engine::Input::InjectTouchBegin(0, from);
    w.Run(0.1f);
    for (int i = 1; i <= STEPS; ++i) {
        const float k = static_cast<float>(i) / STEPS;
        const engine::Vector2 at { from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k };
        engine::Input::InjectMousePosition(at);
        engine::Input::InjectTouchMove(0, at);
        w.Run(0.02f);
    }
    engine::Input::InjectTouchEnd(0);
    w.Run(1);
}

// The city's picture of a building tapped where it stands, the city dragged first while it
// stands off the screen.
inline void TapInTheCity(ScreenWalk& w, engine::SceneObject* picture)
{
    auto camera = TouchCamera::cachedCamera.Get();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(picture, nullptr) << "the building is not in the city";
    const auto x = [&] { return camera->WorldToScreenPoint(picture->Position()).x; };
    for (int i = 0; i < 6 && x() > 1100; ++i)
        Drag(w, { 900, 360 }, { 400, 360 });
    for (int i = 0; i < 6 && x() < 180; ++i)
        Drag(w, { 400, 360 }, { 900, 360 });
    w.TapWorld(*camera, picture->Position());
    // The camera moves to the building, and what it opens comes, on the client's clock.
    w.Run(1);
}

// The building tapped, then the entry of its menu with the icon.
inline void FromTheCity(ScreenWalk& w, engine::SceneObject* picture, std::string_view icon)
{
    TapInTheCity(w, picture);
    auto game = MainGame::Instance();
    auto menu = game ? game->currentMenuList.Get() : nullptr;
    ASSERT_TRUE(menu && menu->Visible()) << "the building's menu did not open";
    w.Settle(menu->Object());
    auto entry = menu->GetMenuItemByIcoName(std::string(icon));
    ASSERT_NE(entry, nullptr) << "no " << icon << " in the building's menu";
    w.Click(entry->Object());
}

inline std::shared_ptr<City> TheCity()
{
    auto game = MainGame::Instance();
    return game ? game->city.Get() : nullptr;
}

// The first shown T below the window that passes the test, once there is one; null when
// none comes.
template <typename T>
std::shared_ptr<T> Shown(ScreenWalk& w, std::string_view window, const std::function<bool(const T&)>& test = {})
{
    std::shared_ptr<T> found;
    w.Until([&] {
        auto shown = ScreenWalk::Window(window);
        if (!shown || !shown->Object())
            return false;
        for (const auto& c : shown->Object()->GetComponentsInChildren<T>())
            if (!test || test(*c))
                return (found = c) != nullptr;
        return false;
    });
    return found;
}

// The window shows the page, its opening ended and what it asked for answered.
inline void Showing(ScreenWalk& w, std::string_view window, std::string_view content)
{
    ASSERT_TRUE(w.Until([&] {
        auto shown = ScreenWalk::Window(window);
        return shown && shown->CurrentContentId() == content && shown->getCurrentContent();
    })) << window << " does not show " << content;
    w.Settle(ScreenWalk::Window(window)->Object());
}

// The window's back button, tapped where it is drawn, until it shows the page.
inline void BackTo(ScreenWalk& w, std::string_view window, std::string_view content)
{
    for (int i = 0; i < 4 && ScreenWalk::Window(window) && ScreenWalk::Window(window)->CurrentContentId() != content; ++i) {
        w.TapIn(window, "OnBack");
        w.Run(0.5f);
    }
    Showing(w, window, content);
}

}
