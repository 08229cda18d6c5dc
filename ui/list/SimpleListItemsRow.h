#pragma once
#include "ui/list/ViewListItem.h"
#include <vector>

// A row of a multi-column SimpleListView: its cells show the items of the row, one each;
// cells without an item are hidden. Its type name stays "ViewListItem".
class SimpleListItemsRow : public engine::Cloneable<SimpleListItemsRow, ViewListItem> {
public:
    std::vector<engine::Weak<ViewListItem>> Items;

    // A list of items (a single value counts as a list of one).
    void SetData(const std::any& value) override;
    // A copy of the row's items.
    std::any Data() const override { return m_items; }

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "SimpleListItemsRow"; }

private:
    std::vector<std::any> m_items;
};
