/*
 * Builds the object trees of the activity pages in code and offers them to the frame by content
 * id. Each Build function creates a view, hangs labels, sprites, lists and buttons under the given
 * root, stores references to them in the view's fields, attaches the view and then adds the
 * component that registers its mediator. Row templates stand on a shelf apart from the visible
 * page, and the views refer to them there. Coordinates run down from the page's top with falling
 * y, and list heights are worked out from the shared edges, so moving an edge constant resizes the
 * lists that use it.
 */
#include "game/events/activity/ActivityTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/events/activity/ActivityAllianceView.h"
#include "game/events/activity/ActivityEventRows.h"
#include "game/events/activity/ActivityImageItem.h"
#include "game/events/activity/ActivityNavigation.h"
#include "game/events/activity/ActivityPaymentView.h"
#include "game/events/activity/ActivityPreDetailView.h"
#include "game/events/activity/ActivityRewardDisplayView.h"
#include "game/events/activity/ActivityTabEventView.h"
#include "game/events/activity/ActivityTabLogView.h"
#include "game/events/activity/ActivityTopUpView.h"
#include "game/events/activity/StageProgressTagUI.h"
#include "game/events/activity/StageProgressUI.h"
#include "game/items/ItemTemplateParts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/UIHelpContent.h"
#include <array>
#include <memory>
#include <string>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// Shared by lists, grids and row backgrounds. Lists start at x = -ROW_WIDTH / 2, that is -400,
// which centres them on the window.
constexpr float ROW_WIDTH = 800;
// The pages stand on the window's centre; its header's buttons take the strip above this.
constexpr float PAGE_TOP = 248;
// The tab bar of the point event dialog, under the header, and the pages below it.
constexpr float TAB_HEIGHT = 64;
// 248 - 64 - 10 = 174, the last 10 being a gap under the tab bar.
constexpr float TABBED_TOP = PAGE_TOP - TAB_HEIGHT - 10;
// Common lower edge: a list's height is its top minus this value, so a list starting at 174 would
// be 174 + 265 = 439 high.
constexpr float PAGE_BOTTOM = -265;
constexpr float BANNER_WIDTH = 640, BANNER_HEIGHT = 200;
// The nearer collider takes a tap when their depths tie: a row this far back lies behind
// its buttons (at 0) and before its list's drag area (from 0.5).
constexpr float BEHIND_ITS_BUTTONS = 0.25f;

// A list whose view's top-left corner stands at at, clipped to width x height.
std::shared_ptr<ZRListView> ViewList(const Obj& parent, engine::Vector3 at, float width, float height, float cellHeight)
{
    // ScrollList takes the cell height before the view height, the reverse of this function's
    // order; both are floats, so a swap would compile unnoticed.
    return TemplateParts::ScrollList(parent, at, width, cellHeight, height);
}

std::shared_ptr<ZRListView> HorizontalList(const Obj& parent, engine::Vector3 at, float width, float height, float cellWidth)
{
    // The view height serves as the cell height too, so one row of cells fills the list from top
    // to bottom.
    auto list = TemplateParts::ScrollList(parent, at, width, height, height);
    list->movement = ZRListView::Movement::Horizontal;
    // The direction is set on the list, which places the cells, and on the scroll view, which
    // follows the drag; the two have to agree. This relies on ScrollList having set dragPanel.
    list->dragPanel.Get()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    list->cellWidth = cellWidth;
    return list;
}

std::shared_ptr<engine::UIGrid> Grid(const Obj& parent, const std::string& name, engine::Vector3 at, float cell)
{
    // One cell per line and a full row's width stack the cells in a single column, cell units
    // apart. Some rows read CellHeight back to size themselves, as ActivityLogItem::getHeight
    // does, so the value passed here also drives their height.
    auto grid = Child(parent, name, at)->AddComponent<engine::UIGrid>();
    grid->CellWidth = ROW_WIDTH;
    grid->CellHeight = cell;
    grid->MaxPerLine = 1;
    return grid;
}

// A button with a text on it.
std::shared_ptr<engine::UIButton> TextButton(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& target,
    const std::string& method, engine::Weak<engine::UILabel>& text, const std::string& textName)
{
    // The method is given by name, so it has to match a name the target makes callable, as
    // ActivityLogSubItem::Methods does for "OnCheckReward". A misspelt name still compiles.
    auto button = Button(parent, name, at, target, method);
    // The caller's field receives the label, which is a child of the button and so is hidden and
    // moved along with it.
    text = Label(button->ObjectPtr(), textName);
    return button;
}

// Row can be any component with the fields ico, lblName and lblCount; a type without them fails to
// compile. The leader rewards and the reward display rows are both built this way.
template <typename Row>
std::shared_ptr<Row> ItemRow(const Obj& shelf, const std::string& name)
{
    auto o = Child(shelf, name);
    auto row = std::make_shared<Row>();
    row->ico = Picture(o, "ico", { 40, -35, 0 }, 60);
    row->lblName = Label(o, "lblName", { 90, -25, 0 });
    row->lblCount = Label(o, "lblCount", { 90, -50, 0 });
    o->Attach(row);
    return row;
}

