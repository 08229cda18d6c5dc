#pragma once
#include "core/records/ZRClientVO.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <vector>

namespace engine {
class BoxCollider;
class UIGrid;
}
class GridItem;

// A list row of item cells laid side by side by the toolkit's grid, count to a line, with
// a gap of blank between them.
class ListGridItem : public engine::Cloneable<ListGridItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ListGridItem";
    enum class Arrangement { Horizontal = 0, Vertical = 1 };

    // The cell template.
    engine::Weak<GridItem> item;
    Arrangement arrangement { Arrangement::Horizontal };
    int count { 1 };
    int blank { 8 };
    engine::Weak<engine::UIGrid> uigrid;
    engine::Weak<engine::BoxCollider> cellCollider;

    using ViewListItem::initUI;
    // The grid's arrangement, cell size (the cell template's collider, 100 x 100 without
    // one, plus the gap where asked) and cells to a line; the row's transform is reset.
    virtual void initUI(int cellCount, bool isBlankHorizontal, bool isBlankVertical);
    // The old cells of a reused row go, through the item model's disposal; the grid is laid
    // out again.
    virtual void removeGridItems();
    virtual void addItemIntoGrid(const std::vector<std::shared_ptr<ZRClientVO>>& records) { }

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ListGridItem"; }
    void Awake() override;
};
