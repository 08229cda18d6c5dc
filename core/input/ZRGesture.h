#pragma once
#include "engine/Math.h"

// Turns the screen's touches (or the pointer and wheel) into hit, move and scale events
// for a view that pans and zooms. A subclass overrides the events; its owner calls
// Update once a frame. Touches that begin on a user-interface widget never move it.
class ZRGesture {
public:
    virtual ~ZRGesture() = default;

    // The touch rules, between ZRInput::Begin and ZRInput::End.
    void Update();
    // The same events from the pointer device (Update does not call it).
    void UpdateMouse();
    // The widget toolkit has an object under the pointer on a user-interface layer.
    static bool IsNGUI();

protected:
    // A tap at a screen point.
    virtual void OnHit(engine::Vector2 point) { }
    // A drag starts.
    virtual void OnMoveBegin() { }
    // The drag moved; false refuses it, so the next move begins again.
    virtual bool OnMove(engine::Vector2 currPos, engine::Vector2 lastPos) { return false; }
    // The drag ended with its last frame's movement (zero when the touch was lost).
    virtual void OnMoveEnd(engine::Vector2 moveSpeed) { }
    // Zoom by a factor about a screen point; below 1 the fingers moved apart.
    virtual bool OnScale(float scale, engine::Vector2 center) { return false; }

    bool m_moved { false };
    bool m_moveValid { false };
    bool m_hitValid { false };
    bool m_beginDragInNgui { false };
    engine::Vector2 m_lastPos {};
    engine::Vector2 m_oriTouchPos {};
    engine::Vector2 m_lastMouse {};

private:
    void LoseTouch(bool pressedOnWidget);
    void OneTouch();
    void TwoTouches();
};
