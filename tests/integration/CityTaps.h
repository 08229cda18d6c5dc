#pragma once
// A player's taps on the city: a building tapped where the city's camera shows it clear of
// the HUD (its pick reaching it), its radial menu's entry where it is drawn. The camera is
// brought over what is tapped first, as a player drags the city there (it stops at the
// city's edges). Driver is the journey or the walk: it offers Run, Click and TapWidget.
#include "tests/integration/Reach.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "game/city/BaseBuilding.h"
#include "game/city/City.h"
#include "game/city/Slot.h"
#include "game/city/TouchCamera.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListItem.h"
#include "game/mainscene/MainGame.h"
#include "game/quest/TutorialSpeechBoxQuickWindow.h"
#include "ui/popup/QuickWindow.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace citytaps {

inline std::shared_ptr<City> TheCity()
{
    auto game = MainGame::Instance();
    return game ? game->city.Get() : nullptr;
}

// A speaking tutorial's box takes every tap: a player taps through it first.
template <typename Driver>
void PastTheSpeech(Driver& d)
{
    for (int taps = 0; taps < 10; ++taps) {
        auto quick = QuickWindow::instance.Get();
        auto box = quick ? quick->Object()->template GetComponentInChildren<TutorialSpeechBoxQuickWindow>(false) : nullptr;
        auto button = box ? box->Button.Get() : nullptr;
        if (!button || !button->Object()->ActiveInHierarchy())
            return;
        d.TapWidget(*button->Object());
    }
}

// The city's camera glided over the point and at rest, its glides run on the client's clock.
template <typename Driver>
void OverCity(Driver& d, engine::Vector3 at)
{
    auto city = TheCity();
    auto camera = TouchCamera::cachedCamera.Get();
    ASSERT_TRUE(city && camera);
    const auto atRest = [&] {
        for (int step = 0; step < 50; ++step) {
            const auto before = camera->Object()->Position();
            d.Run(0.1f);
            const auto after = camera->Object()->Position();
            if (std::fabs(after.x - before.x) < 1e-3f && std::fabs(after.z - before.z) < 1e-3f)
                return;
        }
    };
    atRest();
    city->MoveCameraToPos(at, 0.3f, nullptr);
    atRest();
}

// Where the camera shows a point of the collider clear of the HUD and a pick there reaches
// the collider's object: the nearest such point to its middle, on a grid over it.
inline std::optional<engine::Vector2> Spot(const engine::Camera& camera, const engine::Collider& collider)
{
    const auto bounds = collider.WorldBounds();
    std::optional<engine::Vector2> best;
    float bestDistance = 0;
    constexpr int STEPS = 8;
    for (int i = 0; i <= STEPS; ++i)
        for (int j = 0; j <= STEPS; ++j) {
            const engine::Vector3 at { bounds.Min().x + bounds.Size().x * static_cast<float>(i) / STEPS, bounds.Max().y,
                bounds.Min().z + bounds.Size().z * static_cast<float>(j) / STEPS };
            const auto p = camera.WorldToScreenPoint(at);
            const engine::Vector2 screen { p.x, p.y };
            engine::RaycastHit ui, pick;
            if (!camera.PixelRect().Contains(screen) || engine::UICamera::Raycast(screen, ui))
                continue;
            if (!engine::Physics::Raycast(camera.ScreenPointToRay({ screen.x, screen.y, 0 }), pick) || !pick.Object()
                || (pick.Object() != collider.Object() && !pick.Object()->IsChildOf(*collider.Object())))
                continue;
            const float distance = std::hypot(at.x - bounds.center.x, at.z - bounds.center.z);
            if (!best || distance < bestDistance) {
                best = screen;
                bestDistance = distance;
            }
        }
    return best;
}

// A tap on a thing of the city (a building, a plot) where the camera shows it.
template <typename Driver>
void TapCity(Driver& d, const engine::SceneObject& thing)
{
    auto camera = TouchCamera::cachedCamera.Get();
    auto collider = reach::ColliderOf(thing);
    ASSERT_TRUE(camera && collider) << thing.Path() << " takes no tap";
    PastTheSpeech(d);
    OverCity(d, collider->WorldBounds().center);
    PastTheSpeech(d);
    const auto at = Spot(*camera, *collider);
    ASSERT_TRUE(at) << "the city's camera shows no part of " << thing.Path() << " clear of the HUD";
    engine::Input::InjectMousePosition(*at);
    engine::Input::InjectTouchBegin(0, *at);
    d.Run(0.1f);
    engine::Input::InjectTouchEnd(0);
    d.Run(0.1f);
}

// A tap on the building of the slot, or on the slot's plot when it holds none.
template <typename Driver>
void TapSlot(Driver& d, int32_t slotId)
{
    auto city = TheCity();
    auto slot = city ? city->FindSlot(slotId) : nullptr;
    ASSERT_NE(slot, nullptr) << "no slot " << slotId;
    auto building = slot->Building();
    TapCity(d, building ? *building->Object() : *slot->Object());
}

// The building of the slot tapped, then its radial menu's entry with the icon, once the
// camera has glided over the building and the menu has opened.
template <typename Driver>
void FromMenu(Driver& d, int32_t slotId, std::string_view icon)
{
    TapSlot(d, slotId);
    auto game = MainGame::Instance();
    std::shared_ptr<MenuListItem> entry;
    const auto shown = [&] {
        auto menu = game ? game->currentMenuList.Get() : nullptr;
        entry = menu && menu->Visible() ? menu->GetMenuItemByIcoName(icon) : nullptr;
        return entry && entry->Object()->ActiveInHierarchy();
    };
    for (int step = 0; step < 50 && !shown(); ++step)
        d.Run(0.1f);
    ASSERT_TRUE(shown()) << "slot " << slotId << "'s menu shows no " << icon;
    d.Click(entry->Object());
}

}
