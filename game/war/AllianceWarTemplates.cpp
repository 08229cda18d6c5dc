/*
 * Builds the object trees of three dialog pages in code: the navigation, the war list and the
 * history. Each builder creates its view, makes the child objects, stores them in the view's
 * fields and passes the view to a page helper. The war row has a builder of its own, which the
 * list page uses for its hidden row template. One table pairs each content id with its builder,
 * and both entry points read it, so a new page is added by one entry there.
 */
#include "game/war/AllianceWarTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/social/ReportLayout.h"
#include "game/war/AllianceWarHistory.h"
#include "game/war/AllianceWarHistoryItem.h"
#include "game/war/AllianceWarItem.h"
#include "game/war/AllianceWarNavigation.h"
#include "game/war/AllianceWarView.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/UICastleSlot.h"
#include "ui/widgets/UIHelpContent.h"
#include <string_view>

using Obj = std::shared_ptr<engine::SceneObject>;

namespace {
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr int ROW_WIDTH = AllianceWarTemplates::ROW_WIDTH;
constexpr int ROW_HEIGHT = AllianceWarTemplates::ROW_HEIGHT;
constexpr int HISTORY_ROW_HEIGHT = 80;
constexpr int PAGE_HEIGHT = 556;

// A list places a row by its top-left corner: the row takes taps on the strip it is drawn on.
void RowCollider(const Obj& row, int height)
{
    auto box = row->AddComponent<engine::BoxCollider>();
    box->SetSize({ ROW_WIDTH, static_cast<float>(height), 0 });
    // A box is placed by its centre, so it is moved half a width right and half a height down. A
    // war row of height 150 gets the centre (500, -75), which covers x from 0 to 1000 and y from 0
    // to -150. Left at the origin, the box would cover just a quarter of the row.
    box->SetCenter({ ROW_WIDTH / 2.0f, -height / 2.0f, 0 });
}

// Rows extend rightwards from the list's origin, so the list starts at -500 to centre its 1000
// wide rows on the page. rowHeight is the step from one row to the next and has to agree with the
// height the row template was built with, or rows overlap or leave gaps.
std::shared_ptr<ZRListView> List(const Obj& root, float top, float rowHeight)
{
    auto list = Child(root, "listView", { -ROW_WIDTH / 2.0f, top, 0 })->AddComponent<ZRListView>();
    list->movement = ZRListView::Movement::Vertical;
    list->cellWidth = ROW_WIDTH;
    list->cellHeight = rowHeight;
    return list;
}

void BuildNavigation(const Obj& root)
{
    auto view = std::make_shared<AllianceWarNavigation>();
    // The bar lays its tabs out rightwards from its origin, the window's left edge.
    view->tabPage = TabPageTemplate::Panel(root, "tabPage", {}, "bar", { -ROW_WIDTH / 2.0f, 240, 0 }, true);
    view->helpContent = TemplateParts::HelpPanel(root);
    // Beside the three tabs, clear of the window's close button above them.
    view->btnHelp = Button(root, "btnHelp", { 420, 208, 0 }, view, "OnClickHelp");
    ReportLayout::Page(root, view, PAGE_HEIGHT, true);
    // Its tab pages stand at the tab panel's origin, so they follow it to the centre.
    TemplateParts::CentreOnWindow(root);
}

void BuildWarView(const Obj& root)
{
    auto view = std::make_shared<AllianceWarView>();
    view->listView = List(root, 200, ROW_HEIGHT);
    auto empty = Child(root, "emptyWarning", { 0, -20, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "lblEmptyWarning");
    auto row = AllianceWarTemplates::WarItem(root, "listItem");
    // WarItem returns an active row, and as a direct child of the page it would be drawn there.
    // Its copies inherit the switched-off state, so AllianceWarView::ItemForRowAtIndexPath has to
    // show each one.
    row->ObjectPtr()->SetActive(false);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);
    ReportLayout::Page(root, view, PAGE_HEIGHT, true);
}

void BuildHistory(const Obj& root)
{
    auto view = std::make_shared<AllianceWarHistory>();
    auto empty = Child(root, "emptyNotice", { 0, -20, 0 });
    Label(empty, "lblEmpty")->SetText("");
    view->emptyNotice = empty;
    // The four headings line up with the row's columns below. The list starts at x = -500, so a
    // heading's x is the cell's x minus 500: the icon at 100 gives -400, the attacker at 350 gives
    // -150, the defender at 650 gives 150 and the time at 900 gives 400. Move a heading and its
    // cell together.
    view->lblType = Label(root, "lblType", { -400, 200, 0 });
    view->lblAttacker = Label(root, "lblAttacker", { -150, 200, 0 });
    view->lblDefender = Label(root, "lblDefender", { 150, 200, 0 });
    view->lblTime = Label(root, "lblTime", { 400, 200, 0 });
    view->listView = List(root, 170, HISTORY_ROW_HEIGHT);
    auto shelf = Child(root, "shelf");
    // Here the parent is switched off rather than the templates. The row's own flag stays on, in
    // contrast to the war list's row, which is switched off itself.
    shelf->SetActive(false);
    auto rowObject = Child(shelf, std::string(AllianceWarHistoryItem::TYPE_NAME));
    RowCollider(rowObject, HISTORY_ROW_HEIGHT);
    auto row = std::make_shared<AllianceWarHistoryItem>();
    row->bg = Sprite(rowObject, "bg", { ROW_WIDTH / 2.0f, -HISTORY_ROW_HEIGHT / 2.0f, 0 }, ROW_WIDTH, HISTORY_ROW_HEIGHT);
    row->icoType = Sprite(rowObject, "icoType", { 100, -HISTORY_ROW_HEIGHT / 2.0f, 0 }, 50, 50);
    row->lblAttacker = Label(rowObject, "lblAttacker", { 350, -HISTORY_ROW_HEIGHT / 2.0f, 0 });
    row->lblDefender = Label(rowObject, "lblDefender", { 650, -HISTORY_ROW_HEIGHT / 2.0f, 0 });
    row->lblTime = Label(rowObject, "lblTime", { 900, -HISTORY_ROW_HEIGHT / 2.0f, 0 });
    rowObject->Attach(row);
    view->itemTemplate = row;
    // Built to the size of a history row, since the list has one cell height for its rows.
    view->moreTemplate = TemplateParts::LoadMoreRow(shelf, std::string(ListViewItemMoreLoading::TYPE_NAME), ROW_WIDTH, HISTORY_ROW_HEIGHT, false);
    ReportLayout::Page(root, view, PAGE_HEIGHT, false);
}

}

