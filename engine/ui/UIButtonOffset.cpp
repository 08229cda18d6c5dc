/*
 * Shifts a target's local position by the hover or press offset. Each placement starts from a rest
 * position captured once, so repeated events do not add up.
 */
#include "engine/ui/UIButtonOffset.h"
#include "engine/ReferenceMap.h"

namespace engine {

const MethodTable& UIButtonOffset::Methods() const
{
    static const MethodTable t = MethodTable::Of<UIButtonOffset>(Component::Methods(), {
        { "OnHover", &UIButtonOffset::HandleHover },
        { "OnPress", &UIButtonOffset::HandlePress },
    });
    return t;
}

std::shared_ptr<SceneObject> UIButtonOffset::Target() const
{
    if (auto t = TweenTarget.Get())
        return t;
    return ObjectPtr();
}

void UIButtonOffset::Init()
{
    if (m_initialized)
        return;
    if (auto t = Target()) {
        m_rest = t->LocalPosition();
        m_initialized = true;
    }
}

Vector3 UIButtonOffset::RestPosition() const
{
    const_cast<UIButtonOffset*>(this)->Init();
    return m_rest;
}

void UIButtonOffset::SetRestPosition(Vector3 p)
{
    // Marks the capture as done, or the next Init would replace p with the target's current
    // position. The target itself moves only at the next placement.
    m_initialized = true;
    m_rest = p;
}

void UIButtonOffset::Place(Vector3 offset)
{
    Init();
    if (auto t = Target())
        t->SetLocalPosition(m_rest + offset);
}

void UIButtonOffset::HandleHover(bool over)
{
    m_hovered = over;
    if (Enabled())
        Place(over ? Hover : Vector3 {});
}

void UIButtonOffset::HandlePress(bool pressed)
{
    // With rest {10, 5, 0} and the default Pressed, a press places the target at {12, 3, 0};
    // release returns it to rest, or to rest plus Hover.
    if (Enabled())
        Place(pressed ? Pressed : (m_hovered ? Hover : Vector3 {}));
}

void UIButtonOffset::OnDisable()
{
    // Before the capture m_rest is the zero vector, and writing it would move the target.
    if (m_initialized)
        if (auto t = Target())
            t->SetLocalPosition(m_rest);
    m_hovered = false;
}

void UIButtonOffset::RemapReferences(const ReferenceMap& map)
{
    map.Remap(TweenTarget);
}

}
