/*
 * Builds the object trees of the login dialog and the obtain chest dialog in code and offers them
 * as pages by content ID. Each builder creates the widgets, stores them in the view's fields, and
 * puts a row template on a shelf from which the list's rows are made. Button presses are bound by
 * method name, so a name given here has to match an entry in the target's method table.
 */
#include "game/events/loginchest/LoginChestTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/events/loginchest/ActivityLoginView.h"
#include "game/events/loginchest/BronzeLoginChest.h"
#include "game/events/loginchest/ObtainChestView.h"
#include "game/items/ItemTemplateParts.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include <string>
#include <string_view>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr float BANNER_WIDTH = 600, BANNER_HEIGHT = 180;
constexpr float CHEST_GAP = 300;
constexpr float REWARD_CELL = 120;
// The nearer collider takes a tap when their depths tie: a row this far back lies behind
// its buttons (at 0) and before its list's drag area (from 0.5).
constexpr float BEHIND_ITS_BUTTONS = 0.25f;
// The obtain chest dialog is laid out from the window's top-left corner, where its view
// places the random list (its y, below the tip or not).
constexpr float CHEST_PAGE_CENTRE = 500, CHEST_LIST_WIDTH = 4 * REWARD_CELL;
// The fixed list's background and its empty marker share one y, 53 below the list's own: -110 - 53
// = -163.
constexpr float FIX_LIST_Y = -110, LIST_BG_BELOW = 53;

// One builder serves the three kinds of chest. Widget decides the class that is attached and, for
// SilverLoginChest and what derives from it, adds the key count and key picture. The widget's
// fields are weak references, so they keep none of these parts alive; the object tree has to.
template <typename Widget>
std::shared_ptr<Widget> Chest(const Obj& root, const std::string& name, float x)
{
    auto o = Child(root, name, { x, -20, 0 });
    auto chest = std::make_shared<Widget>();
    chest->statebg = Picture(o, "statebg", { 0, -60, 0 }, 240);
    chest->lblName = Label(o, "lblName", { 0, 110, 0 });
    chest->texChest = Picture(o, "texChest", { 0, 20, 0 }, 150);
    chest->lblStatus = Label(o, "lblStatus", { 0, -80, 0 });
    auto group = Child(o, "openGroup", { 0, -150, 0 });
    chest->openGroup = group;
    // The target is the chest widget itself, so a press reaches the chest it belongs to and not
    // the dialog's view.
    auto open = Button(group, "btnOpen", {}, chest, "OnOpenChest");
    chest->btnOpen = open;
    chest->lblBtnOpen = Label(open->ObjectPtr(), "lblBtnOpen");
    // This has to be if constexpr: BronzeLoginChest has neither field, and a plain if would still
    // compile the branch for it and fail.
    if constexpr (std::is_base_of_v<SilverLoginChest, Widget>) {
        chest->lblCount = Label(o, "lblCount", { 230, -110, 0 });
        chest->imgKey = Sprite(o, "imgKey", { 200, -110, 0 }, 30, 30);
    }
    o->Attach(chest);
    return chest;
}

