/*
 * Assembles a scrolling list from a list object, which holds the ZRListView, and a child, which
 * holds the clipping panel and the scroll view; dragPanel links the two. RowCollider gives a row
 * its matching tap area. Sizes run right and down from the top-left corner.
 */
#include "game/march/MapListTemplate.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "ui/frame/TemplateParts.h"

namespace MapListTemplate {

namespace {

// An undrawn widget over the area, for the hit test's depth order.
void Area(engine::SceneObject& o, float width, float height, int depth)
{
    auto area = o.AddComponent<engine::UIWidget>();
    area->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    area->SetDimensions(static_cast<int>(width), static_cast<int>(height));
    area->SetDepth(depth);
}

}

std::shared_ptr<ZRListView> Build(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name, engine::Vector3 at,
    ZRListView::Movement movement, float cellWidth, float cellHeight, float viewWidth, float viewHeight)
{
    auto listObject = TemplateParts::Child(parent, name, at);
    auto scrollObject = TemplateParts::Child(listObject, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given by its centre and size: a view of 800 by 200 has its centre at (400,
    // -100), which puts its top left at the list's origin.
    clip->SetBaseClipRegion({ viewWidth / 2, -viewHeight / 2, viewWidth, viewHeight });
    // The rows over the page around the list.
    clip->SetDepth(1);
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(movement);
    Area(*listObject, viewWidth, viewHeight, 0);
    auto list = listObject->AddComponent<ZRListView>();
    list->dragPanel = scroll;
    list->movement = movement;
    list->cellWidth = cellWidth;
    list->cellHeight = cellHeight;
    return list;
}

void RowCollider(engine::SceneObject& row, float width, float height)
{
    auto collider = row.AddComponent<engine::BoxCollider>();
    collider->SetSize({ width, height, 0 });
    // The box is placed by its centre, so a 90 by 90 row needs (45, -45) to cover the area from
    // its top-left corner.
    collider->SetCenter({ width / 2, -height / 2, 0 });
    Area(row, width, height, -1);
}

}
