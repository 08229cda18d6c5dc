/*
 * Assembles scene objects and components into the parts that mail and report templates share. Each
 * builder hangs a new child under the given parent, adds the components, wires them to one another
 * and returns the part the caller goes on with. Row parts are left inactive because they serve as
 * patterns for copies, while the list, the link and the strip are not switched off here. Nothing
 * is kept between calls.
 */
#include "game/social/ReportSections.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "game/social/mail/MessageHeadItem.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"

namespace ReportSections {

using namespace TemplateParts;

std::shared_ptr<ZRListView> List(const Obj& parent, const std::string& name, engine::Vector3 at, float cellHeight)
{
    constexpr float VIEW_HEIGHT = 400;
    auto listObject = Child(parent, name, at);
    // The view is as wide as the rows: a list's own would be 800 wide and clip their right ends.
    auto scrollObject = Child(listObject, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given by its centre and size: centre (480, -200) and size 960 by 400 cover x
    // from 0 to 960 and y from 0 down to -400, so the first row starts at the object's origin.
    clip->SetBaseClipRegion({ LIST_WIDTH / 2, -VIEW_HEIGHT / 2, LIST_WIDTH, VIEW_HEIGHT });
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    auto list = listObject->AddComponent<ZRListView>();
    list->dragPanel = scroll;
    list->cellWidth = LIST_WIDTH;
    list->cellHeight = cellHeight;
    return list;
}

std::shared_ptr<MessageHeadItem> HeadRow(const Obj& parent)
{
    auto o = Child(parent, std::string(MessageHeadItem::TYPE_NAME));
    auto row = std::make_shared<MessageHeadItem>();
    // Half the width across and half the height down puts the top left corner of a centred picture
    // on the row's origin, where the labels are measured from.
    auto picture = Child(o, "headbg", { LIST_WIDTH / 2, -MessageHeadItem::HEIGHT / 2, 0 })->AddComponent<engine::UITexture>();
    picture->SetDimensions(static_cast<int>(LIST_WIDTH), static_cast<int>(MessageHeadItem::HEIGHT));
    row->headbg = picture;
    row->lblTitle = Label(o, "lblTitle", { 40, -60, 0 });
    row->lblId = Label(o, "lblId", { 40, -140, 0 });
    o->Attach(row);
    o->SetActive(false);
    return row;
}

std::shared_ptr<LinkButton> CoordLink(const Obj& parent, const std::string& name, engine::Vector3 at, float touchHeight)
{
    // In front of the row it stands on, which may have a touch area of its own.
    auto linkObject = Child(parent, name, { at.x, at.y, at.z - 1 });
    auto link = linkObject->AddComponent<LinkButton>();
    link->lblText = Label(linkObject, "lblText");
    linkObject->AddComponent<engine::BoxCollider>()->SetSize({ 200, touchHeight, 0 });
    auto tap = linkObject->AddComponent<engine::UIButton>();
    // The handler is bound by name, so the text has to match a method that LinkButton offers in
    // its method table.
    engine::EventDelegate::Add(tap->OnClick, { link, "OnLink" });
    link->btn = tap;
    return link;
}

std::shared_ptr<RewardListItem> RewardCell(
    const Obj& parent, const std::string& name, engine::Vector3 at, const std::string& pictureName, int side, const std::string& numberName)
{
    auto o = Child(parent, name, at);
    auto cell = std::make_shared<RewardListItem>();
    cell->ico_item = Picture(o, pictureName, {}, side);
    cell->lblNumber = Label(o, numberName, { 0, -50, 0 });
    o->Attach(cell);
    o->SetActive(false);
    return cell;
}

ItemStrip Strip(const Obj& parent, engine::Vector3 at, float cellWidth)
{
    ItemStrip strip;
    auto o = Child(parent, "scroll", at);
    o->AddComponent<engine::UIPanel>();
    strip.scroll = o->AddComponent<engine::UIScrollView>();
    // The items hang from a group under the scrolling object, so they move with it, and the grid
    // on the group sets their spacing.
    strip.itemGroup = Child(o, "itemGroup");
    strip.grid = strip.itemGroup->AddComponent<engine::UIGrid>();
    strip.grid->CellWidth = cellWidth;
    return strip;
}

}