std::shared_ptr<StageProgressUI> StageBar(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = Child(parent, name, at);
    auto bar = std::make_shared<StageProgressUI>();
    bar->movement = StageProgressUI::GMovement::Horizontal;
    // Height holds the length of the bar even though it runs horizontally; the foreground sprite
    // accordingly starts with width 0 and a fixed thickness of 20.
    bar->Height = static_cast<int32_t>(ActivityTabEventView::BAR_LENGTH);
    bar->mFG = Sprite(o, "fg", {}, 0, 20);
    bar->m_body = Child(o, "body");
    auto tagObject = Child(o, "stageTag", { 0, 20, 0 });
    auto tag = std::make_shared<StageProgressTagUI>();
    tag->lblPoint = Label(tagObject, "lblPoint", { 0, 20, 0 });
    tag->icon = Sprite(tagObject, "icon", {}, 40, 40);
    tagObject->Attach(tag);
    // The collider matches the 40 x 40 icon, so the tappable area is the icon and not the point
    // label above it.
    tagObject->AddComponent<engine::BoxCollider>()->SetSize({ 40, 40, 0 });
    auto click = tagObject->AddComponent<engine::UIButton>();
    engine::EventDelegate::Add(click->OnClick, { tag, "OnClickTag" });
    // Switched off once it is complete, so the tag held in stageTag neither shows nor takes taps
    // at the bar's start.
    tagObject->SetActive(false);
    bar->stageTag = tagObject;
    o->Attach(bar);
    return bar;
}

std::shared_ptr<ActivityKVKItem> KingdomRow(const Obj& shelf)
{
    auto o = Child(shelf, "kvkItemTemp");
    auto row = std::make_shared<ActivityKVKItem>();
    row->crossleft_national = Sprite(o, "crossleft_national", { 30, -30, 0 }, 50, 34);
    // Starts at the full BAR_WIDTH. The score label begins 10 units inside its left edge, and the
    // effect picture stands at the bar's own origin.
    row->crossleft_progress = Sprite(o, "crossleft_progress", { 70, -30, 0 }, ActivityKVKItem::BAR_WIDTH, 30);
    row->crossleft_score = Label(o, "crossleft_score", { 80, -30, 0 });
    row->crossleft_kingdomname = Label(o, "crossleft_kingdomname", { 80, -5, 0 });
    row->effect = Picture(o, "effect", { 70, -30, 0 }, 30);
    Child(o, "progress", { 0, -60, 0 });
    o->Attach(row);
    // Made after the row is attached, with the row itself as target, so a press calls Jump on the
    // row it belongs to.
    row->btngoto = Button(o, "btngoto", { 700, -30, 0 }, row, "Jump");
    return row;
}

std::shared_ptr<ActivityPointItem> PointRow(const Obj& shelf)
{
    // Four columns at x = 20, 500, 650 and 740 share one baseline at -25, the middle of the
    // 50-high cells that second_list gives these rows.
    auto o = Child(shelf, "point_Item");
    auto row = std::make_shared<ActivityPointItem>();
    row->lblKey = Label(o, "lblKey", { 20, -25, 0 });
    row->lblValue = Label(o, "lblValue", { 500, -25, 0 });
    row->lblProgress = Label(o, "lblProgress", { 650, -25, 0 });
    row->gou = Sprite(o, "gou", { 740, -25, 0 }, 30, 30);
    o->Attach(row);
    return row;
}

std::shared_ptr<ActivityParticipateItem> ParticipantRow(const Obj& parent, size_t index)
{
    // Rows step down by 80: index 0 stands at -120 and index 2 at -280. Index 3 would land at
    // -360, the line where EventPage puts the tips and the button of this section.
    auto o = Child(parent, "participate" + std::to_string(index), { 20, -120 - 80 * static_cast<float>(index), 0 });
    auto row = std::make_shared<ActivityParticipateItem>();
    row->ico = Picture(o, "ico", { 40, -35, 0 }, 60);
    row->lblName = Label(o, "lblName", { 100, -25, 0 });
    row->lblPoint = Label(o, "lblPoint", { 600, -25, 0 });
    o->Attach(row);
    return row;
}

