#pragma once
// What the collapsible sections of two-a-line rows share (the member list's ranks, the block
// list's players and alliances): keeping the rows in view in step with the list, and sizing
// the touch area and the background under the title. A section makes only the rows that meet
// the view, so that thousands of members cost what a screenful does.
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace AllianceSectionRows {

// The rows of a section that meet the clip of the scroll view it stands in, [first, end)
// in row order; every row without a scroll view or a grid.
struct Window {
    size_t first { 0 };
    size_t end { std::numeric_limits<size_t>::max() };
};

inline Window InView(const engine::Weak<engine::UIGrid>& grid)
{
    auto g = grid.Get();
    auto* o = g ? g->Object() : nullptr;
    auto scroll = o ? o->GetComponentInParent<engine::UIScrollView>() : nullptr;
    auto panel = scroll ? scroll->Panel() : nullptr;
    if (!panel || g->CellHeight <= 0)
        return {};
    // The grid's top in the scroll view's own space (the folders between keep unit scale).
    float gridTop = 0;
    for (auto* at = o; at && at != scroll->Object(); at = at->Parent())
        gridTop += at->LocalPosition().y;
    const auto clip = panel->BaseClipRegion();
    const float top = clip.y + panel->ClipOffset().y + clip.w / 2;
    const float bottom = top - clip.w;
    const double perLine = std::max(g->MaxPerLine, 1);
    const double cell = g->CellHeight;
    const double firstLine = std::max(0.0, std::floor((gridTop - top) / cell));
    const double endLine = std::max(0.0, std::ceil((gridTop - bottom) / cell));
    // Far beyond any list: kept finite before the conversion.
    constexpr double LIMIT = 1e15;
    return { static_cast<size_t>(std::min(firstLine * perLine, LIMIT)), static_cast<size_t>(std::min(endLine * perLine, LIMIT)) };
}

// Open: the rows of the window among rows 0 to shown - 1 exist, placed in the grid's cells
// (row i in line i / per line, column i % per line) and filled by fill(row, i); rows scrolled
// out are reused for the rows scrolled in, extra rows destroyed, missing ones copied from the
// template. rows[k] shows row firstRow + k. A row that stays in the window keeps what it shows
// unless refill asks for every row again (the list changed). Closed: every row hidden.
template <class Row, class Fill>
void Sync(std::vector<engine::Weak<Row>>& rows, size_t& firstRow, const engine::Weak<Row>& rowTemplate, const engine::Weak<engine::UIGrid>& grid,
    bool open, size_t shown, Window window, bool refill, Fill fill)
{
    if (std::erase_if(rows, [](const auto& w) { return !w.Get(); }) > 0)
        refill = true;
    if (!open) {
        for (const auto& w : rows)
            ViewEvents::SetActive(w, false);
        return;
    }
    const size_t first = std::min(window.first, shown);
    const size_t end = std::clamp(window.end, first, shown);
    std::vector<engine::Weak<Row>> next(end - first);
    std::vector<engine::Weak<Row>> spare;
    for (size_t k = 0; k < rows.size(); ++k) {
        const size_t index = firstRow + k;
        if (!refill && index >= first && index < end)
            next[index - first] = rows[k];
        else
            spare.push_back(rows[k]);
    }
    auto cells = grid.Get();
    const int perLine = cells ? std::max(cells->MaxPerLine, 1) : 1;
    auto tmpl = rowTemplate.Get();
    size_t made = 0;
    for (; made < next.size(); ++made) {
        const size_t index = first + made;
        auto row = next[made].Get();
        if (!row) {
            if (!spare.empty()) {
                row = spare.back().Get();
                spare.pop_back();
            } else if (tmpl && tmpl->Object() && cells) {
                auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), cells->ObjectPtr());
                row = copy ? copy->template GetComponent<Row>() : nullptr;
            }
            if (!row)
                break;
            row->Object()->SetActive(true);
            fill(*row, index);
            next[made] = row;
        }
        auto* o = row->Object();
        o->SetActive(true);
        o->SetName(std::to_string(index));
        if (cells) {
            const int i = static_cast<int>(std::min(index, static_cast<size_t>(std::numeric_limits<int>::max())));
            o->SetLocalPosition({ cells->CellWidth * static_cast<float>(i % perLine), -cells->CellHeight * static_cast<float>(i / perLine), o->LocalPosition().z });
        }
    }
    next.resize(made);
    for (const auto& w : spare)
        if (auto row = w.Get())
            engine::SceneObject::DestroyImmediate(row->ObjectPtr());
    rows = std::move(next);
    firstRow = first;
}

// Each move of the scroll view (a drag, its momentum, a reset) lets the view bring the rows that
// came into view, after whoever listened before.
template <class View>
void FollowScroll(engine::UIScrollView& scroll, View& view)
{
    engine::Weak<View> self(std::static_pointer_cast<View>(view.shared_from_this()));
    auto before = scroll.OnMove;
    scroll.OnMove = [self, before](engine::Vector3 relative) {
        if (before)
            before(relative);
        if (auto shown = self.Get())
            shown->ShowRowsInView();
    };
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
