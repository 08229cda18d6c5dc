#include "engine/ui/UITable.h"
#include "engine/SceneObject.h"
#include "engine/ui/WidgetBounds.h"
#include <algorithm>

namespace engine {

void UITable::Place(const std::vector<std::shared_ptr<SceneObject>>& list)
{
    size_t n = list.size();
    size_t cols = Columns > 0 ? static_cast<size_t>(Columns) : std::max<size_t>(n, 1);
    size_t rows = (n + cols - 1) / cols;
    std::vector<Bounds> bounds;
    std::vector<float> colWidth(cols, 0), rowHeight(rows, 0);
    for (size_t i = 0; i < n; ++i) {
        bounds.push_back(WidgetBounds::CalculateRelative(*list[i], *list[i], !HideInactive));
        Vector3 size = bounds.back().Size();
        colWidth[i % cols] = std::max(colWidth[i % cols], size.x);
        rowHeight[i / cols] = std::max(rowHeight[i / cols], size.y);
    }
    for (size_t i = 0; i < n; ++i) {
        size_t c = i % cols, r = i / cols;
        float x = Padding.x, y = Padding.y;
        for (size_t k = 0; k < c; ++k)
            x += colWidth[k] + 2 * Padding.x;
        for (size_t k = 0; k < r; ++k)
            y += rowHeight[k] + 2 * Padding.y;
        Vector3 p = list[i]->LocalPosition();
        p.x = x - bounds[i].Min().x;
        p.y = RowDirection == Direction::Down ? -y - bounds[i].Max().y : y - bounds[i].Min().y;
        list[i]->SetLocalPosition(p);
    }
}

}
