#pragma once
#include "core/input/ZRGesture.h"

class HexLayer;

// Hands the touch reader's taps, drags and pinches to the hex layer while enabled and
// while the user interface takes input.
class MapViewGesture final : public ZRGesture {
public:
    explicit MapViewGesture(HexLayer& mapview) : mapview(mapview) { }

    HexLayer& mapview;
    bool IsEnabled { true };

    void OnHit(engine::Vector2 point) override;
    void OnMoveBegin() override;
    bool OnMove(engine::Vector2 currPos, engine::Vector2 lastPos) override;
    void OnMoveEnd(engine::Vector2 moveSpeed) override;
    bool OnScale(float scale, engine::Vector2 center) override;

private:
    // The first UI camera takes mouse or touch input.
    static bool UIAcceptsInput();
};
