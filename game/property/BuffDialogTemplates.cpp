/*
 * Builds the object trees of the buff dialog, its buff grid page, the dragon talent page and the
 * buff-type dialog. Each builder creates a view, makes the child objects and stores references to
 * them in the view, then ends with ReportLayout::Page. Row and cell templates are made under a
 * shelf object, apart from the visible layout, and given to the view to make its rows from. One
 * table links content ids to builders and serves both Register and AddTo. Object names and handler
 * names are plain strings that the view code also uses, so they must change together.
 */
#include "game/property/BuffDialogTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/dragon/DragonTalentItems.h"
#include "game/dragon/DragonTalentView.h"
#include "game/dragon/DragonTemplates.h"
#include "ui/list/ZRListViewShadow.h"
#include "game/items/ItemTemplateParts.h"
#include "game/property/BuffItem.h"
#include "game/property/BuffItemListView.h"
#include "game/property/BuffListGridItem.h"
#include "game/property/BuffSubItem.h"
#include "game/property/BuffSubItemListView.h"
#include "game/property/HelperNavigation.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"

using namespace ItemTemplateParts;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;

namespace {

// A buff cell is a square of this side, and the slider and its highlight are 20 narrower, so 130
// wide.
constexpr float CELL_SIZE = 150;
constexpr float ROW_SIZE = 120;
// The buff dialog's tab bar across its top, and the buff cells a row below it.
constexpr float TAB_BAR_HEIGHT = 70;
// With 8 added to each cell the pitch is 158, so six columns make a list 6 * 158 = 948 wide, from
// x = 26 to 974.
constexpr int BUFF_COLUMNS = 6;

// Turns a content id into its template path. HelperNavigation stores such paths for its two tab
// pages, not built objects.
std::string PathOf(std::string_view id) { return FrameTemplates::ContentPath(id); }

void BuildHelperNavigation(const Obj& root)
{
    auto view = std::make_shared<HelperNavigation>();
    view->tabPage = TabPage(root, "tabPage", {});
    // The pages are named by path only; their own builders are BuildBuffList and BuildDragonTalent
    // in the table below.
    view->buffListTemplate = PathOf(ContentID::PLAYER_BUFF_LIST);
    view->dragonTalentTemplate = PathOf(ContentID::DRAGON_TALENT_CONTENT);
    ReportLayout::Page(root, view, 556);
}

// Builds the scrolling buff grid, one row template with its cell template, and the warning for an
// empty list. The child names used in the cell are the ones BuffItem::initUI searches for when a
// reference is empty: "name" on the cell, "percent" under its body, "time" and "blue_time" under
// the slider.
void BuildBuffList(const Obj& root)
{
    auto view = std::make_shared<BuffItemListView>();
    // Below the buff dialog's tabs, from the window's left edge.
    view->listView = TemplateParts::ScrollList(root, { 26, -TAB_BAR_HEIGHT - 10, 0 }, BUFF_COLUMNS * (CELL_SIZE + 8), CELL_SIZE + 8, 400);
    auto shelf = Shelf(root);
    auto [row, cell] = GridRow<BuffListGridItem, BuffItem>(shelf, CELL_SIZE, "onClick");
    // Object() gives a plain pointer, while the Label and Child helpers take a shared one.
    auto cellObject = cell->Object()->shared_from_this();
    // y runs downward from the cell's top, so -150 + 20 = -130 puts the name 20 above the bottom
    // edge; the slider sits 25 higher, at -105.
    cell->name = Label(cellObject, "name", { CELL_SIZE / 2, -CELL_SIZE + 20, 0 });
    auto percent = Slider(cell->body.Get(), "percent", { CELL_SIZE / 2, -CELL_SIZE + 45, 0 }, static_cast<int>(CELL_SIZE) - 20);
    // The buff's progress, shown: a tap on it is the cell's.
    percent->Object()->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    cell->percent = percent;
    cell->time = Label(percent->ObjectPtr(), "time");
    auto sweep = Sprite(percent->ObjectPtr(), "blue_time", {}, static_cast<int>(CELL_SIZE) - 20, 20);
    // BuffItem::Update animates this sprite through its fill amount, which needs the filled type
    // to have an effect.
    sweep->SetType(engine::UISprite::Type::Filled);
    cell->blueTime = sweep;
    auto desc = Child(cellObject, "desc");
    Label(desc, "text");
    // The view stores its row template as the base type; BuffItemListView casts rows back to
    // BuffListGridItem when it fills them.
    view->listGridItem = std::static_pointer_cast<ListGridItem>(row);
    auto empty = Child(root, "emptyWarning", { 500, -240, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "text");
    ReportLayout::Page(root, view, 506);
}

constexpr float TALENT_CELL = 170;
constexpr int TALENTS_A_LINE = 2;

// Builds the talent page: a description line, a sideways scrolling grid with shadows at its left
// and right edges, and a group shown in connection with unlocking.
void BuildDragonTalent(const Obj& root)
{
    auto view = std::make_shared<DragonTalentView>();
    // From the window's top-left corner, below the buff dialog's tabs.
    view->helperDesc = Label(root, "helperDesc", { 500, -TAB_BAR_HEIGHT - 10, 0 });
    auto area = Child(root, "scrollView", { 20, -TAB_BAR_HEIGHT - 30, 0 });
    area->AddComponent<engine::UIPanel>();
    area->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    auto gridObject = Child(area, "grid");
    auto grid = gridObject->AddComponent<engine::UIGrid>();
    // Talents fill columns, a column of two, and scroll sideways.
    grid->Arrange = engine::UIGrid::Arrangement::Vertical;
    // Talents 0 and 1 stack in the first column, 2 and 3 in the second, so talent 4 starts the
    // third column at 2 * 170 = 340 from the first. Two cells of height 200 fill the 400 that the
    // side shadows cover.
    grid->MaxPerLine = TALENTS_A_LINE;
    grid->CellWidth = TALENT_CELL;
    grid->CellHeight = 200;
    view->grid = grid;
    auto edge = Child(root, "shadow", { 0, -TAB_BAR_HEIGHT - 30, 0 });
    auto shadow = edge->AddComponent<ZRListViewShadow>();
    shadow->leftshadow = Sprite(edge, "leftshadow", { 0, -200, 0 }, 20, 400);
    shadow->rightshadow = Sprite(edge, "rightshadow", { 960, -200, 0 }, 20, 400);
    view->shadow = shadow;
    auto empty = Child(root, "unlockGroup", { 500, -300, 0 });
    // Hidden from the start, so the unlock text doesn't lie over the grid until the group is
    // switched on.
    empty->SetActive(false);
    view->unlockGroup = empty;
    view->lblUnlockDesc = Label(empty, "lblUnlockDesc");
    auto shelf = Shelf(root);
    auto cellObject = Child(shelf, std::string(DragonTalentViewItem::TYPE_NAME));
    // The template cell is named by its type name and filled by DragonTemplates, so its layout is
    // kept in one place with the dragon pages.
    view->talentItemPrefab = DragonTemplates::TalentCell(cellObject, true);
    ReportLayout::Page(root, view, 506);
}

// Builds the buff-type dialog: the list of items at the left, and the chosen buff's title,
// description, progress and buttons to the right of it.
void BuildBuffSub(const Obj& root)
{
    auto view = std::make_shared<BuffSubItemListView>();
    view->listView = List(root, "listView", { 0, 0, 0 }, true);
    auto shelf = Shelf(root);
    auto rowObject = Child(shelf, std::string(BuffSubItem::TYPE_NAME));
    // The list places a row by its top-left corner.
    auto box = rowObject->AddComponent<engine::BoxCollider>();
    box->SetSize({ ROW_SIZE, ROW_SIZE, 0 });
    // The centre (60, -60) with a size of 120 makes the box cover x from 0 to 120 and y from 0 to
    // -120. A box centred on the origin would take taps for three quarters of its area outside the
    // row.
    box->SetCenter({ ROW_SIZE / 2, -ROW_SIZE / 2, 0 });
    auto row = std::make_shared<BuffSubItem>();
    row->ico = Picture(rowObject, "ico", { ROW_SIZE / 2, -ROW_SIZE / 2, 0 }, 90);
    row->number = Label(rowObject, "number", { ROW_SIZE - 25, -ROW_SIZE + 20, 0 });
    row->select = Sprite(rowObject, "select", { ROW_SIZE / 2, -ROW_SIZE / 2, 0 }, static_cast<int>(ROW_SIZE), static_cast<int>(ROW_SIZE))->ObjectPtr();
    row->dragScroll = rowObject->AddComponent<engine::UIDragScrollView>();
    rowObject->Attach(row);
    ClickOn(rowObject, row, "onClick");
    view->listItem = std::static_pointer_cast<ViewListItem>(row);

    // The running buff's progress, from the description's left edge: shown, not set.
    auto percent = Slider(root, "buffPercent", { 165 + 560 / 2, -30, 0 }, 560);
    percent->Object()->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    view->buffPercent = percent;
    view->buffTime = Label(percent->ObjectPtr(), "buffTime");
    view->buffTitle = Label(root, "buffTitle", { 165, -30, 0 });
    view->buffDesc = Label(root, "buffDesc", { 165, -70, 0 });
    // The dialog sets the description's width.
    view->buffDesc.Get()->SetOverflow(engine::UILabel::Overflow::ShrinkContent);
    view->lockGO = Child(root, "lock", { 165, -30, 0 });
    // The two buttons take the same spot, so whichever is shown appears in one place; with both
    // active they would overlap.
    auto use = Button(root, "use", { 839, -97, 0 }, view, "onClickUse");
    view->use = use;
    view->useText = Label(use->ObjectPtr(), "useText");
    auto getUse = Button(root, "getUse", { 839, -97, 0 }, view, "onClickGetUse");
    view->getUse = getUse;
    // Raised by 15 to leave the lower half of the button to the gold icon and price at -15.
    view->getUseText = Label(getUse->ObjectPtr(), "getUseText", { 0, 15, 0 });
    auto gold = Child(getUse->ObjectPtr(), "gold", { 0, -15, 0 });
    view->gold = gold;
    Sprite(gold, "ico_gold", { -30, 0, 0 }, 30, 30);
    view->goldNumber = Label(gold, "goldNumber", { 10, 0, 0 });
    ReportLayout::Page(root, view, 320);
}

constexpr FrameTemplates::Page PAGES[] {
    { ContentID::PLAYER_BUFF, BuildHelperNavigation },
    { ContentID::PLAYER_BUFF_LIST, BuildBuffList },
    { ContentID::DRAGON_TALENT_CONTENT, BuildDragonTalent },
    { ContentID::PLAYER_BUFF_SUB, BuildBuffSub },
};

}

// Page ids missing from the table are not registered, so a new builder needs an entry there as
// well.
void BuffDialogTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

// Adds the same four pages to the given library, which remains the caller's.
void BuffDialogTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
