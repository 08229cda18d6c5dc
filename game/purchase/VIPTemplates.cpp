/*
 * Builds the object tree of the VIP dialog in code and offers it to the frame system as a page.
 * BuildVIPView creates the view, a list that moves sideways and the parts around it; Page builds
 * the item template for that list, and PrivilegeRow builds the row template inside the item. Each
 * builder wires the widgets into the fields of its component and attaches the component at the
 * end. The sizes and offsets here work together with VIPItem, which reads the cell height and
 * moves the inner panel.
 */
#include "game/purchase/VIPTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/items/ItemTemplateParts.h"
#include "game/purchase/VIPItem.h"
#include "game/purchase/VIPView.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/widgets/UIHelpContent.h"
#include <memory>
#include <string>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr float PAGE_WIDTH = 800;
// The page's part the dialog shows, above the dots and the buttons.
constexpr float PAGE_HEIGHT = 325;
// The 50 taken off is the strip for the level labels; Page starts the inner list at y -50 for the
// same reason. Of the remaining 275, four rows of 60 fit whole and a fifth in part.
constexpr float INNER_HEIGHT = PAGE_HEIGHT - 50;
constexpr float ROW_HEIGHT = 60;
constexpr float LIST_HEIGHT = PAGE_HEIGHT;
constexpr float BUTTONS_Y = -300;

// Children sit around y -30, half of ROW_HEIGHT, because a row hangs down from its top edge. The
// numbers at x 450 and 650 line up with the level labels in Page, so the columns have to be moved
// in both places.
std::shared_ptr<VIPPrivilegeItem> PrivilegeRow(const Obj& parent)
{
    auto o = Child(parent, "tempItem");
    auto row = std::make_shared<VIPPrivilegeItem>();
    row->icon = Picture(o, "icon", { 40, -30, 0 }, 50);
    row->lblName = Label(o, "lblName", { 200, -30, 0 });
    row->currNumber = Label(o, "currNumber", { 450, -30, 0 });
    row->currUnit = Label(o, "currUnit", { 480, -30, 0 });
    row->nextNumber = Label(o, "nextNumber", { 650, -30, 0 });
    row->nextUnit = Label(o, "nextUnit", { 680, -30, 0 });
    auto up = Sprite(o, "valueUp", { 740, -30, 0 }, 24, 24);
    up->SetSpriteName("common_arrow_up");
    row->valueUp = up->ObjectPtr();
    auto img = Sprite(o, "valueImg", { 760, -20, 0 }, 50, 30);
    img->SetSpriteName("common_new");
    row->valueImg = img->ObjectPtr();
    // The text is a child of the picture, so hiding the picture hides the text as well.
    row->valueNew = Label(img->ObjectPtr(), "valueNew");
    o->Attach(row);
    return row;
}

// Builds the page with its origin at the top-left corner: x runs from 0 to 800 and y from 0 down
// to -325. That is why centres are at half the width and minus half the height.
std::shared_ptr<VIPItem> Page(const Obj& shelf)
{
    auto o = Child(shelf, std::string(VIPItem::TYPE_NAME));
    // The page's size, which its list reads, from its top-left corner; its drag area takes
    // the touches.
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ PAGE_WIDTH, PAGE_HEIGHT, 0 });
    box->SetCenter({ PAGE_WIDTH / 2, -PAGE_HEIGHT / 2, 0 });
    box->SetEnabled(false);
    auto page = std::make_shared<VIPItem>();
    // The level labels get a panel of their own, so that setLevelsPanelDepth can order them
    // independently of the rows.
    auto levels = Child(o, "levels");
    page->levelsPanel = levels->AddComponent<engine::UIPanel>();
    page->currLevel = Label(levels, "currLevel", { 450, -20, 0 });
    page->nextLevel = Label(levels, "nextLevel", { 650, -20, 0 });
    auto inner = Child(o, "scrollView", { 0, -50, 0 });
    // Panel and scroll view share one object because VIPItem finds the panel through the scroll
    // view.
    auto panel = inner->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The rows show within the page's part the dialog shows.
    panel->SetBaseClipRegion({ PAGE_WIDTH / 2, -INNER_HEIGHT / 2, PAGE_WIDTH, INNER_HEIGHT });
    auto sv = inner->AddComponent<engine::UIScrollView>();
    sv->SetMovement(engine::UIScrollView::Movement::Vertical);
    page->scrollView = sv;
    // The inner list's drag area, the width of the page from its left edge; its widget gives
    // it the depth of the rows it drags.
    auto drag = Child(inner, "dragView");
    // This is just the starting size; initData enlarges the collider when the rows need more than
    // the minimum. The minimum of 330 exceeds the visible 275, so even a short list can be dragged
    // anywhere in its window.
    page->dragView = drag->AddComponent<engine::BoxCollider>();
    page->dragView.Get()->SetSize({ PAGE_WIDTH, VIPItem::MIN_DRAG_HEIGHT, 0 });
    page->dragView.Get()->SetCenter({ PAGE_WIDTH / 2, -VIPItem::MIN_DRAG_HEIGHT / 2, 0 });
    TemplateParts::Area(drag, static_cast<int>(PAGE_WIDTH), static_cast<int>(VIPItem::MIN_DRAG_HEIGHT));
    drag->AddComponent<engine::UIDragScrollView>()->ScrollView = sv;
    // The cell height set here is also what VIPItem multiplies by the row count to get the height
    // of the list.
    auto grid = Child(inner, "grid")->AddComponent<engine::UIGrid>();
    grid->CellWidth = PAGE_WIDTH;
    grid->CellHeight = ROW_HEIGHT;
    page->grid = grid;
    // The row template hangs under the page and not under the grid, since initData destroys all
    // children of the grid.
    page->tempItem = PrivilegeRow(o);
    auto shadow = Child(o, "shadow")->AddComponent<ZRListViewShadow>();
    // The shadow gets the scroll view here; its measuring callbacks follow in VIPItem::initUI.
    shadow->dragPanel = sv;
    page->shadow = shadow;
    o->Attach(page);
    return page;
}