// The chests stand at x -300, 0 and 300, so the root's origin is the middle of the dialog here,
// unlike in BuildObtainChest.
void BuildActivityLogin(const Obj& root)
{
    auto view = std::make_shared<ActivityLoginView>();
    view->bronzeChest = Chest<BronzeLoginChest>(root, "bronzeChest", -CHEST_GAP);
    view->silverChest = Chest<SilverLoginChest>(root, "silverChest", 0);
    view->goldChest = Chest<GoldLoginChest>(root, "goldChest", CHEST_GAP);
    view->lblbottomDesc = Label(root, "lblbottomDesc", { 0, -250, 0 });
    view->helpContent = TemplateParts::HelpPanel(root);
    // Under the header's close button.
    view->btnHelp = Button(root, "btnHelp", { 400, 210, 0 }, view, "OnClickHelp");

    // The list is placed by its left edge, so -600 / 2 = -300 centres it. A cell is as wide as the
    // list, which shows one banner at a time.
    auto list = TemplateParts::ScrollList(root, { -BANNER_WIDTH / 2, 330, 0 }, BANNER_WIDTH, BANNER_HEIGHT, BANNER_HEIGHT);
    // The list and its drag panel each hold a direction of their own. Both are set, so that rows
    // laid out sideways are also dragged sideways.
    list->movement = ZRListView::Movement::Horizontal;
    list->dragPanel.Get()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    list->cellWidth = BANNER_WIDTH;
    list->cellHeight = BANNER_HEIGHT;
    view->imageListView = list;
    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(ActivityLoginAdvertItem::TYPE_NAME));
    // Laid out from its top-left corner, as the list places it, and behind its button.
    auto box = rowObject->AddComponent<engine::BoxCollider>();
    box->SetSize({ BANNER_WIDTH, BANNER_HEIGHT, 0 });
    // With the origin in the top-left corner and y growing upwards, the middle of a 600 by 180
    // banner is (300, -90).
    box->SetCenter({ BANNER_WIDTH / 2, -BANNER_HEIGHT / 2, BEHIND_ITS_BUTTONS });
    auto row = std::make_shared<ActivityLoginAdvertItem>();
    row->texture = Picture(rowObject, "texture", { BANNER_WIDTH / 2, -BANNER_HEIGHT / 2, 0 }, static_cast<int>(BANNER_HEIGHT));
    row->lblDesc = Label(rowObject, "lblDesc", { BANNER_WIDTH / 2, -40, 0 });
    auto mult = Child(rowObject, "multiple", { BANNER_WIDTH - 60, -30, 0 });
    row->lblMult = Label(mult, "lblMult");
    auto subscribe = Button(rowObject, "btnSubscribe", { BANNER_WIDTH / 2, -BANNER_HEIGHT + 40, 0 }, row, "OnClick");
    row->lblButton = Label(subscribe->ObjectPtr(), "lblButton");
    row->indicator = Child(rowObject, "indicator", { BANNER_WIDTH / 2, -BANNER_HEIGHT / 2, 0 });
    rowObject->Attach(row);
    view->imageItem = row;

    auto points = Child(root, "pagePointsParent", { 0, 140, 0 });
    points->AddComponent<engine::UIPanel>()->SetDepth(5);
    view->pagePointsParent = points->GetComponent<engine::UIPanel>();
    // Beside the points, so that the points parent holds only the points.
    auto holder = Child(shelf, "pagePointTempHolder");
    auto point = Sprite(holder, "pagePointTemp", {}, 20, 20);
    point->SetSpriteName("common_lightoff");
    view->pagePointTemp = point;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Both reward lists are the same strip. Four cells of 120 make it 480 wide, and 500 - 240 puts its
// left edge at x 260; further entries lie outside the strip.
std::shared_ptr<ZRListView> RewardList(const Obj& root, float y)
{
    auto list = TemplateParts::ScrollList(root, { CHEST_PAGE_CENTRE - CHEST_LIST_WIDTH / 2, y, 0 }, CHEST_LIST_WIDTH, REWARD_CELL, REWARD_CELL);
    list->movement = ZRListView::Movement::Horizontal;
    list->dragPanel.Get()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    list->cellWidth = REWARD_CELL;
    return list;
}

