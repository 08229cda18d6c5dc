#include "engine/ui/UIToggle.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIWidget.h"
#include <algorithm>

namespace engine {

namespace {
UIToggle* g_current = nullptr;

std::vector<std::weak_ptr<UIToggle>>& Registry()
{
    static std::vector<std::weak_ptr<UIToggle>> toggles;
    return toggles;
}
}

UIToggle* UIToggle::Current() { return g_current; }

const MethodTable& UIToggle::Methods() const
{
    static const MethodTable t = MethodTable::Of<UIToggle>(Component::Methods(), { { "OnClick", &UIToggle::HandleClick } });
    return t;
}

std::vector<std::shared_ptr<UIToggle>> UIToggle::GroupMembers(int group)
{
    std::vector<std::shared_ptr<UIToggle>> out;
    for (auto& w : Registry())
        if (auto t = w.lock(); t && !t->IsDestroyed() && t->Group == group)
            out.push_back(t);
    return out;
}

std::shared_ptr<UIToggle> UIToggle::GetActiveToggle(int group)
{
    for (auto& t : GroupMembers(group))
        if (t->Value())
            return t;
    return nullptr;
}

void UIToggle::OnEnable()
{
    auto& r = Registry();
    std::erase_if(r, [](auto& w) { return w.expired(); });
    r.push_back(std::static_pointer_cast<UIToggle>(shared_from_this()));
}

void UIToggle::OnDisable()
{
    std::erase_if(Registry(), [this](auto& w) {
        auto t = w.lock();
        return !t || t.get() == this;
    });
}

void UIToggle::Start()
{
    if (m_started)
        return;
    m_started = true;
    m_value = !m_startsActive;
    Set(m_startsActive, false);
}

void UIToggle::SetStartsActive(bool on)
{
    m_startsActive = on;
    if (!m_started)
        m_value = on;
}

void UIToggle::Set(bool on, bool notify)
{
    if (!m_started) {
        // Before Start the value is only remembered; Start shows it.
        m_startsActive = on;
        m_value = on;
        ShowValue();
        return;
    }
    if (Group != 0 && !on && !OptionCanBeNone) {
        bool another = false;
        for (auto& t : GroupMembers(Group))
            if (t.get() != this && t->Value())
                another = true;
        if (!another)
            return; // a group keeps one option on
    }
    if (m_value == on)
        return;
    m_value = on;
    if (on && Group != 0)
        for (auto& t : GroupMembers(Group))
            if (t.get() != this && t->Value())
                t->Set(false, notify);
    ShowValue();
    if (notify) {
        UIToggle* previous = g_current;
        g_current = this;
        EventDelegate::Execute(OnChange);
        g_current = previous;
    }
}

void UIToggle::ShowValue()
{
    if (auto sprite = ActiveSprite.Get())
        sprite->SetAlpha(m_value ? 1.f : 0.f);
}

void UIToggle::HandleClick()
{
    SceneObject* o = Object();
    auto collider = o ? o->GetComponent<Collider>() : nullptr;
    if (!Enabled() || (collider && !collider->Enabled()))
        return;
    if (Group != 0 && m_value && !OptionCanBeNone)
        return;
    Set(!m_value, true);
}

void UIToggle::RemapReferences(const ReferenceMap& map)
{
    map.Remap(ActiveSprite);
    EventDelegate::Remap(OnChange, map);
}

}
