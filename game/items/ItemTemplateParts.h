#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/GridItem.h"
#include <utility>
#include <memory>
#include <string>

namespace engine {
class UISlider;
class UISprite;
}
class ListGridItem;
class TabPanel;
class ZRListView;

// What the item and buff dialogs' templates share: tab panels, grid lists and sliders.
namespace ItemTemplateParts {

using TemplateParts::Obj;
using TemplateParts::Sprite;

// A tab bar with its tab template over a swap page.
std::shared_ptr<TabPanel> TabPage(const Obj& parent, const std::string& name, engine::Vector3 at);
// A list under parent, scrolling as asked.
std::shared_ptr<ZRListView> List(const Obj& parent, const std::string& name, engine::Vector3 at, bool horizontal);
// A grid row template of the row class under the (inactive) shelf, with its cell template
// of size x size: the cell has a collider, a body with the picture "ico", and a button
// calling click on the cell.
template <typename Row, typename Cell>
std::pair<std::shared_ptr<Row>, std::shared_ptr<Cell>> GridRow(const Obj& shelf, float size, const std::string& click);
std::shared_ptr<engine::UISlider> Slider(const Obj& parent, const std::string& name, engine::Vector3 at, int width);
// The inactive holder of a page's templates.
Obj Shelf(const Obj& root);

// A list page's hidden empty notice at at: "emptyWarning" holding the label "lblEmptyWarning".
template <typename View>
void EmptyNotice(const Obj& root, View& view, engine::Vector3 at = {})
{
    auto empty = TemplateParts::Child(root, "emptyWarning", at);
    view.emptyWarning = empty;
    view.lblEmptyWarning = TemplateParts::Label(empty, "lblEmptyWarning");
    empty->SetActive(false);
}

void AddGrid(const Obj& rowObject);
Obj CellObject(const Obj& shelf, const std::string& name, float size, Obj& body);
void ClickOn(const Obj& object, const std::shared_ptr<engine::Component>& target, const std::string& method);

template <typename Row, typename Cell>
std::pair<std::shared_ptr<Row>, std::shared_ptr<Cell>> GridRow(const Obj& shelf, float size, const std::string& click)
{
    Obj body;
    auto cellObject = CellObject(shelf, "cell", size, body);
    auto cell = std::make_shared<Cell>();
    cell->body = body;
    cellObject->Attach(cell);
    ClickOn(cellObject, cell, click);
    auto rowObject = TemplateParts::Child(shelf, "row");
    AddGrid(rowObject);
    auto row = std::make_shared<Row>();
    row->item = std::static_pointer_cast<GridItem>(cell);
    rowObject->Attach(row);
    return { row, cell };
}

}
