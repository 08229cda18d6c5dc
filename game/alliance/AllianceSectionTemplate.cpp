/*
 * Builds in code the object trees that collapsible alliance sections are made from. Area gives the
 * clipped, vertically scrolling region with a content node, Parts gives one section with its
 * title, grid and touch area, and RowFrame gives the fixed-size base of a row under a shelf. The
 * sizes set here are the ones AllianceSection::ReadSizes later takes from the template, so both
 * sides depend on them.
 */
#include "game/alliance/AllianceSectionTemplate.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/TapAreas.h"

namespace AllianceSectionTemplate {

using namespace TemplateParts;

ScrolledArea Area(const Obj& root, float top, float height)
{
    ScrolledArea out;
    auto scrollObject = Child(root, "scrollView", { -AREA_WIDTH / 2.0f, top, 0 });
    out.area = scrollObject->AddComponent<engine::UIWidget>();
    out.area->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    out.area->SetDimensions(AREA_WIDTH, static_cast<int>(height));
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given as centre and size: a height of 800 puts the centre at -400, so the clip
    // runs from 0 down to -800, matching the top-left pivot of the widget.
    clip->SetBaseClipRegion({ AREA_WIDTH / 2.0f, -height / 2, AREA_WIDTH, height });
    TapAreas::ScrolledAbove(clip);
    out.scroll = scrollObject->AddComponent<engine::UIScrollView>();
    out.scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    out.content = Child(scrollObject, "content", { 20, 0, 0 });
    return out;
}

Obj RowFrame(const Obj& shelf)
{
    auto o = Child(shelf, "row");
    auto size = o->AddComponent<engine::UIWidget>();
    size->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    size->SetDimensions(ROW_WIDTH, ROW_HEIGHT);
    size->SetDepth(TapAreas::ROW);
    // ReadSizes takes the cell size from this collider in preference to the grid's own, so the two
    // should stay equal.
    TapAreas::TopLeftCollider(o, ROW_WIDTH, ROW_HEIGHT);
    return o;
}

SectionParts Parts(const Obj& parent, const std::string& name, const std::shared_ptr<engine::Component>& view, const std::string& method,
    TitleLabels labels)
{
    SectionParts out;
    out.object = Child(parent, name);
    // Half the title's size right and down from the section's origin, which leaves the grid to
    // start one full title height below.
    auto titleButton = Button(out.object, "title", { TITLE_WIDTH / 2.0f, -TITLE_HEIGHT / 2.0f, 0 }, view, method);
    out.titleBar = titleButton->ObjectPtr();
    out.titleSprite = Sprite(out.titleBar, "bg", {}, TITLE_WIDTH, TITLE_HEIGHT);
    out.lblTitle = Label(out.titleBar, "lblTitle", { labels.titleX, 0, 0 });
    out.lblCount = Label(out.titleBar, "lblCount", { labels.countX, 0, 0 });
    if (labels.fromLeft) {
        out.lblTitle->SetRawPivot(engine::UIWidget::Pivot::Left);
        out.lblCount->SetRawPivot(engine::UIWidget::Pivot::Left);
    }
    out.marker = Sprite(out.titleBar, "marker", { 260, 0, 0 }, 30, 30)->ObjectPtr();
    // Both arrows share one position and neither is hidden here; showing the right one is left to
    // the section's owner.
    out.arrowUp = Sprite(out.titleBar, "arrowUp", { 450, 0, 0 }, 30, 30)->ObjectPtr();
    out.arrowDown = Sprite(out.titleBar, "arrowDown", { 450, 0, 0 }, 30, 30)->ObjectPtr();
    out.gridBg = Child(out.object, "gridBg", { 0, -TITLE_HEIGHT, 0 });
    out.bgWidget = Sprite(out.gridBg, "bg", {}, TITLE_WIDTH, 0);
    // The starting heights of 0 and 6 fit an empty grid, as SizeBackground keeps the frame 6
    // taller than the background.
    out.frameWidget = Sprite(out.gridBg, "frame", {}, TITLE_WIDTH, 6);
    out.grid = Child(out.object, "grid", { 0, -TITLE_HEIGHT, 0 })->AddComponent<engine::UIGrid>();
    // AllianceSection::getGridHeight counts lines as (count + 1) / 2, so its heights hold only
    // with two rows per line.
    out.grid->MaxPerLine = 2;
    out.grid->CellWidth = ROW_WIDTH;
    out.grid->CellHeight = ROW_HEIGHT;
    // Gets no size here; SizeTouchArea sets it from the title and grid heights.
    out.touchArea = out.object->AddComponent<engine::BoxCollider>();
    TapAreas::HitAt(out.object, TapAreas::CONTAINER);
    out.shelf = Child(out.object, "shelf");
    // Whatever is built under the shelf stays hidden through its inactive parent, while copies
    // placed under the grid can show.
    out.shelf->SetActive(false);
    return out;
}

}
