#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ZRListView.h"
#include <memory>
#include <string>

// A list of the map's dialogs whose view is sized to where the template puts it: its top
// left at the list's position, rows cellWidth x cellHeight laid out from their top left,
// seen through a soft-clipped view viewWidth x viewHeight that also takes its drags, drawn
// over the window's background, so that a drag where no row is (an empty list) reaches it.
namespace MapListTemplate {

std::shared_ptr<ZRListView> Build(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name, engine::Vector3 at,
    ZRListView::Movement movement, float cellWidth, float cellHeight, float viewWidth, float viewHeight);

// A row's collider over the row, which is laid out from its top-left corner, drawn under
// the row's own controls, so that a tap on one of them reaches it rather than the row.
void RowCollider(engine::SceneObject& row, float width, float height);

}