// Fills the event tab: a clipped scroll view whose content holds a fixed first block and a run of
// sections, with help panel and help button outside the scroll. Row templates go to the shelf, and
// the finished view is handed to the dialog at the end.
void EventPage(const Obj& o, const std::shared_ptr<ActivityPaymentView>& dialog)
{
    auto view = std::make_shared<ActivityTabEventView>();
    auto shelf = ItemTemplateParts::Shelf(o);
    // 174 + 265 = 439, the space from under the tabs to the common bottom edge.
    constexpr float viewHeight = TABBED_TOP - PAGE_BOTTOM;
    auto scroll = Child(o, "scrollView", { -ROW_WIDTH / 2, TABBED_TOP, 0 });
    auto panel = scroll->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given by its centre, while the scroll object stands at the top-left corner. A
    // centre of (400, -219.5) therefore makes it reach 800 to the right and 439 down from that
    // corner.
    panel->SetBaseClipRegion({ ROW_WIDTH / 2, -viewHeight / 2, ROW_WIDTH, viewHeight });
    auto sv = scroll->AddComponent<engine::UIScrollView>();
    sv->SetMovement(engine::UIScrollView::Movement::Vertical);
    view->scrollView = sv;
    auto content = Child(scroll, "content");
    view->content = content;
    // Starts as large as the visible area, so the page can be dragged before its content is
    // measured.
    view->box_collider = content->AddComponent<engine::BoxCollider>();
    view->box_collider.Get()->SetSize({ ROW_WIDTH, viewHeight, 0 });
    // The drag area lies behind what it holds: the stage marks take their own taps.
    view->box_collider.Get()->SetCenter({ 0, 0, 1 });
    auto shadow = Child(o, "shadow")->AddComponent<ZRListViewShadow>();
    // The shadow stands beside the scroll object, not inside it, so it keeps its place while the
    // content moves; dragPanel tells it which scroll view it belongs to.
    shadow->dragPanel = sv;
    view->shadow = shadow;

    auto first = Child(content, "first");
    view->first_lblTimeName = Label(first, "first_lblTimeName", { 20, -20, 0 });
    view->first_lblTime = Label(first, "first_lblTime", { 300, -20, 0 });
    view->first_lblPointName = Label(first, "first_lblPointName", { 20, -60, 0 });
    view->first_lblPoint = Label(first, "first_lblPoint", { 200, -60, 0 });
    view->first_lblDesc = Label(first, "first_lblDesc", { 20, -100, 0 });
    // The slider and the limit mark are both placed at this object's origin, so a distance along
    // the bar means the same x for either.
    auto barRow = Child(first, "bar", { 40, -160, 0 });
    view->m_slider = StageBar(barRow, "m_slider", {});
    view->limitPoint = Sprite(barRow, "limitPoint", {}, 20, 30);
    view->lblDifficultly = Label(first, "lblDifficultly", { 500, -60, 0 });
    // The loop follows the size of the view's array. Stars 30 wide stand 36 apart, at 620, 656 and
    // so on, which leaves gaps of 6.
    for (size_t i = 0; i < view->star.size(); ++i)
        view->star[i] = Sprite(first, "star" + std::to_string(i), { 620 + 36 * static_cast<float>(i), -60, 0 }, 30, 30);

    // The sections below are placed by the page after their lists are filled.
    auto sections = Child(content, "sections", { 0, -240, 0 });
    auto cross = Child(sections, "crossbody");
    view->crossbody = cross;
    auto crossFirst = Child(cross, "first");
    view->lblCrosstitle = Label(crossFirst, "lblCrosstitle", { 20, -20, 0 });
    view->spKvkBG = Sprite(crossFirst, "spKvkBG", { 0, -40, 0 }, static_cast<int>(ROW_WIDTH), 72);
    // The cell height of 60 fits KingdomRow, whose bar and button stand at -30, half way down the
    // cell.
    view->gridKvk = Grid(crossFirst, "gridKvk", { 0, -60, 0 }, 60);
    view->kvkItemTemp = KingdomRow(shelf);
    auto crossSecond = Child(cross, "second", { 0, -200, 0 });
    view->lblCrossdesctitle = Label(crossSecond, "lblCrossdesctitle", { 20, 0, 0 });
    view->lblCrossDesc = Label(crossSecond, "lblCrossDesc", { 20, -40, 0 });

    auto second = Child(sections, "second");
    view->second = second;
    view->second_lblTitle = Label(second, "second_lblTitle", { 20, -20, 0 });
    view->second_lblDesc = Label(second, "second_lblDesc", { 20, -50, 0 });
    view->second_title_name = Label(second, "second_title_name", { 20, -80, 0 });
    view->second_title_point = Label(second, "second_title_point", { 500, -80, 0 });
    // The border is 4 larger than the background in both directions. The fourth and sixth sections
    // use the same difference, so change each pair together.
    view->second_bg = Sprite(second, "second_bg", {}, static_cast<int>(ROW_WIDTH), 96);
    view->second_border = Sprite(second, "second_border", {}, static_cast<int>(ROW_WIDTH) + 4, 100);
    view->second_list = Grid(second, "second_list", { 0, -100, 0 }, 50);
    view->second_line = Child(second, "second_line", { 0, -110, 0 });
    auto doubles = Sprite(second, "doubleImage", { 700, -20, 0 }, 60, 40);
    // The field keeps the scene object instead of the sprite, so switching it off takes the label
    // beneath it along.
    view->doubleImage = doubles->ObjectPtr();
    view->lblDouble = Label(doubles->ObjectPtr(), "lblDouble");
    view->point_Item = PointRow(shelf);

    auto fourth = Child(sections, "fourth");
    view->fourth = fourth;
    view->fourth_lblTitle = Label(fourth, "fourth_lblTitle", { 20, -20, 0 });
    view->fourth_lblDescTitle = Label(fourth, "fourth_lblDescTitle", { 20, -50, 0 });
    view->fourth_lblDesc = Label(fourth, "fourth_lblDesc", { 20, -80, 0 });
    view->fourth_bg = Sprite(fourth, "fourth_bg", {}, static_cast<int>(ROW_WIDTH), 125);
    view->fourth_border = Sprite(fourth, "fourth_border", {}, static_cast<int>(ROW_WIDTH) + 4, 129);
    view->fourth_list = Grid(fourth, "fourth_list", { 0, -110, 0 }, 70);
    view->fourth_lblTips = Label(fourth, "fourth_lblTips", { 20, -155, 0 });
    // The call fills two fields: the button is returned, and its label goes into
    // fourth_lblCheckMore through the reference argument.
    view->fourth_check_more = TextButton(fourth, "fourth_check_more", { 650, -152, 0 }, view, "OnFourthClick", view->fourth_lblCheckMore, "fourth_lblCheckMore");
    view->fourth_line = Child(fourth, "fourth_line", { 0, -220, 0 });
    view->leader_reward_item = ItemRow<ActivityLeaderRewardItem>(shelf, "leader_reward_item");

    auto fifth = Child(sections, "fifth");
    view->fifth = fifth;
    view->fifth_lblTitle = Label(fifth, "fifth_lblTitle", { 20, -20, 0 });
    view->fifth_lblDesc = Label(fifth, "fifth_lblDesc", { 20, -50, 0 });
    view->fifth_lblTips = Label(fifth, "fifth_lblTips", { 20, -360, 0 });
    view->fifth_check_more = TextButton(fifth, "fifth_check_more", { 650, -360, 0 }, view, "OnFifthClick", view->fifth_lblCheckMore, "fifth_lblCheckMore");
    // One row is built for each slot of the fixed array. These rows are part of the page itself
    // and not templates on the shelf.
    for (size_t i = 0; i < view->participateList.size(); ++i)
        view->participateList[i] = ParticipantRow(fifth, i);
    view->fifth_empty = Child(fifth, "fifth_empty", { 400, -200, 0 });

    // Laid out like the fourth section, with a reward grid of 70-high cells, and starting at the
    // same origin: the sections overlap until the page places them.
    auto six = Child(sections, "six");
    view->six = six;
    view->six_lblStage = Label(six, "six_lblStage", { 20, -20, 0 });
    view->six_pointname = Label(six, "six_pointname", { 300, -20, 0 });
    view->six_point = Label(six, "six_point", { 500, -20, 0 });
    view->six_title = Label(six, "six_title", { 20, -60, 0 });
    view->six_lblDescTitle = Label(six, "six_lblDescTitle", { 20, -90, 0 });
    view->six_bg = Sprite(six, "six_bg", {}, static_cast<int>(ROW_WIDTH), 125);
    view->six_border = Sprite(six, "six_border", {}, static_cast<int>(ROW_WIDTH) + 4, 129);
    view->six_list = Grid(six, "six_list", { 0, -120, 0 }, 70);
    view->six_check_more = TextButton(six, "six_check_more", { 650, -230, 0 }, view, "OnSixClick", view->six_lblCheckMore, "six_lblCheckMore");

    // Put under the page's root instead of the scrolled content, so the help is neither clipped
    // nor carried away by scrolling.
    view->helpContent = TemplateParts::HelpPanel(o);
    // Right of the tabs, clear of the header's close button.
    view->lblHelp = Button(o, "lblHelp", { 420, TABBED_TOP + TAB_HEIGHT / 2, 0 }, view, "OnClickHelp");
    o->Attach(view);
    dialog->Activity_tab_event = view;
}

