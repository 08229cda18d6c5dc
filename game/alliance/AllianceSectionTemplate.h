#pragma once
// The template pieces of the collapsible two-a-line sections (the member list's ranks, the
// block list's players and alliances): the scrolled area they stand in, a section's title,
// background, grid and touch area, and the frame of a row.
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"
#include "ui/frame/TemplateParts.h"
#include <memory>
#include <string>

namespace engine {
class UIScrollView;
}

namespace AllianceSectionTemplate {

using Obj = std::shared_ptr<engine::SceneObject>;
constexpr int ROW_WIDTH = 500;
constexpr int ROW_HEIGHT = 130;
constexpr int TITLE_WIDTH = 1000;
constexpr int TITLE_HEIGHT = 60;
constexpr int AREA_WIDTH = 1040;
constexpr int AREA_HEIGHT = 520;

// The clipped, vertically scrolled area height tall whose top left stands at
// (-AREA_WIDTH / 2, top), and the content the sections go in.
struct ScrolledArea {
    std::shared_ptr<engine::UIWidget> area;
    std::shared_ptr<engine::UIScrollView> scroll;
    Obj content;
};
ScrolledArea Area(const Obj& root, float top, float height = AREA_HEIGHT);

// The row object of ROW_WIDTH x ROW_HEIGHT under the shelf, tapped within its size.
Obj RowFrame(const Obj& shelf);

// Where a section's title and count labels stand in its title bar, and whether they grow
// from their left edge.
struct TitleLabels {
    float titleX { 0 };
    float countX { 0 };
    bool fromLeft { false };
};

// What every section holds besides its rows.
struct SectionParts {
    Obj object;
    Obj titleBar;
    std::shared_ptr<engine::UILabel> lblTitle, lblCount;
    Obj marker, arrowUp, arrowDown, gridBg;
    std::shared_ptr<engine::UIWidget> titleSprite, bgWidget, frameWidget;
    std::shared_ptr<engine::UIGrid> grid;
    std::shared_ptr<engine::BoxCollider> touchArea;
    // Hidden: the row template goes here.
    Obj shelf;
};
SectionParts Parts(const Obj& parent, const std::string& name, const std::shared_ptr<engine::Component>& view, const std::string& method,
    TitleLabels labels);

// A section of its kind with the parts set, its row template from makeRow(shelf), attached.
template <class Section, class MakeRow>
std::shared_ptr<Section> Build(const Obj& parent, const std::string& name, const std::shared_ptr<engine::Component>& view, const std::string& method,
    TitleLabels labels, MakeRow makeRow)
{
    const auto parts = Parts(parent, name, view, method, labels);
    auto section = std::make_shared<Section>();
    section->titleSprite = parts.titleSprite;
    section->lblTitle = parts.lblTitle;
    section->lblCount = parts.lblCount;
    section->marker = parts.marker;
    section->arrowUp = parts.arrowUp;
    section->arrowDown = parts.arrowDown;
    section->bgWidget = parts.bgWidget;
    section->frameWidget = parts.frameWidget;
    section->gridBg = parts.gridBg;
    section->grid = parts.grid;
    section->touchArea = parts.touchArea;
    section->rowTemplate = makeRow(parts.shelf);
    parts.object->Attach(section);
    return section;
}

}
