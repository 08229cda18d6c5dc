/*
 * Forwards a row's position, visibility and size to its scene object and tolerates a row without
 * one: getters then answer zero or false and setters do nothing. Sizes are measured afresh on each
 * call, so they follow the current widgets.
 */
#include "ui/list/ViewListItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/WidgetBounds.h"
#include "ui/list/ZRListView.h"

namespace {
engine::Vector3 RowSize(const engine::SceneObject* o)
{
    return o ? engine::WidgetBounds::CalculateRelative(*o, *o, true).Size() : engine::Vector3 {};
}
}

std::string ViewListItem::Type() const { return std::string(TYPE_NAME); }

engine::Vector3 ViewListItem::Position() const
{
    auto* o = Object();
    return o ? o->LocalPosition() : engine::Vector3 {};
}

void ViewListItem::SetPosition(engine::Vector3 position)
{
    if (auto* o = Object())
        o->SetLocalPosition(position);
}

void ViewListItem::SetVisible(bool visible)
{
    if (auto* o = Object())
        o->SetActive(visible);
}

bool ViewListItem::Visible() const
{
    // A row under an inactive parent counts as hidden here, even right after SetVisible(true) on
    // the row itself.
    auto* o = Object();
    return o && o->ActiveInHierarchy();
}

float ViewListItem::Width() const { return RowSize(Object()).x; }

float ViewListItem::Height() const { return RowSize(Object()).y; }

std::shared_ptr<ZRListView> ViewListItem::ListView() const { return listView.Get(); }

void ViewListItem::RemapReferences(const engine::ReferenceMap& map) { map.Remap(listView); }
