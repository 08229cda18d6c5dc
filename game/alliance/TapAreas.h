#pragma once
// Where the alliance templates' colliders take their taps.
//
// The hit test takes the collider drawn highest: its widget's depth, or for a collider
// without a widget the highest widget below it, so a box that spans its children (a
// list's drag area, a section's touch box, a row's own box) would take their taps. Each
// such box gets a bare widget of its own below what it holds, and a list's clipped panel
// lies one step above its window's, so that what the list scrolls lies above the list's
// drag box and the window's background alike.
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "ui/list/ZRListView.h"
#include <memory>

namespace TapAreas {

using Obj = std::shared_ptr<engine::SceneObject>;

// The depths of the boxes below their controls, within one panel.
enum Depth : int { CONTAINER = -2, ROW = -1, LIST = 0 };

// The collider of a row or a list laid out from its top-left corner, as a list or a grid
// places it: it covers width x height below and right of the object's origin.
inline std::shared_ptr<engine::BoxCollider> TopLeftCollider(const Obj& o, float width, float height)
{
    auto box = o->GetOrAddComponent<engine::BoxCollider>();
    box->SetSize({ width, height, 0 });
    box->SetCenter({ width / 2, -height / 2, 0 });
    return box;
}

// A bare widget on o, hit at depth.
inline void HitAt(const Obj& o, Depth depth)
{
    auto widget = o->GetOrAddComponent<engine::UIWidget>();
    widget->SetDimensions(0, 0);
    widget->SetDepth(depth);
}

// The clipped panel of a scrolled view, one step above its window's.
inline void ScrolledAbove(const std::shared_ptr<engine::UIPanel>& panel) { panel->SetDepth(1); }

// A list and its clipped view, the list's drag box under its rows: the view must be built.
inline void ListUnderItsRows(const std::shared_ptr<ZRListView>& list)
{
    HitAt(list->ObjectPtr(), LIST);
    auto scroll = list->dragPanel.Get();
    if (auto panel = scroll && scroll->Object() ? scroll->Object()->GetComponent<engine::UIPanel>() : nullptr)
        ScrolledAbove(panel);
}

}