// Positions in here count from the row's top-left corner, so x runs from 0 to 1000 and y from 0
// down to -150. The row object is filled field by field and attached at the end; the caller
// decides whether it stays visible.
std::shared_ptr<AllianceWarItem> AllianceWarTemplates::WarItem(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    RowCollider(o, ROW_HEIGHT);
    auto row = std::make_shared<AllianceWarItem>();
    row->attackAvatar = Picture(o, "attackAvatar", { 80, -60, 0 }, 90);
    row->lblAttackName = Label(o, "lblAttackName", { 150, -30, 0 });
    auto count = Child(o, "attackCount", { 150, -70, 0 });
    Sprite(count, "ico", {}, 30, 30);
    // Placed relative to the count's object: 150 + 30 puts the number at x = 180 in the row, and
    // moving the count moves its icon with it.
    row->lblAttackCount = Label(count, "lblAttackCount", { 30, 0, 0 });
    row->midIco = Sprite(o, "midIco", { ROW_WIDTH / 2.0f, -60, 0 }, AllianceWarItem::VS_WIDTH, AllianceWarItem::VS_HEIGHT);
    // Drawn as high as the row and in front of it, whatever of its pictures shows: a tap on
    // the target goes to the target, not to the row under it.
    auto target = Child(o, "defense", { 880, -60, -1 });
    // This box keeps the default centre because the target's origin is its middle. In the row it
    // covers x from 820 to 940 and y from 0 to -120.
    target->AddComponent<engine::BoxCollider>()->SetSize({ 120, 120, 0 });
    target->AddComponent<engine::UIWidget>()->SetDimensions(120, 120);
    // The handler is given by name, so renaming the method on the row means changing this string
    // too. The same holds for the row's own tap below.
    engine::EventDelegate::Add(target->AddComponent<engine::UIButton>()->OnClick, { row, "OnClickDefense" });
    // The picture, the castle, the throne and the tower all stand at the target's origin, so they
    // overlap when shown together.
    row->defenseTexture = Picture(target, "defenseTexture", {}, 100);
    row->castleSlot = Child(target, "castleSlot")->AddComponent<UICastleSlot>();
    row->throneIco = Sprite(target, "throneIco", {}, 100, 100)->ObjectPtr();
    row->towerPart = Sprite(target, "towerPart", {}, 40, 60)->ObjectPtr();
    row->lblDefenseName = Label(o, "lblDefenseName", { 760, -30, 0 });
    row->lblDefensePos = Label(o, "lblDefensePos", { 760, -60, 0 });
    auto defenders = Child(o, "defenseCount", { 760, -90, 0 });
    Sprite(defenders, "ico", {}, 30, 30);
    row->lblDefenseCount = Label(defenders, "lblDefenseCount", { 30, 0, 0 });
    row->lblTroops = Label(o, "lblTroops", { ROW_WIDTH / 2.0f, -100, 0 });
    auto bar = TemplateParts::Bar(o, "timeBar", { 300, -130, 0 }, 400);
    row->timeBar = bar;
    // A child of the bar, so its x adds to the bar's: 300 + 200 = 500, the middle of the row.
    row->lblTime = Label(bar->ObjectPtr(), "lblTime", { 200, 0, 0 });
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { row, "OnClickItem" });
    o->Attach(row);
    return row;
}

namespace {

constexpr FrameTemplates::Page PAGES[] {
    { AllianceWarNavigation::CONTENT_ID, &BuildNavigation },
    { AllianceWarView::CONTENT_ID, &BuildWarView },
    { AllianceWarHistory::CONTENT_ID, &BuildHistory },
};

}

void AllianceWarTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void AllianceWarTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
