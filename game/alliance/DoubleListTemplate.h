#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/DoubleListItem.h"
#include "game/alliance/TapAreas.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include <memory>
#include <string>

// The view's vertical list whose top left stands at `at`, seen through a view viewHeight
// tall, two entries a row, and its row template named rowName on a hidden shelf under
// root; the shelf is returned for the view's other templates.
template <typename Row, typename View, typename MakeHalf>
std::shared_ptr<engine::SceneObject> DoubleListTemplate(const std::shared_ptr<engine::SceneObject>& root, View& view, engine::Vector3 at,
    float viewHeight, const std::string& rowName, int halfWidth, int rowHeight, MakeHalf half)
{
    auto list = TemplateParts::ScrollList(root, at, static_cast<float>(2 * halfWidth), static_cast<float>(rowHeight), viewHeight);
    TapAreas::ListUnderItsRows(list);
    view.listView = list;
    auto shelf = TemplateParts::Child(root, "shelf");
    shelf->SetActive(false);
    view.rowTemplate = DoubleListItem::Build<Row>(TemplateParts::Child(shelf, rowName), halfWidth, rowHeight, half);
    return shelf;
}
