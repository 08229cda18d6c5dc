/*
 * Reads the touches or the mouse and turns them into the hit, move and scale calls a subclass
 * overrides. Update picks one of three handlers by touch count and by whether a widget is hovered;
 * UpdateMouse applies similar rules to the pointer. The flags carry a gesture from frame to frame:
 * m_hitValid while it may still be a tap, m_moveValid once it may drag, m_moved once a move has
 * been made, and m_beginDragInNgui while a press that met a widget is ignored.
 */
#include "core/input/ZRGesture.h"
#include "core/input/ZRInput.h"
#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include <cmath>

namespace {

// A touch must travel this far from where it went down before it drags.
constexpr float kDragThreshold = 5.0f;
// The pointer must move this far in a frame to drag.
constexpr float kMouseDragThreshold = 1.0f;

float Distance(engine::Vector2 a, engine::Vector2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

engine::Vector2 Midpoint(engine::Vector2 a, engine::Vector2 b)
{
    return { (a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f };
}

}

bool ZRGesture::IsNGUI()
{
    engine::SceneObject* hovered = engine::UICamera::HoveredObject();
    if (hovered == nullptr || hovered == engine::UICamera::FallThrough())
        return false;
    const int layer = hovered->Layer();
    return layer == engine::Layers::UI || layer == engine::Layers::UI2;
}

void ZRGesture::Update()
{
    ZRInput::Begin();
    const int count = ZRInput::GetTouchCount();
    // Only a lone touch marks the press as the widget's; no touch, or several over a widget, just
    // ends the gesture.
    if (count == 0 || IsNGUI())
        LoseTouch(count == 1);
    else if (count == 1)
        OneTouch();
    else
        TwoTouches();
    ZRInput::End();
}

void ZRGesture::LoseTouch(bool pressedOnWidget)
{
    if (m_moveValid)
        OnMoveEnd({});
    if (pressedOnWidget)
        m_beginDragInNgui = true;
    m_hitValid = false;
    m_moved = false;
    m_moveValid = false;
}

void ZRGesture::OneTouch()
{
    const engine::TouchPhase phase = ZRInput::GetTouchPhase(0);
    const engine::Vector2 position = ZRInput::GetTouchPosition(0);
    if (phase == engine::TouchPhase::Began) {
        m_hitValid = true;
        m_moved = false;
        m_beginDragInNgui = false;
        m_oriTouchPos = position;
        m_lastPos = position;
    }
    if (phase == engine::TouchPhase::Ended) {
        m_beginDragInNgui = false;
        // m_hitValid falls with the first OnMove, so a drag whose moves were all refused ends as a
        // drag, not as a tap.
        if (!m_moved && m_hitValid) {
            OnHit(position);
            m_hitValid = false;
        } else if (m_moveValid) {
            OnMoveEnd(ZRInput::GetTouchDeltaPosition(0));
        }
        m_moveValid = false;
    }
    if (phase == engine::TouchPhase::Moved && !m_beginDragInNgui) {
        if (m_moveValid) {
            if (!m_moved)
                OnMoveBegin();
            m_moved = OnMove(position, m_lastPos);
            m_lastPos = position;
            m_hitValid = false;
        } else if (Distance(position, m_oriTouchPos) > kDragThreshold) {
            // This frame only arms the drag. Down at x = 0, then 3, 6 and 9: 3 does nothing, 6
            // arms, 9 calls OnMoveBegin and OnMove with 9 and 0, so the first move covers the
            // whole way from the touch-down.
            m_moveValid = true;
        }
    }
}

void ZRGesture::TwoTouches()
{
    m_moveValid = true;
    m_hitValid = false;
    const engine::Touch t0 = engine::Input::GetTouch(0);
    const engine::Touch t1 = engine::Input::GetTouch(1);
    const bool moved0 = t0.phase == engine::TouchPhase::Moved;
    const bool moved1 = t1.phase == engine::TouchPhase::Moved;
    if (!moved0 && !moved1)
        return;
    // A finger that did not move gives its current place as the previous one. With fingers at x =
    // 100 and 200 and the second moving to 300, the centre goes from 150 to 200 and the factor is
    // 100 / 200 = 0.5.
    const engine::Vector2 prev0 = moved0 ? t0.position - t0.deltaPosition : t0.position;
    const engine::Vector2 prev1 = moved1 ? t1.position - t1.deltaPosition : t1.position;
    const engine::Vector2 center = Midpoint(t0.position, t1.position);
    if (!m_moved)
        OnMoveBegin();
    OnMove(center, Midpoint(prev0, prev1));
    const float current = Distance(t0.position, t1.position);
    // Two fingers on one pixel give no factor.
    if (current > 0)
        OnScale(Distance(prev0, prev1) / current, center);
    m_moved = true;
}

void ZRGesture::UpdateMouse()
{
    const engine::Vector2 mouse = engine::Input::MousePosition();
    if (IsNGUI()) {
        if (m_moveValid)
            OnMoveEnd({});
        if (engine::Input::GetMouseButtonDown(0))
            m_beginDragInNgui = true;
        m_hitValid = false;
        m_moved = false;
        m_moveValid = false;
        return;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        m_beginDragInNgui = false;
        if (!m_moved && m_hitValid) {
            OnHit(mouse);
        } else if (m_moved && m_moveValid) {
            m_moveValid = false;
            // m_lastMouse still holds the earlier place here, since it is updated last; the
            // difference is the movement up to the release.
            OnMoveEnd(mouse - m_lastMouse);
        }
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        m_lastMouse = mouse;
        m_moved = false;
        m_beginDragInNgui = false;
        m_moveValid = true;
        m_hitValid = true;
    }
    if (engine::Input::GetMouseButton(0) && Distance(mouse, m_lastMouse) > kMouseDragThreshold && !m_beginDragInNgui) {
        if (!m_moved)
            OnMoveBegin();
        m_moved = OnMove(mouse, m_lastMouse);
        m_moveValid = true;
        m_hitValid = false;
    }
    const float wheel = engine::Input::MouseScrollDelta().y;
    const engine::Vector2 screenCenter { engine::Camera::ScreenWidth() * 0.5f, engine::Camera::ScreenHeight() * 0.5f };
    // Only the wheel's direction counts: each frame in which it turns scales by one fixed step,
    // however far it went.
    if (wheel > 0)
        OnScale(0.95f, screenCenter);
    else if (wheel < 0)
        OnScale(1.05f, screenCenter);
    m_lastMouse = mouse;
}
