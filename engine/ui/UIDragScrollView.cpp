/*
 * Receives OnPress and OnDrag by method name and passes them to a scroll view while enabled. Find
 * resolves that view and keeps it in the public weak reference.
 */
#include "engine/ui/UIDragScrollView.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

const MethodTable& UIDragScrollView::Methods() const
{
    static const MethodTable t = MethodTable::Of<UIDragScrollView>(Component::Methods(), {
        { "OnPress", &UIDragScrollView::HandlePress },
        { "OnDrag", &UIDragScrollView::HandleDrag },
    });
    return t;
}

std::shared_ptr<UIScrollView> UIDragScrollView::Find()
{
    if (auto sv = ScrollView.Get())
        return sv;
    SceneObject* o = Object();
    auto sv = o ? o->GetComponentInParent<UIScrollView>() : nullptr;
    // Storing the result saves the parent search next time; if the reference is empty again, the
    // search is repeated.
    ScrollView = sv;
    return sv;
}

void UIDragScrollView::HandlePress(bool pressed)
{
    if (!Enabled())
        return;
    if (auto sv = Find())
        sv->Press(pressed);
}

// The delta is unused, as Drag takes no argument.
void UIDragScrollView::HandleDrag(Vector2)
{
    if (!Enabled())
        return;
    if (auto sv = Find())
        sv->Drag();
}

void UIDragScrollView::RemapReferences(const ReferenceMap& map)
{
    map.Remap(ScrollView);
}

}