std::shared_ptr<ActivityLogSubItem> LogEntry(const Obj& shelf)
{
    auto o = Child(shelf, "item");
    auto entry = std::make_shared<ActivityLogSubItem>();
    auto body = Child(o, "body");
    entry->body = body;
    entry->rank = Sprite(body, "rank", { 40, -30, 0 }, 50, 50);
    entry->lblRank = Label(body, "lblRank", { 40, -30, 0 });
    entry->lblName = Label(body, "lblName", { 100, -30, 0 });
    // The title and its background hang on the outer object because ActivityLogSubItem::SetData
    // hides the body for a heading and would otherwise hide them as well.
    entry->lblTitle = Label(o, "lblTitle", { 20, -30, 0 });
    // The width of 224 equals TITLE_PADDING, the width SetData gives a title whose label measures
    // 0.
    entry->titleBg = Sprite(o, "titleBg", { 0, -30, 0 }, 224, 40);
    o->Attach(entry);
    // Part of the body, so a heading hides it with the rest. The reward text goes into
    // lblCheckRewardName, which Awake fills.
    entry->btnCheck = TextButton(body, "btnCheck", { 680, -30, 0 }, entry, "OnCheckReward", entry->lblCheckRewardName, "lblCheckRewardName");
    return entry;
}

std::shared_ptr<ActivityLogItem> LogRow(const Obj& shelf)
{
    auto o = Child(shelf, "logItem");
    auto row = std::make_shared<ActivityLogItem>();
    // The heights 80 and 84 are those ActivityLogItem::SetData arrives at for a period without
    // entries; each entry adds one grid cell.
    row->bg = Sprite(o, "bg", {}, static_cast<int>(ROW_WIDTH), 80);
    row->border = Sprite(o, "border", {}, static_cast<int>(ROW_WIDTH) + 4, 84);
    row->stage = Sprite(o, "stage", { 0, -11, 0 }, 30, 30);
    // A child of the badge, so hiding the badge for a period without stages hides the text too.
    row->lblStage = Label(row->stage.Get()->ObjectPtr(), "lblStage");
    row->lblDesc = Label(o, "lblDesc", { ActivityLogItem::TEXT_X, ActivityLogItem::TEXT_Y, 0 });
    // The 60 is the height each entry adds to the row, both in SetData and in getHeight. Changing
    // it here resizes the log rows without further edits.
    row->grid = Grid(o, "grid", { 0, -50, 0 }, 60);
    row->item = LogEntry(shelf);
    o->Attach(row);
    return row;
}

