/*
 * Builds three templates in code: the bookmark dialog, its list page and the add-bookmark dialog.
 * Each builder creates a view, hangs child objects with their widgets under the given root, stores
 * them in the view's fields and hands the view to ReportLayout::Page. Clicks and changes are bound
 * by method name, so a renamed handler has to be renamed here as well. The row template is built
 * separately and stored in the list page.
 */
#include "game/march/BookmarkTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/input/Collider.h"
#include "game/march/AddBookMark.h"
#include "game/march/BookMarkInfoList.h"
#include "game/march/BookMarkListItem.h"
#include "game/march/BookMarkNavigation.h"
#include "game/march/MapListTemplate.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"
#include <string>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Sprite;

// The list page is fitted to these sizes. Its x of -430 is half of 860, which centres the list,
// and four rows of 90 make it 360 high, so from y 160 it ends at -200, above the edit bar's raised
// place at -230.
constexpr int ROW_WIDTH = 860;
constexpr int ROW_HEIGHT = 90;

// Makes a check box whose check sprite has the same 40 by 40 size as its click area. The method is
// called on the target at each change, so the caller passes the component that owns the handler.
std::shared_ptr<engine::UIToggle> Toggle(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& target,
    const std::string& method)
{
    auto o = Child(parent, name, at);
    o->AddComponent<engine::BoxCollider>()->SetSize({ 40, 40, 0 });
    auto toggle = o->AddComponent<engine::UIToggle>();
    toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "check", {}, 40, 40));
    engine::EventDelegate::Add(toggle->OnChange, { target, method });
    return toggle;
}

void BuildNavigation(const Obj& root)
{
    // Only the empty tab panel is made here; BookMarkNavigation::BuildTabs adds the pages at run
    // time, once the bookmarks have arrived.
    auto view = std::make_shared<BookMarkNavigation>();
    // The tabs are laid out from the bar's left end, the page's left edge.
    view->tabPage = TabPageTemplate::Panel(root, "tabPage", {}, "bar", { -500, 240, 0 });
    ReportLayout::Page(root, view, 556);
    // The list page inside is laid out around the centre of its tab panel.
    TemplateParts::CentreOnWindow(root);
}

// A row: the kind, the name, the cell link, go-to and edit buttons, and the check.
std::shared_ptr<BookMarkListItem> Row(const Obj& parent)
{
    auto o = Child(parent, "itemTemplate");
    MapListTemplate::RowCollider(*o, ROW_WIDTH, ROW_HEIGHT);
    auto row = std::make_shared<BookMarkListItem>();
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { row, "OnClickItem" });
    // The y of -45 is half of ROW_HEIGHT, which sets the icon, the buttons and the check on one
    // line, with the name at -30 above it and the cell link at -65 below.
    row->icoType = Sprite(o, "icoType", { 50, -45, 0 }, 60, 60);
    row->lblName = Label(o, "lblName", { 120, -30, 0 });
    auto linkObject = Child(o, "linkCoord", { 120, -65, 0 });
    // The link has its own button and collider, apart from those of the row. Its click runs
    // OnLink, and BookMarkListItem::Awake adds the handler that goes to the cell.
    auto link = linkObject->AddComponent<LinkButton>();
    link->lblText = Label(linkObject, "lblText");
    auto linkButton = linkObject->AddComponent<engine::UIButton>();
    linkObject->AddComponent<engine::BoxCollider>()->SetSize({ 200, 30, 0 });
    engine::EventDelegate::Add(linkButton->OnClick, { link, "OnLink" });
    link->btn = linkButton;
    auto edit = Button(o, "btnEdit", { 560, -45, 0 }, row, "OnEdit");
    Label(edit->ObjectPtr(), "lblEdit");
    auto go = Button(o, "btnGoto", { 730, -45, 0 }, row, "OnGoto");
    row->lblgoto = Label(go->ObjectPtr(), "lblgoto");
    row->cbxEdit = Toggle(o, "cbxEdit", { 820, -45, 0 }, row, "OnClickToggle");
    o->Attach(row);
    // This row is only the pattern for the list's rows, so it stays inactive and is not shown
    // itself.
    o->SetActive(false);
    return row;
}

