/*
 * Builds the comment board in code: a clipped vertical list, a post button, an empty notice and an
 * inactive shelf holding the patterns for the comment row and the load-more row. BuildBoard hands
 * these parts to the view, which later asks the list to make rows from the two patterns. Inside a
 * comment row, the picture, text, translation icon, edit button and menu entries all send their
 * clicks to the cell by method name. Sizes shared with the view come from its constants.
 */
#include "game/alliance/AllianceCommentTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "core/utils/Translate.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceCommentView.h"
#include "game/alliance/AllianceCommentViewCell.h"
#include "game/alliance/TapAreas.h"
#include "game/social/ReportLayout.h"
#include "game/social/chat/TranslationIcon.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {
using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr int ROW_WIDTH = 860;
// Both heights are taken from the view, which reports the same values to the list. Separate
// numbers here would make rows overlap or leave gaps.
constexpr int ROW_HEIGHT = static_cast<int>(AllianceCommentView::ROW_HEIGHT);
constexpr int MORE_HEIGHT = static_cast<int>(AllianceCommentView::MORE_HEIGHT);
constexpr float LIST_HEIGHT = 450;
constexpr int TEXT_WIDTH = 560;
constexpr int MENU_WIDTH = 200;
constexpr int ENTRY_WIDTH = 190;
constexpr int ENTRY_HEIGHT = 55;


// The collider gives the object an area that can be hit, and the button turns a hit into a call of
// the named method on target. The name must be one that target's method table knows.
void Tap(const Obj& o, int width, int height, const std::shared_ptr<engine::Component>& target, const std::string& method)
{
    o->AddComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(width), static_cast<float>(height), 0 });
    o->AddComponent<engine::UIButton>()->OnClick.emplace_back(target, method);
}

// A menu entry: its button sprite hangs from its top-left corner, as the menu places it.
std::shared_ptr<engine::UIWidget> MenuEntry(const Obj& menu, const std::string& name, const std::shared_ptr<engine::Component>& row,
    const std::string& method, engine::Weak<engine::UILabel>& label)
{
    auto button = Button(menu, name, {}, row, method);
    auto sprite = button->Object()->GetComponent<engine::UISprite>();
    sprite->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    sprite->SetDimensions(ENTRY_WIDTH, ENTRY_HEIGHT);
    // The sprite hangs from its top-left corner and y grows upward, so half the width and minus
    // half the height, 95 and -27.5, is the middle of the entry.
    label = Label(button->ObjectPtr(), "label", { ENTRY_WIDTH / 2.0f, -ENTRY_HEIGHT / 2.0f, 0 });
    return sprite;
}

// Builds the action menu of one row. The menu object just holds references to its parts; the
// clicks go to the cell, which knows the comment they concern.
std::shared_ptr<AllianceCommentOp> Menu(const Obj& row, const std::shared_ptr<AllianceCommentViewCell>& cell)
{
    auto o = Child(row, "CommentOp");
    auto op = std::make_shared<AllianceCommentOp>();
    auto bg = Sprite(o, "EditBG", {}, MENU_WIDTH, static_cast<int>(AllianceCommentOp::ENTRY_HEIGHT));
    // With the pivot at the top, a change of height moves the lower edge and leaves the upper one
    // in place.
    bg->SetRawPivot(engine::UIWidget::Pivot::Top);
    op->EditBG = std::static_pointer_cast<engine::UIWidget>(bg);
    op->EditArrow = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "EditArrow", {}, 20, 30));
    op->View = MenuEntry(o, "View", cell, "OnClickView", op->lblView);
    op->Copy = MenuEntry(o, "Copy", cell, "OnClickCopy", op->lblCopy);
    op->Block = MenuEntry(o, "Block", cell, "OnClickBlock", op->lblBlock);
    o->Attach(op);
    // The menu starts closed, which matches the closed sprite that the edit button is given in
    // Cell.
    o->SetActive(false);
    return op;
}