// Builds either log page; Page is deduced from the dialog's field, and the page's type decides
// which mediator is registered for it. The list starts at 174 - 40 = 134 and is 134 + 265 = 399
// high. Its cell height of 80 is just a starting value, since the page answers with a height for
// each row.
template <typename Page>
void LogPage(const Obj& o, engine::Weak<Page>& field)
{
    auto page = std::make_shared<Page>();
    auto shelf = ItemTemplateParts::Shelf(o);
    page->lblDesc = Label(o, "lblDesc", { -380, TABBED_TOP - 15, 0 });
    // Its own clipping panel from the start: the page wakes hidden, after the window has
    // set the depths of the panels it holds.
    page->listView = ViewList(o, { -ROW_WIDTH / 2, TABBED_TOP - 40, 0 }, ROW_WIDTH, TABBED_TOP - 40 - PAGE_BOTTOM, 80);
    page->empty = Sprite(o, "empty", { 0, 0, 0 }, 200, 200);
    page->logItem = LogRow(shelf);
    o->Attach(page);
    o->AddComponent<__RegisterMediator>();
    // The field is weak and does not keep the page alive, so the page has to be attached to its
    // object before this function ends.
    field = page;
}

void BuildPayment(const Obj& root)
{
    auto view = std::make_shared<ActivityPaymentView>();
    // The bar lays its tabs out from its top-left corner.
    auto panel = TabPageTemplate::Panel(root, "tabPage", {}, "tabBar", { -500, PAGE_TOP, 0 }, false);
    // The dialog shows and hides its pages itself.
    if (auto swap = panel->page.Get())
        engine::SceneObject::DestroyImmediate(swap->ObjectPtr());
    // The object behind this reference was just destroyed, so the reference is cleared with it.
    panel->page = {};
    view->tabPage = panel;
    EventPage(Child(root, "Activity_tab_event"), view);
    auto log = Child(root, "Activity_tab_log");
    LogPage(log, view->Activity_tab_log);
    // Both log pages start hidden, which leaves the event page as the one on view when the dialog
    // opens.
    log->SetActive(false);
    auto lord = Child(root, "Activity_tab_lord");
    LogPage(lord, view->Activity_tab_lord);
    lord->SetActive(false);
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

std::shared_ptr<ActivityTopUpItem> TopUpRow(const Obj& shelf)
{
    auto o = Child(shelf, "temp");
    // The row's size, from its top-left corner; it takes no tap itself.
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ ROW_WIDTH, 150, 0 });
    // A collider is placed by its centre, and the row's origin is its top-left corner: half of 800
    // to the right and half of 150 down.
    box->SetCenter({ ROW_WIDTH / 2, -75, 0 });
    box->SetEnabled(false);
    auto row = std::make_shared<ActivityTopUpItem>();
    row->lblTitle = Label(o, "lblTitle", { 20, -20, 0 });
    row->grid = Grid(o, "grid", { 20, -60, 0 }, 90);
    // Replaces the single column that Grid sets up: cells 90 wide with no limit per line put the
    // rewards side by side.
    row->grid.Get()->CellWidth = 90;
    row->grid.Get()->MaxPerLine = 0;
    // Shares the spot (700, -75) with the purchase button made below, so the two overlap when both
    // are shown.
    row->cliamed = Sprite(o, "cliamed", { 700, -75, 0 }, 80, 80)->ObjectPtr();
    auto rewardObject = Child(shelf, "rewardItemTemp");
    auto reward = std::make_shared<RewardListItem>();
    reward->ico_item = Picture(rewardObject, "ico", {}, 80);
    reward->lblNumber = Label(rewardObject, "number", { 0, -50, 0 });
    rewardObject->Attach(reward);
    // The reward template lies on the shelf beside the row and not inside it; the row reaches it
    // through this reference.
    row->rewardItemTemp = reward;
    o->Attach(row);
    row->btn = TextButton(o, "btn", { 700, -75, 0 }, row, "OnPurchase", row->lblBtnText, "lblBtnText");
    return row;
}