void BuildInfoList(const Obj& root)
{
    auto view = std::make_shared<BookMarkInfoList>();
    // Under the navigation's tabs, down to the edit bar where it slides up to.
    view->listView = MapListTemplate::Build(root, "listView", { -430, 160, 0 }, ZRListView::Movement::Vertical, ROW_WIDTH, ROW_HEIGHT, ROW_WIDTH, 4 * ROW_HEIGHT);
    view->itemTemplate = Row(root);
    auto empty = Child(root, "empty");
    Label(empty, "lblEmpty")->SetText("");
    view->empty = empty;
    // The edit bar slides up from under the page.
    auto bar = Child(root, "editBar", { 0, -330, 0 });
    auto tween = bar->AddComponent<engine::TweenPosition>();
    // The start equals the bar's own position, so the bar does not jump when the tween begins; it
    // then rises 100 units in 0.2 seconds.
    tween->From = { 0, -330, 0 };
    tween->To = { 0, -230, 0 };
    tween->Duration = 0.2f;
    // Disabled at first, so the bar stays down until edit mode starts the tween.
    tween->SetEnabled(false);
    view->editTween = std::static_pointer_cast<engine::UITweener>(tween);
    // This check stands for all bookmarks, unlike the cbxEdit of a row, which ticks a single one.
    view->cbxEdit = Toggle(bar, "cbxEdit", { -380, 0, 0 }, view, "OnEdit");
    view->lblAll = Label(bar, "lblAll", { -340, 0, 0 });
    Button(bar, "btnCloseEdit", { 100, 0, 0 }, view, "OnCloseEdit");
    auto remove = Button(bar, "btnDelete", { 300, 0, 0 }, view, "OnDelete");
    view->lblDelete = Label(remove->ObjectPtr(), "lblDelete");
    ReportLayout::Page(root, view, 556);
}

void BuildAdd(const Obj& root)
{
    auto view = std::make_shared<AddBookMark>();
    view->lblCoord = Label(root, "lblCoord", { 0, 120, 0 });
    auto inputObject = Child(root, "txtName", { 0, 70, 0 });
    inputObject->AddComponent<engine::BoxCollider>()->SetSize({ 400, 40, 0 });
    auto input = inputObject->AddComponent<engine::UIInput>();
    input->Label = Label(inputObject, "label");
    engine::EventDelegate::Add(input->OnChange, { view, "OnNameChange" });
    view->txtName = input;
    view->lblTypeDesc = Label(root, "lblTypeDesc", { 0, 20, 0 });
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // Spaces the three toggles evenly around the centre: x is -150, 0 and 150 for i of 0, 1
        // and 2.
        const engine::Vector3 at { -150.f + 150.f * static_cast<float>(i), -30, 0 };
        auto toggle = Toggle(root, "toggle" + n, at, view, "OnSelect");
        toggle->Group = 0;
        view->toggles.push_back(toggle);
        view->icos.push_back(Sprite(toggle->ObjectPtr(), "ico", { 0, 0, 0 }, 50, 50));
        view->labels.push_back(Label(toggle->ObjectPtr(), "label", { 0, -40, 0 }));
    }
    // The order follows the values of BookMarkType, FAVORITE 0, FRIEND 1 and ENEMIES 2, so a
    // toggle's index equals its kind. The names have to match "bm_" plus the stem, which the list
    // rows use for the same sprites.
    view->icos[0].Get()->SetSpriteName("bm_favorite");
    view->icos[1].Get()->SetSpriteName("bm_friend");
    view->icos[2].Get()->SetSpriteName("bm_enemies");
    auto ok = Button(root, "btnOK", { -110, -120, 0 }, view, "OnAddBookMark");
    view->btnOK = ok;
    view->lblOk = Label(ok->ObjectPtr(), "lblOk");
    auto share = Button(root, "btnShare", { 110, -120, 0 }, view, "OnShareBookMark");
    view->btnShare = share;
    view->lblShare = Label(share->ObjectPtr(), "lblShare");
    ReportLayout::Page(root, view, 320);
    TemplateParts::CentreOnWindow(root);
}

// Pairs each content id with its builder. The list page takes its id from BookMarkNavigation, so
// BuildTabs asks for the very id registered here.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::BOOKMARK_NAVIGATION, &BuildNavigation },
    { BookMarkNavigation::LIST_CONTENT_ID, &BuildInfoList },
    { ContentID::ADD_BOOKMARK, &BuildAdd },
};

}

// Register and AddTo read the same table, so a new page needs only a builder and a row in PAGES to
// reach both.
void BookmarkTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void BookmarkTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
