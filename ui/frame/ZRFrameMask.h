/*
 * Declares the fade's length and full alpha next to the weak tween they drive; without a tween,
 * Show only activates the object.
 */
#pragma once
#include "engine/SceneObject.h"
#include "engine/tween/TweenAlpha.h"
#include "ui/frame/ZRUI.h"

// A fading dimmer that templates may carry.
class ZRFrameMask final : public ZRUI {
public:
    static constexpr float DURATION = 0.5f;
    static constexpr float SHOWN_ALPHA = 0.5f;
    engine::Weak<engine::TweenAlpha> tween;

    void Show();
    void Hide();

    std::string_view TypeName() const override { return "ZRFrameMask"; }
    bool WantsUpdate() const override { return false; }
};