void BuildTopUp(const Obj& root)
{
    auto view = std::make_shared<ActivityTopUpView>();
    auto shelf = ItemTemplateParts::Shelf(root);
    view->lblStartValue = Label(root, "lblStartValue", { -380, 260, 0 });
    view->lblPurchasedTxt = Label(root, "lblPurchasedTxt", { -380, 220, 0 });
    view->lblPurchasedValue = Label(root, "lblPurchasedValue", { -200, 220, 0 });
    view->m_progress = StageBar(root, "m_progress", { -360, 170, 0 });
    // 120 + 265 = 385 high. The cell height of 150 is the height of the collider in TopUpRow and
    // should change with it.
    view->listView = ViewList(root, { -ROW_WIDTH / 2, 120, 0 }, ROW_WIDTH, 120 - PAGE_BOTTOM, 150);
    view->temp = TopUpRow(shelf);
    view->helpContent = TemplateParts::HelpPanel(root);
    view->lblHelp = Button(root, "lblHelp", { 420, 200, 0 }, view, "OnClickHelp");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void BuildPreDetail(const Obj& root)
{
    auto view = std::make_shared<ActivityPreDetailView>();
    view->image = Picture(root, "image", { 0, 180, 0 }, 200);
    // The picture's own object doubles as the indicator, so no separate object is created for it.
    view->indicator = view->image.Get()->ObjectPtr();
    view->title_bg = Sprite(root, "title_bg", { 0, 60, 0 }, 230, 40);
    view->lblTitle = Label(root, "lblTitle", { 0, 60, 0 });
    view->lblTime = Label(root, "lblTime", { 0, 20, 0 });
    auto scroll = Child(root, "scrollView", { 0, -20, 0 });
    auto sv = scroll->AddComponent<engine::UIScrollView>();
    sv->SetMovement(engine::UIScrollView::Movement::Vertical);
    // The text grows down from under the dates; its tap area is the part the page shows.
    auto desc = Label(scroll, "lblDesc");
    // With the pivot at the top, a label that resizes its height grows downwards and its first
    // line stays put; a centred pivot would push long text up over the dates. The fixed width of
    // 760 is what makes the text wrap.
    desc->SetPivot(engine::UIWidget::Pivot::Top);
    desc->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    desc->SetWidth(760);
    // The scroll object stands at -20, so -20 + 265 = 245 remains above the bottom edge.
    constexpr float descHeight = -20 - PAGE_BOTTOM;
    auto descBox = desc->Object()->AddComponent<engine::BoxCollider>();
    descBox->SetSize({ 760, descHeight, 0 });
    // Half the height down, at -122.5, so the tap area begins at the label's top edge as the text
    // does.
    descBox->SetCenter({ 0, -descHeight / 2, 0 });
    auto tap = desc->Object()->AddComponent<engine::UIButton>();
    engine::EventDelegate::Add(tap->OnClick, { view, "OnClick" });
    view->lblDesc = desc;
    auto shadow = Child(root, "shadow")->AddComponent<ZRListViewShadow>();
    shadow->dragPanel = sv;
    view->shadow = shadow;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void BuildRewardDisplay(const Obj& root)
{
    auto view = std::make_shared<ActivityRewardDisplayView>();
    auto shelf = ItemTemplateParts::Shelf(root);
    view->lblNotice = Label(root, "lblNotice", { -380, PAGE_TOP - 20, 0 });
    // Starts at 248 - 45 = 203 and is 203 + 265 = 468 high. The cell height of 94 is the
    // template's border of 84 and a gap of 10.
    view->listView = ViewList(root, { -ROW_WIDTH / 2, PAGE_TOP - 45, 0 }, ROW_WIDTH, PAGE_TOP - 45 - PAGE_BOTTOM, 94);
    auto o = Child(shelf, "itemTemplate");
    auto row = std::make_shared<ActivityRewardDisplayItem>();
    row->bg = Sprite(o, "bg", {}, static_cast<int>(ROW_WIDTH), 80);
    row->border = Sprite(o, "border", {}, static_cast<int>(ROW_WIDTH) + 4, 84);
    row->lblRank = Label(o, "lblRank", { 20, -20, 0 });
    // The 70-high cells match the rows from ItemRow, whose picture is centred at -35.
    row->grid = Grid(o, "grid", { 0, -50, 0 }, 70);
    row->item = ItemRow<ActivityCommonRewardItem>(shelf, "item");
    o->Attach(row);
    view->itemTemplate = row;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void BuildAlliance(const Obj& root)
{
    auto view = std::make_shared<ActivityAllianceView>();
    auto shelf = ItemTemplateParts::Shelf(root);
    view->lblDesc = Label(root, "lblDesc", { -380, PAGE_TOP - 20, 0 });
    view->listView = ViewList(root, { -ROW_WIDTH / 2, PAGE_TOP - 45, 0 }, ROW_WIDTH, PAGE_TOP - 45 - PAGE_BOTTOM, 80);
    auto o = Child(shelf, "itemTemplate");
    auto box = o->AddComponent<engine::BoxCollider>();
    // Matches the list's cell height of 80, so neighbouring rows meet without a gap. Unlike the
    // top-up row's collider, this one stays enabled.
    box->SetSize({ ROW_WIDTH, 80, 0 });
    box->SetCenter({ ROW_WIDTH / 2, -40, 0 });
    auto row = std::make_shared<ActivityAllianceItem>();
    // The rank sprite and the rank text stand on the same spot, as they do in a log entry, where
    // one replaces the other.
    row->rank = Sprite(o, "rank", { 40, -40, 0 }, 50, 50);
    row->lblRank = Label(o, "lblRank", { 40, -40, 0 });
    row->ico = Picture(o, "ico", { 120, -40, 0 }, 60);
    row->lblName = Label(o, "lblName", { 180, -40, 0 });
    row->lblPoint = Label(o, "lblPoint", { 650, -40, 0 });
    o->Attach(row);
    view->itemTemplate = row;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

std::shared_ptr<ActivityMenuItem> MenuRow(const Obj& shelf)
{
    auto o = Child(shelf, "menuItem");
    // Laid out from its top-left corner, as the list places it; the row sizes it to its kind.
    // It lies behind its stage marks, which take their own taps.
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ ROW_WIDTH, static_cast<float>(ActivityMenuItem::NORMAL_HEIGHT), 0 });
    // NORMAL_HEIGHT is divided by 2.f so that an odd height keeps its half instead of being cut to
    // a whole number.
    box->SetCenter({ ROW_WIDTH / 2, -ActivityMenuItem::NORMAL_HEIGHT / 2.f, BEHIND_ITS_BUTTONS });
    auto row = std::make_shared<ActivityMenuItem>();
    row->border = Sprite(o, "border", {}, static_cast<int>(ROW_WIDTH), 150);
    row->bg_1 = Sprite(o, "bg_1", {}, static_cast<int>(ROW_WIDTH), 150);
    row->bg_2 = Sprite(o, "bg_2", {}, static_cast<int>(ROW_WIDTH) - 10, 135);
    row->activity_tag = Sprite(o, "activity_tag", { 0, -20, 0 }, 200, 40);
    row->lblName = Label(o, "lblName", { 20, -20, 0 });
    row->lblSubName = Label(o, "lblSubName", { 20, -60, 0 });
    row->lblStage = Label(o, "lblStage", { 260, -43, 0 });
    row->lblTime = Label(o, "lblTime", { 20, -95, 0 });
    auto panel = Child(o, "progress_panel", { 20, -125, 0 });
    // Holds the slider and its label under one object, so both can be shown or hidden in one step.
    row->progress_panel = panel;
    row->slider = StageBar(panel, "slider", {});
    row->lblSlider = Label(panel, "lblSlider", { 360, 0, 0 });
    auto badge = Sprite(o, "doubleImage", { 700, -34, 0 }, 60, 40);
    row->doubleImage = badge->ObjectPtr();
    row->lblDouble = Label(badge->ObjectPtr(), "lblDouble");
    // Stands at the same x and y as doubleImage, so the two marks overlap if both are active.
    auto mark = Sprite(o, "tooltipObj", { 700, -34, 1 }, 60, 30);
    row->tooltipObj = mark->ObjectPtr();
    row->tooltip = Label(mark->ObjectPtr(), "tooltip");
    o->Attach(row);
    auto tap = o->AddComponent<engine::UIButton>();
    // The button sits on the row's own object and uses the collider added above. The stage tags
    // inside the slider have colliders and buttons of their own.
    engine::EventDelegate::Add(tap->OnClick, { row, "OnClickMenu" });
    return row;
}

std::shared_ptr<ActivityImageItem> BannerRow(const Obj& shelf)
{
    auto o = Child(shelf, "imageItem");
    // Laid out from its top-left corner, as the list places it.
    constexpr engine::Vector3 centre { BANNER_WIDTH / 2, -BANNER_HEIGHT / 2, 0 };
    auto box = o->AddComponent<engine::BoxCollider>();
    // The collider and the picture share one centre, (320, -100), so the tap area covers the
    // banner from its top-left origin.
    box->SetSize({ BANNER_WIDTH, BANNER_HEIGHT, 0 });
    box->SetCenter(centre);
    auto row = std::make_shared<ActivityImageItem>();
    row->image = Picture(o, "image", centre, 200);
    row->indicator = row->image.Get()->ObjectPtr();
    // Offsets from the centre put the title at y = -160 and the time at -185, both within the
    // banner's 200 units.
    row->lblTitle = Label(o, "lblTitle", centre + engine::Vector3 { 0, -60, 0 });
    row->lblTime = Label(o, "lblTime", centre + engine::Vector3 { 0, -85, 0 });
    o->Attach(row);
    auto tap = o->AddComponent<engine::UIButton>();
    engine::EventDelegate::Add(tap->OnClick, { row, "OnClickItem" });
    return row;
}

void BuildNavigation(const Obj& root)
{
    auto view = std::make_shared<ActivityNavigation>();
    auto shelf = ItemTemplateParts::Shelf(root);
    // The cell is as wide as the view, 640, so one banner fills it at a time. Starting at x = -320
    // centres it on the window.
    auto images = HorizontalList(root, { -BANNER_WIDTH / 2, PAGE_TOP, 0 }, BANNER_WIDTH, BANNER_HEIGHT, BANNER_WIDTH);
    images->cellHeight = BANNER_HEIGHT;
    images->focusItem = true;
    view->imageListView = images;
    view->imageItem = BannerRow(shelf);
    // 248 - 200 - 10 = 38, just below the banner.
    view->pagePointsParent = Child(root, "pagePoints", { -160, PAGE_TOP - BANNER_HEIGHT - 10, 0 });
    // The template dot is kept on the shelf, while pagePointsParent above marks where the dots
    // belong on the page.
    view->pagePointTemp = Sprite(shelf, "pagePointTemp", {}, 20, 20)->ObjectPtr();
    // 248 - 200 - 25 = 23, which leaves room for the page points between the banners and the menu.
    // The menu is then 23 + 265 = 288 high.
    constexpr float menuTop = PAGE_TOP - BANNER_HEIGHT - 25;
    auto menu = ViewList(root, { -ROW_WIDTH / 2, menuTop, 0 }, ROW_WIDTH, menuTop - PAGE_BOTTOM, static_cast<float>(ActivityMenuItem::NORMAL_HEIGHT));
    view->menuListView = menu;
    view->menuItem = MenuRow(shelf);
    view->lblTips = Label(root, "lblTips", { 0, -280, 0 });
    // Kept as a scene object, so the page can switch the whole notice on or off.
    view->empty = Label(root, "empty", { 0, -100, 0 })->ObjectPtr();
    // At x = 420 the pack's centre lies just outside the menu, whose right edge is at 400. Its
    // parts are placed relative to this object, so moving it moves the whole offer.
    auto pack = Child(root, "iap", { 420, 0, 0 });
    view->iapImage = Picture(pack, "iapImage", {}, 160);
    view->iapName = Label(pack, "iapName", { 0, 100, 0 });
    view->time = Label(pack, "time", { 0, -100, 0 });
    view->lblGold = Label(pack, "lblGold", { 0, -130, 0 });
    root->Attach(view);
    // The target is the navigation view, although the button hangs under the pack's object.
    auto buy = Button(pack, "btnBuy", { 0, -170, 0 }, view, "OnClickIAP");
    view->lblBuy = Label(buy->ObjectPtr(), "lblBuy");
    root->AddComponent<__RegisterMediator>();
}

// Ties each content id to the function that builds its page. Both functions below read this table,
// so a new page needs one entry here. The array has static storage and stays valid after those
// calls return.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::ACTIVITY_CONTENT, &BuildNavigation },
    { ContentID::ACTIVITY_PAYMENT_CONTENT, &BuildPayment },
    { ContentID::ACTIVITY_TOPUP_CONTENT, &BuildTopUp },
    { ContentID::ACTIVITY_PRE_DETAIL_CONTENT, &BuildPreDetail },
    { ContentID::ACTIVITY_PAYMENT_REWARD_CONTENT, &BuildRewardDisplay },
    { ContentID::ACTIVITY_PAYMENT_ALLIANCE_CONTENT, &BuildAlliance },
};

}

// Passes the whole table on without building anything in this function.
void ActivityTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void ActivityTemplates::AddTo(PrefabLib& lib)
{
    // Uses the same table as Register, so the ids known to the frame and the pages given to the
    // library cannot drift apart.
    FrameTemplates::AddPages(lib, PAGES);
}
