#pragma once
#include "engine/Math.h"
#include "engine/ui/UILayoutGroup.h"

namespace engine {

// Places its children in rows of columns (0: one row), each cell as large as the widest
// child of its column and the tallest of its row, padding on every side of a child.
// Rows run down (or up) from the origin; children are placed by their widget bounds.
class UITable final : public Cloneable<UITable, UILayoutGroup> {
public:
    enum class Direction { Down, Up };

    int Columns { 0 };
    Direction RowDirection { Direction::Down };
    Vector2 Padding {};

    std::string_view TypeName() const override { return "UITable"; }

protected:
    void Place(const std::vector<std::shared_ptr<SceneObject>>& children) override;
};

}