// The view is created first because the buttons need it as their target, but it is attached only
// after its fields are filled. The handler names passed to Button are strings, so renaming a
// method of the view means changing them here.
void BuildVIPView(const Obj& root)
{
    auto view = std::make_shared<VIPView>();
    // The pages' view, between the level bar above and the buttons below.
    auto list = TemplateParts::ScrollList(root, { -PAGE_WIDTH / 2, 60, 0 }, PAGE_WIDTH, PAGE_HEIGHT, LIST_HEIGHT);
    // The list and its scroll view are both set to horizontal and have to agree. Pages move
    // sideways while the inner list of each page moves vertically.
    list->movement = ZRListView::Movement::Horizontal;
    list->dragPanel.Get()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    // One cell is as wide as the view, so one page fills it.
    list->cellWidth = PAGE_WIDTH;
    view->listView = list;
    // The shelf holds the templates, the page and the dot, apart from the visible parts of the
    // dialog.
    auto shelf = ItemTemplateParts::Shelf(root);
    view->listItem = std::static_pointer_cast<ViewListItem>(Page(shelf));

    view->frame = Sprite(root, "frame", { 0, 250, 0 }, 900, 200);
    view->playerIcon = Picture(root, "playerIcon", { -350, 250, 0 }, 120);
    view->vipLevel = Label(root, "vipLevel", { -200, 250, 0 });
    view->loginTomorrow = Label(root, "loginTomorrow", { 100, 300, 0 });
    view->loginDays = Label(root, "loginDays", { 100, 270, 0 });
    view->percent = TemplateParts::Bar(root, "percent", { 100, 220, 0 }, 400);
    view->percentText = Label(root, "percentText", { 100, 220, 0 });
    view->currLevelText = Label(root, "currLevelText", { -120, 220, 0 });
    view->nextLevelText = Label(root, "nextLevelText", { 320, 220, 0 });
    auto timeBox = Child(root, "timeBox", { 100, 180, 0 });
    view->remainTime = Label(timeBox, "remainTime");
    auto active = Button(root, "activeVIPBtn", { -250, BUTTONS_Y, 0 }, view, "onClickActiveVIP");
    view->activeVIPBtn = active;
    TutorialHighlightTargetMarker::Place(*active->Object(), "ActiveVipButton");
    view->activeVIPText = Label(active->ObjectPtr(), "activeVIPText");
    view->activeAnimation = Child(active->ObjectPtr(), "activeAnimation");
    view->clickActiveText = Label(root, "clickActiveText", { -250, BUTTONS_Y - 45, 0 });
    auto add = Button(root, "addVIPBtn", { 250, BUTTONS_Y, 0 }, view, "onClickAddVIP");
    view->addPointsText = Label(add->ObjectPtr(), "addPointsText");
    view->helpButton = Button(root, "helpButton", { 380, 300, 0 }, view, "onClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    // The list starts at y 60 and is 325 high, so it ends at -265; the dots go 20 below that, at
    // -285.
    view->pagePointsParent = Child(root, "pagePointsParent", { 0, 60 - LIST_HEIGHT - 20, 0 });
    auto dot = Sprite(shelf, "pagePointTemp", {}, 20, 20);
    dot->SetSpriteName("common_lightoff");
    view->pagePointTemp = dot;
    root->Attach(view);
    // Added last, when the view is already attached to the root.
    root->AddComponent<__RegisterMediator>();
}

// Register and AddTo both use this one table, so the registered pages and those in the library
// cannot drift apart. A further page needs just one more entry.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::VIPVIEW_CONTENT, &BuildVIPView },
};

}

void VIPTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void VIPTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
