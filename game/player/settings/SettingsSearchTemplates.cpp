// The search pages' templates, and the pages of other features the settings window opens.
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/player/settings/SettingsBuild.h"
#include "game/player/settings/SettingsSearchPlayerListItem.h"
#include "game/player/settings/SettingsSearchPlayerView.h"
#include "game/player/settings/SettingsSearchView.h"
#include "game/social/ReportLayout.h"
#include "game/social/chat/SettingsBlockedPlayersView.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/SimpleListItemsRow.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"

namespace SettingsBuild {

namespace {

// Both lists stand at x = -450, half of this width, so a row reaches from -450 to 450 around the
// root's middle. Changing the width means moving the lists too.
constexpr int ROW_WIDTH = 900;
constexpr int ROW_HEIGHT = 120;

// The row's box gives the list its cells' size and takes no taps: the buttons on the row
// do (it would tie with them and win).
void RowBox(const Obj& row)
{
    auto box = row->AddComponent<engine::BoxCollider>();
    box->SetSize({ ROW_WIDTH, ROW_HEIGHT, 0 });
    // The box covers the row from its top-left corner: the centre (450, -60) makes it span 0 to
    // 900 across and 0 to -120 down.
    box->SetCenter({ ROW_WIDTH / 2.0f, -ROW_HEIGHT / 2.0f, 0 });
    box->SetEnabled(false);
}

// Builds one player's cell at the offset x within a row. The references are set on the template,
// and copies get theirs through RemapReferences.
std::shared_ptr<SettingsSearchPlayerListItem> Cell(const Obj& parent, const std::string& name, float x)
{
    auto o = Child(parent, name, { x, 0, 0 });
    auto cell = std::make_shared<SettingsSearchPlayerListItem>();
    cell->AvatarPic = Picture(o, "AvatarPic", { 60, -60, 0 }, 100);
    cell->PlayerNameLabel = Label(o, "PlayerNameLabel", { 200, -40, 0 });
    cell->PowerLabel = Label(o, "PowerLabel", { 200, -80, 0 });
    // The name must match the entry in the cell's Methods table, through which the click is bound.
    Button(o, "tap", { 200, -60, 0 }, cell, "OnClickItem");
    // The cell was made with make_shared, not AddComponent, so it becomes part of the object only
    // here.
    o->Attach(cell);
    return cell;
}

}

// Builds only the frame with its empty tab panel; SettingsSearchView::Start adds the two pages
// when the window opens.
void BuildSearch(const Obj& root)
{
    auto view = std::make_shared<SettingsSearchView>();
    // The tabs stand centred across the page's top, under the window's head and from its
    // left edge (the panel moves to the page's middle), the pages below them.
    auto panel = TabPageTemplate::Panel(root, "tabPage", {}, "bar", { -500, -40, 0 }, true);
    // The panel's tab and page are used without a test, so this relies on TabPageTemplate::Panel
    // having filled in both.
    panel->tab.Get()->isCenter = true;
    panel->page.Get()->Object()->SetLocalPosition({ 0, -80, 0 });
    view->tabPage = panel;
    Page(root, view);
}

// Builds the search field, its button, the list and the row templates that
// SettingsSearchPlayerView works with. Its listItem is a whole row of two cells, not a single
// player.
void BuildSearchPlayer(const Obj& root)
{
    auto view = std::make_shared<SettingsSearchPlayerView>();
    auto field = Child(root, "input", { -100, -40, 0 });
    field->AddComponent<engine::BoxCollider>()->SetSize({ 500, 60, 0 });
    auto input = field->AddComponent<engine::UIInput>();
    // onClickSearch reads this label to tell whether the placeholder still shows.
    input->Label = Label(field, "text");
    view->InputLabel = input;
    view->lblSearch = Label(Button(root, "btnSearch", { 300, -40, 0 }, view, "onClickSearch")->ObjectPtr(), "lblSearch");

    auto list = Child(root, "list", { -450, -100, 0 })->AddComponent<ZRListView>();
    list->movement = ZRListView::Movement::Vertical;
    view->listView = list;
    auto shelf = Child(root, "shelf");
    // The row and the load-more template hang on this inactive shelf, so neither shows on the page
    // itself.
    shelf->SetActive(false);
    auto rowObject = Child(shelf, "row");
    auto row = rowObject->AddComponent<SimpleListItemsRow>();
    auto widget = rowObject->AddComponent<engine::UIWidget>();
    widget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    widget->SetDimensions(ROW_WIDTH, ROW_HEIGHT);
    RowBox(rowObject);
    // The cells go in from left to right, the right one starting at 450, half the row's width.
    row->Items.push_back(std::static_pointer_cast<ViewListItem>(Cell(rowObject, "left", 0)));
    row->Items.push_back(std::static_pointer_cast<ViewListItem>(Cell(rowObject, "right", ROW_WIDTH / 2.0f)));
    view->listItem = std::static_pointer_cast<ViewListItem>(row);
    // This has to equal the number of cells pushed into the row above, as each cell shows one
    // player.
    view->NumColumns = 2;
    auto moreObject = Child(shelf, "more");
    auto more = moreObject->AddComponent<ListViewItemMore>();
    more->loadMoreLabel = Label(moreObject, "label");
    auto moreWidget = moreObject->AddComponent<engine::UIWidget>();
    moreWidget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    // The load-more row has the size of a result row, so it fills one list cell just as they do.
    moreWidget->SetDimensions(ROW_WIDTH, ROW_HEIGHT);
    view->ItemMoreTemplate = more;
    auto empty = Child(root, "empty", { 0, -300, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "text");
    ReportLayout::Page(root, view, 556);
}

// Builds the blocked players' list. Unlike the search, a row holds a single player, so the list
// item is the row's own component and no SimpleListItemsRow or column count is needed.
void BuildBlockedPlayers(const Obj& root)
{
    auto view = std::make_shared<SettingsBlockedPlayersView>();
    auto header = Child(root, "header", { 0, -30, 0 });
    view->HeaderTab = header;
    view->HeaderLabel = Label(header, "HeaderLabel");
    auto list = Child(root, "list", { -450, -70, 0 })->AddComponent<ZRListView>();
    list->movement = ZRListView::Movement::Vertical;
    view->listView = list;
    auto shelf = Child(root, "shelf");
    shelf->SetActive(false);
    auto rowObject = Child(shelf, "row");
    // The component is made before its parts because the unblock button below needs it as its
    // target; it is attached to the object at the end.
    auto row = std::make_shared<SettingsBlockedPlayersViewListItem>();
    row->AvatarPic = Picture(rowObject, "AvatarPic", { 60, -60, 0 }, 100);
    row->PlayerNameLabel = Label(rowObject, "PlayerNameLabel", { 200, -40, 0 });
    row->PowerLabel = Label(rowObject, "PowerLabel", { 200, -80, 0 });
    auto widget = rowObject->AddComponent<engine::UIWidget>();
    widget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    widget->SetDimensions(ROW_WIDTH, ROW_HEIGHT);
    // The row's box is disabled, so it does not compete with btnUnblock for the tap.
    RowBox(rowObject);
    Button(rowObject, "btnUnblock", { 780, -60, 0 }, row, "OnClickUnblock");
    rowObject->Attach(row);
    // The view gets the template through its base type, the same field that holds the two-cell row
    // in the player search.
    view->listItem = std::static_pointer_cast<ViewListItem>(row);
    auto empty = Child(root, "empty", { 0, -300, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "text");
    Page(root, view);
}

}
