#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include <functional>
#include <string>

// What views do with parts that may be gone: a label destroyed with its page, a handler
// its mediator has not set (or has cleared).
namespace ViewEvents {

inline void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

inline void RaiseEvent(const std::function<void()>& handler)
{
    if (handler)
        handler();
}

} // namespace ViewEvents
