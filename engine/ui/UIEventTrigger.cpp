/*
 * Turns messages sent by name into runs of the matching delegate list. The method table binds each
 * message name to a handler, the handlers with a flag pick one of two lists by it, and they all
 * end in Run. Run publishes the running trigger in one file-wide pointer, which Current() hands
 * out.
 */
#include "engine/ui/UIEventTrigger.h"
#include "engine/ReferenceMap.h"

namespace engine {

namespace {
UIEventTrigger* g_current = nullptr;
}

UIEventTrigger* UIEventTrigger::Current() { return g_current; }

const MethodTable& UIEventTrigger::Methods() const
{
    static const MethodTable t = MethodTable::Of<UIEventTrigger>(Component::Methods(), {
        { "OnHover", &UIEventTrigger::HandleHover },
        { "OnPress", &UIEventTrigger::HandlePress },
        { "OnSelect", &UIEventTrigger::HandleSelect },
        { "OnClick", &UIEventTrigger::HandleClick },
        { "OnDragStart", &UIEventTrigger::HandleDragStart },
        { "OnDrag", &UIEventTrigger::HandleDrag },
        { "OnDragEnd", &UIEventTrigger::HandleDragEnd },
    });
    return t;
}

void UIEventTrigger::Run(EventDelegate::List& list)
{
    // The pointer is also a lock shared by all triggers: an event raised on any trigger while a
    // list runs is dropped, not queued.
    if (g_current || !Enabled())
        return;
    g_current = this;
    EventDelegate::Execute(list);
    g_current = nullptr;
}

void UIEventTrigger::HandleHover(bool over) { Run(over ? OnHoverOver : OnHoverOut); }
void UIEventTrigger::HandlePress(bool pressed) { Run(pressed ? OnPress : OnRelease); }
void UIEventTrigger::HandleSelect(bool selected) { Run(selected ? OnSelect : OnDeselect); }
void UIEventTrigger::HandleClick() { Run(OnClick); }
void UIEventTrigger::HandleDragStart() { Run(OnDragStart); }
void UIEventTrigger::HandleDrag(Vector2) { Run(OnDrag); }
void UIEventTrigger::HandleDragEnd() { Run(OnDragEnd); }

void UIEventTrigger::RemapReferences(const ReferenceMap& map)
{
    // Takes the lists by address, so Remap works on the members and not on copies.
    for (auto* list : { &OnHoverOver, &OnHoverOut, &OnPress, &OnRelease, &OnSelect, &OnDeselect, &OnClick, &OnDragStart, &OnDrag, &OnDragEnd })
        EventDelegate::Remap(*list, map);
}

}
