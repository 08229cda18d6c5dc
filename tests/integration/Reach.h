#pragma once
// Whether a player can tap a control where it is drawn: the centre of its collider lies on
// the screen and inside the view of any list that clips it, and the toolkit's hit test at
// that point reaches the control or one of its children. A control is an enabled collider
// on an active object with something that takes a tap, a press or a drag.
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "ui/pages/SwapPage.h"
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace reach {

inline bool TakesTaps(const engine::SceneObject& o)
{
    for (const auto& c : o.AllComponents()) {
        if (!c || !c->Enabled())
            continue;
        const auto& methods = c->Methods();
        for (const char* m : { "OnClick", "OnPress", "OnDrag", "OnDragStart" })
            if (methods.Find(m))
                return true;
    }
    return false;
}

// The camera whose events reach the object's layer: the one made for that layer alone (the
// city's and the map's ground menus), else the UI root's, which takes every layer.
inline std::shared_ptr<engine::Camera> EventCamera(int layer)
{
    std::shared_ptr<engine::Camera> camera;
    for (const auto& ui : engine::UICamera::List()) {
        if (!(ui->EventReceiverMask & (1 << layer)))
            continue;
        if (!camera || ui->EventReceiverMask != -1)
            camera = ui->CachedCamera();
    }
    return camera;
}

struct Spot {
    engine::Vector2 at {};
    engine::Rect screen {};
    // Its centre is outside the view of a clipping panel above it: a list row scrolled away.
    bool clipped { false };
    bool onScreen { false };
    // What the hit test at its centre reaches; null for nothing.
    engine::SceneObject* hit { nullptr };
    bool reached { false };
};

inline engine::Vector2 ScreenPoint(const engine::Camera& camera, engine::Vector3 world)
{
    const auto p = camera.WorldToScreenPoint(world);
    return { p.x, p.y };
}

// Where the collider is drawn on the screen and what a tap at its centre reaches.
inline std::optional<Spot> Measure(const engine::Collider& collider)
{
    auto* object = collider.Object();
    if (!object)
        return std::nullopt;
    auto camera = EventCamera(object->Layer());
    if (!camera)
        return std::nullopt;
    const auto bounds = collider.WorldBounds();
    Spot spot;
    spot.at = ScreenPoint(*camera, bounds.center);
    const auto lo = ScreenPoint(*camera, bounds.Min()), hi = ScreenPoint(*camera, bounds.Max());
    spot.screen = { std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y) };
    for (const auto* o = object; o; o = o->Parent()) {
        if (auto panel = o->GetComponent<engine::UIPanel>(); panel && panel->HasClipping() && !panel->IsVisible(bounds.center)) {
            spot.clipped = true;
            break;
        }
    }
    spot.onScreen = camera->PixelRect().Contains(spot.at);
    if (spot.onScreen && !spot.clipped) {
        engine::RaycastHit hit;
        if (engine::UICamera::Raycast(spot.at, hit))
            spot.hit = hit.Object();
        spot.reached = spot.hit && (spot.hit == object || spot.hit->IsChildOf(*object));
    }
    return spot;
}

inline std::string Where(engine::Vector2 at)
{
    std::ostringstream s;
    s << "(" << std::lround(at.x) << "," << std::lround(at.y) << ")";
    return s.str();
}

// Why a player cannot tap the object where it is drawn; empty when a tap reaches it.
inline std::string Fault(const engine::SceneObject& object, const std::optional<Spot>& spot)
{
    if (!spot)
        return object.Path() + ": no camera shows its layer";
    if (spot->clipped)
        return object.Path() + ": scrolled out of its list's view at " + Where(spot->at);
    if (!spot->onScreen)
        return object.Path() + ": off the screen at " + Where(spot->at);
    if (!spot->reached)
        return object.Path() + ": a tap at " + Where(spot->at) + " reaches " + (spot->hit ? spot->hit->Path() : std::string("nothing"));
    return {};
}

// The object's own collider, else the first enabled one below it.
inline std::shared_ptr<engine::Collider> ColliderOf(const engine::SceneObject& object)
{
    if (auto own = object.GetComponent<engine::Collider>(); own && own->Enabled())
        return own;
    for (const auto& c : object.GetComponentsInChildren<engine::Collider>())
        if (c->Enabled())
            return c;
    return nullptr;
}

// Below a page its swap page does not show: paged contents are hidden by moving them out
// of view, and stay active.
inline bool Parked(const engine::SceneObject& object)
{
    for (const auto* o = &object; o && o->Parent(); o = o->Parent())
        if (auto swap = o->Parent()->GetComponent<SwapPage>(); swap && swap->currentContent.Get().get() != o)
            return true;
    return false;
}

// The controls below root a player sees: enabled colliders that take taps, rows a list
// has scrolled out of view and pages parked by their swap page left out.
inline std::vector<std::shared_ptr<engine::Collider>> Controls(const engine::SceneObject& root)
{
    std::vector<std::shared_ptr<engine::Collider>> out;
    for (const auto& c : engine::Collider::Active()) {
        auto* o = c->Object();
        if (o && (o == &root || o->IsChildOf(root)) && TakesTaps(*o) && !Parked(*o))
            out.push_back(c);
    }
    return out;
}

// A tween of Once style running on the object or above it: it is still moving in.
inline bool Moving(const engine::SceneObject& object)
{
    for (const auto* o = &object; o; o = o->Parent()) {
        for (const auto& t : o->GetComponents<engine::UITweener>())
            if (t->Enabled() && t->TweenStyle == engine::UITweener::Style::Once)
                return true;
        if (engine::TweenManager::Instance().IsTweening(o))
            return true;
    }
    return false;
}

}
