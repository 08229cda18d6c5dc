#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "ui/frame/TemplateParts.h"
#include <memory>
#include <string>

namespace engine {
class UIGrid;
class UIScrollView;
}
class LinkButton;
class MessageHeadItem;
class RewardListItem;
class ZRListView;

// The sections the mail and report templates are built of: their list, the head picture row,
// a tappable coordinate, the reward cell and the strip of items that scrolls sideways.
namespace ReportSections {

using Obj = std::shared_ptr<engine::SceneObject>;
constexpr float LIST_WIDTH = 960;

// The mail list, its rows LIST_WIDTH wide.
std::shared_ptr<ZRListView> List(const Obj& parent, const std::string& name, engine::Vector3 at, float cellHeight);
// The head picture row the report templates copy, hidden.
std::shared_ptr<MessageHeadItem> HeadRow(const Obj& parent);
// A coordinate link with its text, tapped within a box 200 wide and touchHeight high.
std::shared_ptr<LinkButton> CoordLink(const Obj& parent, const std::string& name, engine::Vector3 at, float touchHeight = 40);
// A reward cell row template, hidden: its picture (pictureName, side long) and its count.
std::shared_ptr<RewardListItem> RewardCell(
    const Obj& parent, const std::string& name, engine::Vector3 at, const std::string& pictureName, int side, const std::string& numberName);

// A clipped strip scrolling its item group, laid out by a grid of cellWidth wide cells.
struct ItemStrip {
    std::shared_ptr<engine::UIScrollView> scroll;
    Obj itemGroup;
    std::shared_ptr<engine::UIGrid> grid;
};
ItemStrip Strip(const Obj& parent, engine::Vector3 at, float cellWidth);

// A row template in the making: its object, named by the row class's TYPE_NAME, and the row.
template <typename Row>
struct RowParts {
    Obj o;
    std::shared_ptr<Row> row;
};
template <typename Row>
RowParts<Row> NewRow(const Obj& parent)
{
    return { TemplateParts::Child(parent, std::string(Row::TYPE_NAME)), std::make_shared<Row>() };
}
// The row put on its object, hidden for the lists to copy.
template <typename Row>
std::shared_ptr<Row> Shelve(const Obj& o, const std::shared_ptr<Row>& row)
{
    o->Attach(row);
    o->SetActive(false);
    return row;
}

// A report template: its list at the templates' place and its head row, for the caller
// to give the row templates.
template <typename Template>
std::shared_ptr<Template> ListTemplate(const Obj& root, float cellHeight, engine::Vector3 at = { -LIST_WIDTH / 2, 200, 0 })
{
    auto tmpl = std::make_shared<Template>();
    tmpl->listView = List(root, "listView", at, cellHeight);
    tmpl->headItemTemplate = HeadRow(root);
    return tmpl;
}

}
