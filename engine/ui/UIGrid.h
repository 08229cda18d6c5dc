#pragma once
#include "engine/ui/UILayoutGroup.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// Places its children in cells: row by row (horizontal arrangement) or column by column
// (vertical), max per line cells to a line (0: one line). Cell (col, row) is at
// (col * cell width, -row * cell height); then the whole block moves so that its pivot
// point (of the span from the first cell to the last) sits at the origin: top-left
// leaves the first cell at the origin. Cell snap only rounds each child to its nearest
// cell. The z of each child is kept.
class UIGrid final : public Cloneable<UIGrid, UILayoutGroup> {
public:
    enum class Arrangement { Horizontal, Vertical, CellSnap };

    Arrangement Arrange { Arrangement::Horizontal };
    UIWidget::Pivot Pivot { UIWidget::Pivot::TopLeft };
    int MaxPerLine { 0 };
    float CellWidth { 200 };
    float CellHeight { 200 };

    std::string_view TypeName() const override { return "UIGrid"; }

protected:
    void Place(const std::vector<std::shared_ptr<SceneObject>>& children) override;
};

}