std::shared_ptr<AllianceCommentViewCell> Cell(const Obj& shelf)
{
    auto o = Child(shelf, "cell");
    auto cell = std::make_shared<AllianceCommentViewCell>();
    TemplateParts::Area(o, ROW_WIDTH, ROW_HEIGHT);
    // The sender's picture asks for the sender's profile.
    auto group = Child(o, "avatarGroup", { 60, -62, 0 });
    Tap(group, 100, 100, cell, "OnClickView");
    cell->avatar = Picture(group, "avatar", {}, 100);
    // The group holds both the picture and its tap area, so switching the group off removes the
    // two together.
    cell->avatarGroup = group;
    auto badgeAt = Child(o, "badgeAt", { 60, -62, 0 });
    cell->badge = AllianceBadge::Build(badgeAt, "badge");
    // On the badge, which shows only where the sender's picture does not.
    Tap(cell->badge.Get()->ObjectPtr(), 100, 100, cell, "OnClickView");
    cell->lblUserName = Label(o, "lblUserName", { 130, -30, 0 });
    cell->lblleftTime = Label(o, "lblleftTime", { 620, -30, 0 });
    auto text = Label(o, "lblComment", { 130, -75, 0 });
    // The width is fixed and the height follows the text, so a long comment wraps onto more lines
    // instead of running on to the right.
    text->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    text->SetWidth(TEXT_WIDTH);
    Tap(text->ObjectPtr(), TEXT_WIDTH, 60, cell, "OnClickComment");
    cell->lblComment = text;
    // Kept as an object, not as a sprite, so that the blocked mark can be switched on and off as a
    // whole.
    cell->black = Sprite(o, "black", { 30, -105, 0 }, 30, 30)->ObjectPtr();
    auto iconObject = Child(o, "translationIcon", { 730, -80, 0 });
    auto icon = iconObject->AddComponent<TranslationIcon>();
    icon->circle = Sprite(iconObject, "circle", {}, 36, 36);
    icon->ico_state = Sprite(iconObject, "ico_state", {}, 30, 30);
    // The tap sits on the parent of both icon sprites, so it does not depend on which of them is
    // showing.
    Tap(iconObject, 40, 40, cell, "OnClickTranslation");
    cell->_translationIcon = icon;
    auto edit = Button(o, "btnEdit", { 810, -40, 0 }, cell, "OnClickEdit");
    auto editSprite = edit->Object()->GetComponent<engine::UISprite>();
    editSprite->SetDimensions(60, 60);
    editSprite->SetSpriteName(std::string(AllianceCommentViewCell::MENU_CLOSED));
    // The button's object and its sprite are kept apart: one to show or hide the button, the other
    // to change its picture.
    cell->btnEdit = edit->ObjectPtr();
    cell->btnEditSprite = editSprite;
    cell->CommentOp = Menu(o, cell);
    // The clicks wired above already name the cell, but it joins the row object here, once its
    // references are filled in.
    o->Attach(cell);
    return cell;
}

void BuildBoard(const Obj& root)
{
    auto view = std::make_shared<AllianceCommentView>();
    // The list's origin is its top-left corner. An x of -430 is half the row width of 860, which
    // centres the rows, and from y 190 the 450 units of height reach down to -260.
    auto listObject = Child(root, "listView", { -430, 190, 0 });
    auto list = listObject->AddComponent<ZRListView>();
    list->movement = ZRListView::Movement::Vertical;
    auto scrollObject = Child(listObject, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given as centre and size. A centre of 430, -225 with a size of 860 by 450
    // covers x from 0 to 860 and y from 0 down to -450, measured from the list's corner.
    clip->SetBaseClipRegion({ ROW_WIDTH / 2.0f, -LIST_HEIGHT / 2.0f, ROW_WIDTH, LIST_HEIGHT });
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    list->dragPanel = scroll;
    TapAreas::ListUnderItsRows(list);
    list->cellWidth = ROW_WIDTH;
    list->cellHeight = AllianceCommentView::ROW_HEIGHT;
    view->listView = list;
    auto shelf = Child(root, "shelf");
    // Switched off before the patterns are added, so neither of them appears on the page itself.
    shelf->SetActive(false);
    view->alianceCommentCell = Cell(shelf);
    auto moreObject = Child(shelf, "more");
    auto more = moreObject->AddComponent<ListViewItemMore>();
    more->loadMoreLabel = Label(moreObject, "label", { ROW_WIDTH / 2.0f, -MORE_HEIGHT / 2.0f, 0 });
    TemplateParts::Area(moreObject, ROW_WIDTH, MORE_HEIGHT);
    TapAreas::TopLeftCollider(moreObject, ROW_WIDTH, MORE_HEIGHT);
    moreObject->AddComponent<engine::UIButton>()->OnClick.emplace_back(more, "OnClick");
    // Off in its own right, not just through the shelf. The view switches it on while it makes a
    // load-more row and off again afterwards.
    moreObject->SetActive(false);
    view->itemMoreTemplate = more;
    auto empty = Child(root, "empty", { 0, 0, 0 });
    Label(empty, "text")->SetText(ZR::Translate("alliance.comment.empty"));
    // Hidden at first, so the board does not claim to be empty before a page has arrived.
    empty->SetActive(false);
    view->empty = empty;
    auto post = Button(root, "postButton", { 330, 240, 0 }, view, "postMsg");
    // The mediator also needs this object, to tie the busy indicator of a request to it.
    view->postButton = post->ObjectPtr();
    auto postLabel = Label(post->ObjectPtr(), "lblPostButton");
    postLabel->SetText(ZR::Translate("alliance.comment.post"));
    view->lblPostButton = postLabel;
    root->AddComponent<ReportLayout>()->height = 556;
    root->Attach(view);
    // Added after the view is attached, so the view is already on the object when the mediator is
    // registered.
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// One table serves both functions below, so registering the page and adding it to a library cannot
// drift apart.
constexpr FrameTemplates::Page PAGES[] {
    { AllianceCommentView::CONTENT_ID, &BuildBoard },
};

}

void AllianceCommentTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void AllianceCommentTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
