/*
 * Relays press and drag calls, reachable by name through the method table, to a scroll view held
 * by weak reference. Input is dropped when that view is gone or the relay is not both active and
 * enabled.
 */
#include "ui/list/ZRListViewContainer.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIScrollView.h"

const engine::MethodTable& ZRListViewContainer::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ZRListViewContainer>(Component::Methods(), {
        { "OnPress", &ZRListViewContainer::OnPress },
        { "OnDrag", &ZRListViewContainer::OnDrag },
    });
    return t;
}

void ZRListViewContainer::OnPress(bool pressed)
{
    if (auto sv = scrollView.Get(); sv && IsActiveAndEnabled())
        sv->Press(pressed);
}

void ZRListViewContainer::OnDrag(engine::Vector2)
{
    if (auto sv = scrollView.Get(); sv && IsActiveAndEnabled())
        sv->Drag();
}

void ZRListViewContainer::RemapReferences(const engine::ReferenceMap& map) { map.Remap(scrollView); }
