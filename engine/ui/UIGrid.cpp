/*
 * Places children on a grid in two passes: the first gives each child a cell and finds the last
 * column and row, the second shifts the block by the pivot and writes the positions. Cell snap
 * skips both.
 */
#include "engine/ui/UIGrid.h"
#include "engine/SceneObject.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void UIGrid::Place(const std::vector<std::shared_ptr<SceneObject>>& list)
{
    if (Arrange == Arrangement::CellSnap) {
        for (auto& c : list) {
            Vector3 p = c->LocalPosition();
            // Avoids a division by zero; an axis without a positive cell size keeps its
            // coordinate.
            if (CellWidth > 0)
                p.x = std::round(p.x / CellWidth) * CellWidth;
            if (CellHeight > 0)
                p.y = std::round(p.y / CellHeight) * CellHeight;
            c->SetLocalPosition(p);
        }
        return;
    }
    int maxCol = 0, maxRow = 0;
    std::vector<std::pair<int, int>> cells;
    for (size_t i = 0; i < list.size(); ++i) {
        int n = static_cast<int>(i);
        // With 3 per line, index 5 gives along 2 and across 1: column 2, row 1 when horizontal,
        // column 1, row 2 when vertical.
        int along = MaxPerLine > 0 ? n % MaxPerLine : n;
        int across = MaxPerLine > 0 ? n / MaxPerLine : 0;
        int col = Arrange == Arrangement::Horizontal ? along : across;
        int row = Arrange == Arrangement::Horizontal ? across : along;
        cells.emplace_back(col, row);
        maxCol = std::max(maxCol, col);
        maxRow = std::max(maxRow, row);
    }
    Vector2 po = UIWidget::PivotOffset(Pivot);
    // Spans count steps, not cells: 3 columns of 200 span 400, so a pivot offset of 0.5 puts the
    // first at -200.
    float fx = static_cast<float>(maxCol) * CellWidth * po.x;
    float fy = -static_cast<float>(maxRow) * CellHeight * (1 - po.y);
    for (size_t i = 0; i < list.size(); ++i) {
        float z = list[i]->LocalPosition().z;
        list[i]->SetLocalPosition({ CellWidth * static_cast<float>(cells[i].first) - fx,
                                    -CellHeight * static_cast<float>(cells[i].second) - fy, z });
    }
}

}
