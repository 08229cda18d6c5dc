#pragma once
#include "engine/SceneObject.h"
#include "core/text/OutsideText.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

// What views do with parts that may be gone: a label destroyed with its page, a handler
// its mediator has not set (or has cleared).
namespace ViewEvents {

inline void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// Outside text printed as typed.
template <std::same_as<ZR::OutsideText> T>
void SetText(const engine::Weak<engine::UILabel>& label, const T& text)
{
    SetText(label, text.Markup());
}

// An input shows outside text as the player edits it: its label reads no markup.
inline void SetValue(engine::UIInput& input, const ZR::OutsideText& text)
{
    if (auto label = input.Label.Get())
        label->SetSupportEncoding(false);
    input.SetValue(text.Raw());
}

// Shows or hides a part's object; nothing for a part that is gone.
template <typename T>
void SetActive(const engine::Weak<T>& part, bool on)
{
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        if (auto o = part.Get())
            o->SetActive(on);
    } else if (auto c = part.Get(); c && c->Object()) {
        c->Object()->SetActive(on);
    }
}

inline void SetActive(engine::SceneObject* part, bool on)
{
    if (part)
        part->SetActive(on);
}

inline void SetActive(const engine::Component* part, bool on)
{
    if (auto* o = part ? part->Object() : nullptr)
        o->SetActive(on);
}

template <typename T>
void SetActive(const std::shared_ptr<T>& part, bool on)
{
    SetActive(part.get(), on);
}

inline void RaiseEvent(const std::function<void()>& handler)
{
    if (handler)
        handler();
}

} // namespace ViewEvents