// Stacks the page from the top down: title, fixed rewards, random rewards, button. The y values
// are negative because they count down from the top edge.
void BuildObtainChest(const Obj& root)
{
    auto view = std::make_shared<ObtainChestView>();
    constexpr float x = CHEST_PAGE_CENTRE;
    view->spTitleBG = Sprite(root, "spTitleBG", { x, -30, 0 }, 300, 50);
    view->lblTitle = Label(root, "lblTitle", { x, -30, 0 });
    view->lblFixTitle = Label(root, "lblFixTitle", { x, -80, 0 });
    view->fixListBg = Sprite(root, "fixListBg", { x, FIX_LIST_Y - LIST_BG_BELOW, 0 }, 520, 140);
    view->fixListView = RewardList(root, FIX_LIST_Y);
    view->fixEmpty = Sprite(root, "fixEmpty", { x, FIX_LIST_Y - LIST_BG_BELOW, 0 }, 200, 60);
    view->lblRandTitle = Label(root, "lblRandTitle", { x, -270, 0 });
    // The tip's label sits in a group of its own, so that ObtainChestView::SetData can show or
    // hide the whole tip at once.
    auto tip = Child(root, "randTipGroup", { x, -310, 0 });
    view->randTipGroup = tip;
    view->lblRandomTip = Label(tip, "lblRandomTip");
    // The random list and its background start in their places without a tip; SetData picks
    // between these and the places with a tip each time it fills the page.
    view->randListBg = Sprite(root, "randListBg", { x, ObtainChestView::RAND_BG_Y, 0 }, 520, 140);
    view->randListView = RewardList(root, ObtainChestView::RAND_LIST_Y);
    view->randEmpty = Sprite(root, "randEmpty", { x, ObtainChestView::RAND_BG_Y, 0 }, 200, 60);
    auto open = Button(root, "btnChest", { x, -515, 0 }, view, "OnOpenChest");
    view->btnChest = open;
    view->lblBtn = Label(open->ObjectPtr(), "lblBtn");
    // The count and the key are children of the button, so their positions are relative to it.
    // ObtainChestView::AdjustImg sets them side by side once the text is known.
    view->lblCount = Label(open->ObjectPtr(), "lblCount");
    view->imgKey = Sprite(open->ObjectPtr(), "imgKey", {}, 30, 30);

    auto shelf = ItemTemplateParts::Shelf(root);
    // The object bears the name that ObtainChestView::Row asks the list for when it reuses a row;
    // the two have to stay the same.
    auto rowObject = Child(shelf, std::string(ActivityLoginItem::TYPE_NAME));
    const engine::Vector3 centre { REWARD_CELL / 2, -REWARD_CELL / 2, 0 };
    // The row's size; its press area takes the taps.
    auto box = rowObject->AddComponent<engine::BoxCollider>();
    box->SetSize({ REWARD_CELL, REWARD_CELL, 0 });
    box->SetCenter(centre);
    box->SetEnabled(false);
    auto row = std::make_shared<ActivityLoginItem>();
    row->imgQuality = Picture(rowObject, "imgQuality", centre, 100);
    // The texture and the sprite share the centre, as initData shows the texture for an item and
    // the sprite for a resource.
    row->ico = Picture(rowObject, "ico", centre, 90);
    row->sprite = Sprite(rowObject, "sprite", centre, 90, 90);
    // The two count labels lie on the same spot; initData shows the range of a fixed reward or the
    // count of a random one.
    row->lblCount = Label(rowObject, "lblCount", { REWARD_CELL / 2, -REWARD_CELL + 10, 0 });
    row->lblRandCount = Label(rowObject, "lblRandCount", { REWARD_CELL / 2, -REWARD_CELL + 10, 0 });
    // The press area is the cell, not a wide button over its neighbours.
    auto press = Button(rowObject, "press", centre, row, "ShowTooltip");
    // Picture and collider are resized together, to 120 - 10 = 110, which leaves 5 free on each
    // side of the cell.
    press->Object()->GetComponent<engine::UISprite>()->SetDimensions(static_cast<int>(REWARD_CELL) - 10, static_cast<int>(REWARD_CELL) - 10);
    press->Object()->GetComponent<engine::BoxCollider>()->SetSize({ REWARD_CELL - 10, REWARD_CELL - 10, 0 });
    rowObject->Attach(row);
    view->itemTemplate = row;
    ReportLayout::Page(root, view, 556);
}

// Register and AddTo both read this table, so a page added here reaches both.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::ACTIVITY_LOGIN_CONTENT, &BuildActivityLogin },
    { ContentID::OBTAIN_CHEST_CONTENT, &BuildObtainChest },
};

}

void LoginChestTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void LoginChestTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
