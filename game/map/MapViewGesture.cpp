/*
 * Gates gestures before they reach the hex layer: all of them need IsEnabled, but only taps and
 * drag steps also ask whether the first UI camera takes input.
 */
#include "game/map/MapViewGesture.h"
#include "engine/input/Collider.h"
#include "engine/ui/UICamera.h"
#include "game/map/HexLayer.h"

bool MapViewGesture::UIAcceptsInput()
{
    const auto cameras = engine::UICamera::List();
    return !cameras.empty() && (cameras.front()->UseMouse || cameras.front()->UseTouch);
}

void MapViewGesture::OnHit(engine::Vector2 point)
{
    if (IsEnabled && UIAcceptsInput())
        mapview.OnHit(point);
}

void MapViewGesture::OnMoveBegin()
{
    if (IsEnabled)
        mapview.OnMoveBegin();
}

// Returns true without moving the map while disabled, and false when the UI takes no input or the
// map object's collider is off. A missing collider does not block the drag.
bool MapViewGesture::OnMove(engine::Vector2 currPos, engine::Vector2 lastPos)
{
    if (!IsEnabled)
        return true;
    auto* object = mapview.Object();
    auto collider = object ? object->GetComponent<engine::Collider>() : nullptr;
    if (!UIAcceptsInput() || (collider && !collider->Enabled()))
        return false;
    mapview.OnMove(currPos, lastPos);
    return true;
}

void MapViewGesture::OnMoveEnd(engine::Vector2)
{
    if (IsEnabled)
        mapview.OnMoveEnd();
}

bool MapViewGesture::OnScale(float scale, engine::Vector2)
{
    if (IsEnabled)
        mapview.OnScale(scale);
    return true;
}
