#pragma once
#include "engine/Component.h"
#include <cstdint>

// On the screen mask's sprite: remembers the frame it was last pressed in, as the
// event system reports presses to the pressed object. A press counts in its own frame
// and the next one, since the event system may run after the windows in a frame.
class ZRMaskTap final : public engine::Component {
public:
    void OnPress(bool pressed);
    bool PressedThisFrame() const;
    // PressedThisFrame, then forgets the press so one tap closes one window.
    bool TakePress();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ZRMaskTap"; }
    bool WantsUpdate() const override { return false; }

private:
    int64_t m_pressFrame { -1 };
};
