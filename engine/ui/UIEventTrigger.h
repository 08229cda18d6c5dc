/*
 * Declares a component whose message handlers run public delegate lists that other code fills.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventDelegate.h"

namespace engine {

class ReferenceMap;

// Turns the event system's messages on its object into event lists.
class UIEventTrigger final : public Cloneable<UIEventTrigger> {
public:
    // Null outside a running list. A callback shared by several triggers can tell from it which
    // one fired.
    static UIEventTrigger* Current();

    EventDelegate::List OnHoverOver, OnHoverOut, OnPress, OnRelease, OnSelect, OnDeselect, OnClick,
        OnDragStart, OnDrag, OnDragEnd;

    void RemapReferences(const ReferenceMap& map) override;

    void HandleHover(bool over);
    void HandlePress(bool pressed);
    void HandleSelect(bool selected);
    void HandleClick();
    void HandleDragStart();
    // The delta is not passed on; listeners of OnDrag run without it.
    void HandleDrag(Vector2 delta);
    void HandleDragEnd();

    const MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "UIEventTrigger"; }
    bool WantsUpdate() const override { return false; }

private:
    // Does nothing while the component is disabled.
    void Run(EventDelegate::List& list);
};

}
