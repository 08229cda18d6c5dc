/*
 * Relays presses and drags from a row either to the list's scroll view or to the row's swipe hook.
 * OnPress resets the gesture, OnDrag settles its mode once, and later drags take the settled
 * branch.
 */
#include "ui/list/ZRDraggableListItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIScrollView.h"
#include "ui/list/ViewListItem.h"
#include <cmath>

const engine::MethodTable& ZRDraggableListItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ZRDraggableListItem>(Component::Methods(), {
        { "OnPress", &ZRDraggableListItem::OnPress },
        { "OnDrag", &ZRDraggableListItem::OnDrag },
    });
    return t;
}

void ZRDraggableListItem::OnPress(bool pressed)
{
    if (auto sv = scrollView.Get(); sv && IsActiveAndEnabled())
        sv->Press(pressed);
    auto row = item.Get();
    currentMode = row && row->UseSwipeMenu() ? Mode::None : Mode::Table;
    // The angle is taken from the sum since the press, so the previous gesture must not leak into
    // it.
    totalDelta = {};
}

void ZRDraggableListItem::OnDrag(engine::Vector2 delta)
{
    totalDelta = totalDelta + delta;
    if (currentMode == Mode::None) {
        // 0 for a straight vertical drag, 90 for a straight horizontal one.
        const float angle = std::atan2(std::fabs(totalDelta.x), std::fabs(totalDelta.y)) * engine::Mathf::Rad2Deg;
        // With the default threshold of 70, a drag of (30, 10) gives about 71.6 degrees and
        // swipes, while (20, 10) gives about 63.4 and scrolls; isDouble swaps the two outcomes.
        const bool swipe = isDouble ? angle <= angleThreshold : angle > angleThreshold;
        currentMode = swipe ? Mode::Swipe : Mode::Table;
    }
    if (currentMode == Mode::Swipe)
        DragSwipMenu(delta);
    else
        DragTable();
}

void ZRDraggableListItem::DragTable()
{
    if (auto sv = scrollView.Get(); sv && IsActiveAndEnabled())
        sv->Drag();
}

void ZRDraggableListItem::DragSwipMenu(engine::Vector2 delta)
{
    if (auto row = item.Get())
        row->DragSwipMenu(delta);
}

void ZRDraggableListItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(scrollView);
    map.Remap(item);
}
