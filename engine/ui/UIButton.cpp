/*
 * Turns hover, press and click messages into one of four visual states and writes that state's
 * colour and sprite to a target object. The handlers, OnEnable and OnDisable go through SetState,
 * which makes sure Init has captured the normal look, stores the state and calls Apply. Init reads
 * that look from the live widget, so it must run before the first write, or a hover tint would be
 * kept as the normal colour. A file-wide pointer marks the button whose click list is running.
 */
#include "engine/ui/UIButton.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {
UIButton* g_current = nullptr;
}

UIButton* UIButton::Current() { return g_current; }

const MethodTable& UIButton::Methods() const
{
    static const MethodTable t = MethodTable::Of<UIButton>(Component::Methods(), {
        { "OnHover", &UIButton::HandleHover },
        { "OnPress", &UIButton::HandlePress },
        { "OnClick", &UIButton::HandleClick },
    });
    return t;
}

std::shared_ptr<SceneObject> UIButton::Target() const
{
    if (auto t = TweenTarget.Get())
        return t;
    return ObjectPtr();
}

void UIButton::Init()
{
    if (m_initialized)
        return;
    auto target = Target();
    // Leaves m_initialized false, so a later call tries the capture again once a target exists.
    if (!target)
        return;
    m_initialized = true;
    if (auto w = target->GetComponent<UIWidget>())
        m_defaultColor = w->GetColor();
    if (auto sprite = target->GetComponent<UISprite>(); sprite && m_normalSprite.empty())
        m_normalSprite = sprite->SpriteName();
}

Color UIButton::DefaultColor() const
{
    const_cast<UIButton*>(this)->Init();
    return m_defaultColor;
}

void UIButton::SetDefaultColor(Color c)
{
    Init();
    m_defaultColor = c;
    if (m_state == State::Normal)
        Apply();
}

void UIButton::SetNormalSprite(std::string name)
{
    Init();
    m_normalSprite = std::move(name);
    if (m_state == State::Normal)
        Apply();
}

bool UIButton::IsEnabled() const
{
    if (!Enabled())
        return false;
    SceneObject* o = Object();
    auto collider = o ? o->GetComponent<Collider>() : nullptr;
    return collider && collider->Enabled();
}

void UIButton::SetIsEnabled(bool enabled)
{
    if (IsEnabled() == enabled)
        return;
    SceneObject* o = Object();
    if (auto collider = o ? o->GetComponent<Collider>() : nullptr)
        collider->SetEnabled(enabled);
    else
        SetEnabled(enabled);
    SetState(enabled ? State::Normal : State::Disabled, true);
}

void UIButton::SetState(State state, bool)
{
    Init();
    m_state = state;
    Apply();
}

void UIButton::Apply()
{
    auto target = Target();
    if (!target)
        return;
    Color color = m_defaultColor;
    const std::string* sprite = &m_normalSprite;
    switch (m_state) {
    case State::Normal:
        break;
    case State::Hover:
        color = HoverColor;
        sprite = &HoverSprite;
        break;
    case State::Pressed:
        color = PressedColor;
        sprite = &PressedSprite;
        break;
    case State::Disabled:
        color = DisabledColor;
        sprite = &DisabledSprite;
        break;
    }
    if (auto w = target->GetComponent<UIWidget>())
        w->SetColor(color);
    // A state without its own sprite falls back to the normal one: with normal "a" and an empty
    // HoverSprite, hovering changes only the colour.
    if (auto s = target->GetComponent<UISprite>())
        if (!m_normalSprite.empty())
            s->SetSpriteName(sprite->empty() ? m_normalSprite : *sprite);
}

void UIButton::OnEnable()
{
    Init();
    SetState(IsEnabled() ? (m_hovered ? State::Hover : State::Normal) : State::Disabled, true);
}

void UIButton::OnDisable()
{
    // SetState would run Init, so a button that never captured its look is left alone here.
    if (m_initialized) {
        m_hovered = false;
        SetState(State::Normal, true);
    }
}

void UIButton::HandleHover(bool over)
{
    // Recorded even while disabled, because OnEnable and the release of a press choose between
    // Hover and Normal from it.
    m_hovered = over;
    if (IsEnabled())
        SetState(over ? State::Hover : State::Normal, false);
}

void UIButton::HandlePress(bool pressed)
{
    if (!IsEnabled())
        return;
    SetState(pressed ? State::Pressed : (m_hovered ? State::Hover : State::Normal), false);
}

void UIButton::HandleClick()
{
    // There is one slot for all buttons, so a click raised from inside a running click list is
    // dropped, also when it is for another button.
    if (g_current || !IsEnabled())
        return;
    g_current = this;
    EventDelegate::Execute(OnClick);
    g_current = nullptr;
}

void UIButton::RemapReferences(const ReferenceMap& map)
{
    map.Remap(TweenTarget);
    EventDelegate::Remap(OnClick, map);
}

}
