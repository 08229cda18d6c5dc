/*
 * Manages one row of cells inside a scrolling list. Awake finds the grid that places the cells,
 * initUI configures it for a cell count and gap, and removeGridItems empties a row before it is
 * filled again. Without a grid both of the latter return at once, so Awake has to come before
 * them.
 */
#include "ui/list/ListGridItem.h"
#include "core/logging/ZRLog.h"
#include "core/services/IItemDisplay.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIGrid.h"
#include "ui/list/GridItem.h"

void ListGridItem::Awake()
{
    auto* row = Object();
    if (!row)
        return;
    // A grid on the row itself wins over one on a child.
    auto grid = row->GetComponent<engine::UIGrid>();
    if (!grid)
        grid = row->GetComponentInChildren<engine::UIGrid>(true);
    if (grid)
        uigrid = grid;
    else
        ZRLog::Printf("-----UIGrid is not exist!!");
}

void ListGridItem::initUI(int cellCount, bool isBlankHorizontal, bool isBlankVertical)
{
    auto grid = uigrid.Get();
    if (!grid)
        return;
    auto cell = item.Get();
    if (!cell || !cell->Object()) {
        ZRLog::Printf("-----Child gameobject is not exist!!");
        return;
    }
    // The count is stored after the checks, so a row without a cell template keeps its old one.
    count = cellCount;
    if (!cellCollider.Get()) {
        if (auto box = cell->Object()->GetComponent<engine::BoxCollider>())
            cellCollider = box;
        else
            ZRLog::Printf("-----Collider of child gameobject is not exist!!");
    }
    float w = 100, h = 100;
    if (auto box = cellCollider.Get()) {
        w = box->Size().x;
        h = box->Size().y;
    }
    // The gap is added only along the line of cells; the list's own row size covers the other
    // direction. A 90 x 100 cell with a gap of 8 gives 90 x 108 when vertical and 98 x 100 when
    // horizontal.
    if (arrangement == Arrangement::Vertical) {
        grid->Arrange = engine::UIGrid::Arrangement::Vertical;
        grid->CellWidth = w;
        grid->CellHeight = h + (isBlankVertical ? static_cast<float>(blank) : 0.f);
    } else {
        grid->Arrange = engine::UIGrid::Arrangement::Horizontal;
        grid->CellWidth = w + (isBlankHorizontal ? static_cast<float>(blank) : 0.f);
        grid->CellHeight = h;
    }
    grid->MaxPerLine = count;
    if (auto* row = Object())
        row->ResetTransform();
}

void ListGridItem::removeGridItems()
{
    auto grid = uigrid.Get();
    auto* gridObject = grid ? grid->Object() : nullptr;
    if (!gridObject)
        return;
    if (auto items = IItemDisplay::Instance()) {
        // The cell template may live under the grid; it is no cell to dispose of.
        auto cellTemplate = item.Get();
        const auto* templateObject = cellTemplate ? cellTemplate->Object() : nullptr;
        // The cells are gathered first, so disposal can move or remove them without disturbing a
        // walk over the grid's children.
        std::vector<std::shared_ptr<engine::SceneObject>> cells;
        for (const auto& child : gridObject->Children())
            if (!child->IsDestroyed() && child.get() != templateObject)
                cells.push_back(child);
        items->cacheGridItem(0, cells, gridObject->shared_from_this());
    }
    grid->Reposition();
}

void ListGridItem::RemapReferences(const engine::ReferenceMap& map)
{
    // The base class passes on its own references; this class adds only the three it declares.
    ViewListItem::RemapReferences(map);
    map.Remap(item);
    map.Remap(uigrid);
    map.Remap(cellCollider);
}
