/*
 * Stores the frame number of the latest press and compares it with the current frame, with -1
 * standing for no press.
 */
#include "ui/screen/ZRMaskTap.h"
#include "engine/Application.h"

const engine::MethodTable& ZRMaskTap::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ZRMaskTap>(Component::Methods(), { { "OnPress", &ZRMaskTap::OnPress } });
    return t;
}

void ZRMaskTap::OnPress(bool pressed)
{
    if (pressed)
        m_pressFrame = engine::Time::FrameCount();
}

bool ZRMaskTap::PressedThisFrame() const
{
    // A press in frame 10 still counts in frame 11 but not in 12. The first test keeps -1 from
    // matching in frame 0.
    return m_pressFrame >= 0 && m_pressFrame >= engine::Time::FrameCount() - 1;
}

bool ZRMaskTap::TakePress()
{
    bool pressed = PressedThisFrame();
    m_pressFrame = -1;
    return pressed;
}
