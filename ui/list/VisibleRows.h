#pragma once
#include "engine/SceneObject.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include <memory>

// Runs act on every row in view of the type, in view order; nothing when the list is gone.
template <typename Row, typename Act>
void ForEachVisible(const engine::Weak<ZRListView>& listView, Act&& act)
{
    if (auto list = listView.Get())
        for (const auto& visible : list->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<Row>(visible))
                act(row);
}

// The first thing pick finds in a row in view (pick takes a row of the type, null when the row
// is of another type or holds nothing asked for); null when the list is gone.
template <typename Row, typename Pick>
auto PickVisible(const engine::Weak<ZRListView>& listView, Pick&& pick) -> decltype(pick(std::shared_ptr<Row>()))
{
    auto list = listView.Get();
    if (!list)
        return nullptr;
    for (const auto& visible : list->VisibleItems())
        if (auto row = std::dynamic_pointer_cast<Row>(visible))
            if (auto found = pick(row))
                return found;
    return nullptr;
}

// The shown row of the type whose id is id.
template <typename Row, typename Id>
std::shared_ptr<Row> VisibleRowWithId(const engine::Weak<ZRListView>& listView, Id Row::*idField, Id id)
{
    return PickVisible<Row>(listView, [&](const std::shared_ptr<Row>& row) {
        return row->Visible() && (*row).*idField == id ? row : nullptr;
    });
}
