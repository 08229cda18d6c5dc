#pragma once
#include "engine/Component.h"
#include "engine/ReferenceMap.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceSectionRows.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// What a collapsible section of two-a-line rows holds besides its list (the member list's
// ranks, the block list's players and alliances): its title, count, arrows, background, grid
// and touch area, the sizes read from its template, and the rows in view.
template <class Row>
class AllianceSection : public engine::Component {
public:
    bool isExtend { false };
    int32_t count { 0 };
    // Read from the template.
    float titleWidth { 0 }, titleHeight { 0 }, cellWidth { 0 }, cellHeight { 0 };
    int32_t rowsPerLine { 2 };

    engine::Weak<engine::UILabel> lblTitle, lblCount;
    engine::Weak<engine::SceneObject> marker, arrowUp, arrowDown, gridBg;
    engine::Weak<engine::UIWidget> titleSprite, bgWidget, frameWidget;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<engine::BoxCollider> touchArea;
    engine::Weak<Row> rowTemplate;
    // The rows in view: rows[k] shows entry firstRow + k.
    std::vector<engine::Weak<Row>> rows;
    size_t firstRow { 0 };

    float getHeight() const { return titleHeight + getGridHeight(); }
    float getGridHeight() const { return isExtend && count > 0 ? cellHeight * static_cast<float>((count + 1) / 2) : 0.0f; }
    void setGridBgSize() { AllianceSectionRows::SizeBackground(gridBg, bgWidget, frameWidget, isExtend, cellWidth, rowsPerLine, getGridHeight()); }

    void RemapReferences(const engine::ReferenceMap& map) override
    {
        Component::RemapReferences(map);
        map.Remap(lblTitle);
        map.Remap(lblCount);
        for (auto* w : { &marker, &arrowUp, &arrowDown, &gridBg })
            map.Remap(*w);
        map.Remap(titleSprite);
        map.Remap(bgWidget);
        map.Remap(frameWidget);
        map.Remap(grid);
        map.Remap(touchArea);
        map.Remap(rowTemplate);
    }
    bool WantsUpdate() const override { return false; }

protected:
    // The title's size, the line's length and a row's cell (its touch box, else with
    // gridCells the grid's cell) from the template.
    void ReadSizes(bool gridCells)
    {
        if (auto t = titleSprite.Get()) {
            titleWidth = static_cast<float>(t->Width());
            titleHeight = static_cast<float>(t->Height());
        }
        if (auto g = grid.Get()) {
            if (gridCells) {
                cellWidth = g->CellWidth;
                cellHeight = g->CellHeight;
            }
            rowsPerLine = std::max(g->MaxPerLine, 1);
        }
        if (auto row = rowTemplate.Get(); row && row->Object())
            if (auto area = row->Object()->template GetComponent<engine::BoxCollider>()) {
                cellWidth = area->Size().x;
                cellHeight = area->Size().y;
            }
    }
    // Rows 0 to shown - 1 of the open section, those in view made or kept, each new one filled
    // by fill(row, i) (every one with refill); the touch area and background sized after.
    template <class Fill>
    void SyncRows(size_t shown, bool refill, Fill fill)
    {
        AllianceSectionRows::Sync(rows, firstRow, rowTemplate, grid, isExtend, shown, AllianceSectionRows::InView(grid), refill, fill);
        if (!refill)
            return;
        AllianceSectionRows::SizeTouchArea(touchArea, titleWidth, titleHeight, getGridHeight());
        setGridBgSize();
    }
};
