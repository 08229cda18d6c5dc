#pragma once
#include "engine/Math.h"
#include "engine/input/Input.h"
#include <array>

// The first two touches with their position at the start of the frame, so that a
// frame's movement of each can be measured.
class ZRInput final {
public:
    // Records the position of each of the first two touches not in the moved phase.
    static void Begin();
    // Records the position of each of the first two touches.
    static void End();

    static int GetTouchCount();
    static engine::TouchPhase GetTouchPhase(int index);
    static engine::Vector2 GetTouchPosition(int index);
    // The touch's position minus its recorded one (zero for an index past the first two).
    static engine::Vector2 GetTouchDeltaPosition(int index);

    inline static std::array<engine::Vector2, 2> _lastTouchPosition {};
};
