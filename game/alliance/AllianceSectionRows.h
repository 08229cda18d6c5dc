#pragma once
// What the collapsible sections of two-a-line rows share (the member list's ranks, the block
// list's players and alliances): keeping the rows in step with the list, and sizing the touch
// area and the background under the title.
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <string>
#include <vector>

namespace AllianceSectionRows {

// Open: rows 0 to shown - 1 filled by fill(row, i), extra rows destroyed, missing ones copied
// from the template. Closed: every row hidden. The grid is laid out again either way.
template <class Row, class Fill>
void Sync(std::vector<engine::Weak<Row>>& rows, const engine::Weak<Row>& rowTemplate, const engine::Weak<engine::UIGrid>& grid, bool open,
    size_t shown, Fill fill)
{
    std::erase_if(rows, [](const auto& w) { return !w.Get(); });
    if (open) {
        while (rows.size() > shown) {
            if (auto row = rows.back().Get())
                engine::SceneObject::DestroyImmediate(row->ObjectPtr());
            rows.pop_back();
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            auto row = rows[i].Get();
            row->Object()->SetActive(true);
            fill(*row, i);
        }
        auto tmpl = rowTemplate.Get();
        auto parent = grid.Get();
        for (size_t i = rows.size(); i < shown && tmpl && tmpl->Object() && parent; ++i) {
            auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), parent->ObjectPtr());
            auto row = copy ? copy->template GetComponent<Row>() : nullptr;
            if (!row)
                break;
            copy->SetName(std::to_string(i));
            copy->SetActive(true);
            fill(*row, i);
            rows.push_back(row);
        }
    } else {
        for (const auto& w : rows)
            ViewEvents::SetActive(w, false);
    }
    if (auto g = grid.Get())
        g->Reposition();
}

// The touch area spans the grid under the title.
inline void SizeTouchArea(const engine::Weak<engine::BoxCollider>& touchArea, float titleWidth, float titleHeight, float gridHeight)
{
    if (auto area = touchArea.Get()) {
        area->SetSize({ titleWidth, gridHeight, 0 });
        area->SetCenter({ 0, -titleHeight - gridHeight / 2, 0 });
    }
}

// The grid's background and frame, shown only for an open section with rows.
inline void SizeBackground(const engine::Weak<engine::SceneObject>& gridBg, const engine::Weak<engine::UIWidget>& bgWidget,
    const engine::Weak<engine::UIWidget>& frameWidget, bool open, float cellWidth, int rowsPerLine, float gridHeight)
{
    const bool on = open && gridHeight > 0;
    ViewEvents::SetActive(gridBg, on);
    if (!on)
        return;
    const int width = static_cast<int>(cellWidth * static_cast<float>(rowsPerLine));
    if (auto bg = bgWidget.Get())
        bg->SetDimensions(width, static_cast<int>(gridHeight));
    if (auto frame = frameWidget.Get())
        frame->SetDimensions(width, static_cast<int>(gridHeight) + 6);
}

}
