/*
 * Builds the object trees of the watchtower window's two pages in code. Small helpers make the
 * repeated pieces (tappable areas, bars, target pictures, march rows), and the page builders hang
 * them under the given root and store them in the fields of a view component, which Finish then
 * attaches. Clicks are bound by component and method name, so a handler renamed in a view must be
 * renamed here too. The row templates built here end inactive, so they are not shown themselves.
 * The table near the end ties the page builders to their content ids, and both public methods read
 * it.
 */
#include "game/march/WatchtowerTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIProgressBar.h"
#include "game/march/MapInfoItem.h"
#include "game/march/MapInfoTemplates.h"
#include "game/march/WatchTowerBonus.h"
#include "game/march/WatchTowerRallyItem.h"
#include "game/march/WatchtowerDetails.h"
#include "game/march/WatchtowerItem.h"
#include "game/march/WatchtowerList.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UICastleSlot.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Sprite;

// The size of one march cell. The list page derives its measures from it: a row is 2 * 420 + 20 =
// 860 wide, and rows are 150 + 10 = 160 apart.
constexpr int ITEM_WIDTH = 420;
constexpr int ITEM_HEIGHT = 150;

// A tappable area laid out from its top-left corner (centred: around its place).
Obj Tappable(const Obj& parent, const std::string& name, engine::Vector3 at, engine::Vector3 size, const std::shared_ptr<engine::Component>& target,
    const std::string& method, bool fromTopLeft = true)
{
    // The box is sized first and then moved, because the object's place is the corner and not the
    // middle: for a 420 x 150 cell the centre goes to (210, -75), as y grows upwards.
    auto o = Child(parent, name, at);
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    if (fromTopLeft)
        box->SetCenter({ size.x / 2, -size.y / 2, 0 });
    // The method is found by its text, so the compiler does not notice a misspelt or renamed
    // handler.
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { target, method });
    return o;
}

// Both sprites get the same place and size, so the foreground covers the background when full. The
// background also comes back through the reference, since the views keep it in a field of their
// own beside the bar.
std::shared_ptr<engine::UIProgressBar> Bar(const Obj& parent, const std::string& name, engine::Vector3 at, engine::Weak<engine::UISprite>& background)
{
    auto o = Child(parent, name, at);
    auto bar = o->AddComponent<engine::UIProgressBar>();
    auto back = Sprite(o, "barBg", {}, 300, 24);
    background = back;
    bar->Background = std::static_pointer_cast<engine::UIWidget>(back);
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "foreground", {}, 300, 24));
    return bar;
}

// A template because the list cell and the details view are separate types that carry the same
// four member names; a view lacking one of them does not compile. WatchtowerLook::TargetPicture
// lists the same four parts.
template <typename V>
void Target(const Obj& parent, engine::Vector3 at, V& view)
{
    auto o = Child(parent, "target", at);
    view.targetTexture = TemplateParts::Picture(o, "targetTexture", {}, 100);
    view.towerPart = Child(o, "towerPart");
    view.castleSlot = Child(o, "castleSlot")->AddComponent<UICastleSlot>();
    view.throneIcon = Child(o, "throneIcon");
}

// The component is made before its object because Tappable needs it as the click's target, and it
// is attached only after its fields are filled. Places are measured from the cell's top-left
// corner, hence the negative y values.
std::shared_ptr<WatchtowerItem> Item(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto item = std::make_shared<WatchtowerItem>();
    auto o = Tappable(parent, name, at, { ITEM_WIDTH, ITEM_HEIGHT, 0 }, item, "OnClickItem");
    item->avatar = TemplateParts::Picture(o, "avatar", { 60, -60, 0 }, 90);
    item->lblName = Label(o, "lblName", { 120, -20, 0 });
    item->lblMarchType = Label(o, "lblMarchType", { 120, -55, 0 });
    item->lblResType = Label(o, "lblResType", { 120, -80, 0 });
    item->lblArrive = Label(o, "lblArrive", { 120, -120, 0 });
    item->ignored = Child(o, "ignored", { 380, -20, 0 });
    // The bar shares its place with the arrival label, so moving one means moving the other.
    item->progressBar = Bar(o, "progressBar", { 120, -120, 0 }, item->barBg);
    Target(o, { 330, -70, 0 }, *item);
    o->Attach(item);
    return item;
}

std::shared_ptr<DoubleWatchtowerItem> DoubleRow(const Obj& parent)
{
    auto o = Child(parent, "itemTemplate");
    auto row = std::make_shared<DoubleWatchtowerItem>();
    row->leftItem = Item(o, "leftItem", { 0, 0, 0 });
    // The right cell starts at 420 + 20 = 440 and ends at 860, exactly the row width the list page
    // computes; the gap of 20 must stay the same in both places.
    row->rightItem = Item(o, "rightItem", { ITEM_WIDTH + 20, 0, 0 });
    o->Attach(row);
    o->SetActive(false);
    return row;
}

// The last step of a page builder. The view is attached first, so the root already carries it when
// the registering component is added.
void Finish(const Obj& root, const std::shared_ptr<engine::Component>& view)
{
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void ListPage(const Obj& root)
{
    auto view = std::make_shared<WatchtowerList>();
    // Two marches to a row; the list's own area sets its depth in the hit test: above the
    // window's background, under its rows.
    constexpr float ROW_WIDTH = 2 * ITEM_WIDTH + 20, VIEW_HEIGHT = 440;
    // Starting at -860 / 2 = -430 centres the list on the root. The visible height of 440 holds
    // two full rows of 160 and part of a third.
    auto list = TemplateParts::ScrollList(root, { -ROW_WIDTH / 2, 200, 0 }, ROW_WIDTH, ITEM_HEIGHT + 10, VIEW_HEIGHT);
    TemplateParts::Area(list->ObjectPtr(), static_cast<int>(ROW_WIDTH), static_cast<int>(VIEW_HEIGHT));
    view->listView = list;
    view->itemTemplate = DoubleRow(root);
    auto empty = Child(root, "emptyWarning");
    view->emptyWarning = empty;
    view->lblEmpty = Label(empty, "lblEmpty");
    auto help = TemplateParts::Button(root, "btnHelp", { 400, 250, 0 }, view, "OnHelp");
    view->btnHelp = help;
    view->helpContent = TemplateParts::HelpPanel(root);
    auto ignore = TemplateParts::Button(root, "btnIgnore", { 0, -250, 0 }, view, "OnIgnore");
    view->btnIgnore = ignore;
    // The caption hangs under the button's own object and therefore moves and hides with it.
    view->lblIgnore = Label(ignore->ObjectPtr(), "lblIgnore");
    Finish(root, view);
}

std::shared_ptr<WatchTowerRallyItem> RallyRow(const Obj& parent)
{
    auto row = std::make_shared<WatchTowerRallyItem>();
    // The 90 x 90 tap area fits the 100 x 100 cells of the details page's rally list and leaves a
    // gap of 10; the avatar at (45, -45) sits in its middle.
    auto o = Tappable(parent, "rallyTemplate", {}, { 90, 90, 0 }, row, "OnClickItem");
    row->avatar = TemplateParts::Picture(o, "avatar", { 45, -45, 0 }, 80);
    row->selectEffect = Child(o, "selectEffect");
    o->Attach(row);
    o->SetActive(false);
    return row;
}

std::shared_ptr<WatchTowerBonus> BonusPanel(const Obj& parent)
{
    auto o = Child(parent, "bonusPanel");
    auto panel = std::make_shared<WatchTowerBonus>();
    // The one tappable area here that is centred on its place: the panel's origin is its middle,
    // so the mask reaches equally far to both sides, 510 left and right.
    Tappable(o, "mask", {}, { 1020, 575, 0 }, panel, "OnClickMask", false);
    panel->lblTitle = Label(o, "lblTitle", { 0, 200, 0 });
    // Starting at -300 with cells 600 wide, the list is centred on the panel.
    auto list = Child(o, "listView", { -300, 160, 0 })->AddComponent<ZRListView>();
    list->movement = ZRListView::Movement::Vertical;
    list->cellWidth = 600;
    list->cellHeight = 40;
    panel->listView = list;
    auto row = Child(o, "bonusTemplate");
    auto item = std::make_shared<WatchTowerBonusItem>();
    item->lblContent = Label(row, "lblContent", { 0, -20, 0 });
    item->lblValue = Label(row, "lblValue", { 450, -20, 0 });
    row->Attach(item);
    row->SetActive(false);
    // The panel's template is the item component, not the row object; the row is reached through
    // it.
    panel->itemTemplate = item;
    o->Attach(panel);
    // The panel starts closed, like the button that leads to it on the details page.
    o->SetActive(false);
    return panel;
}

void DetailsPage(const Obj& root)
{
    auto view = std::make_shared<WatchtowerDetails>();
    auto top = Child(root, "top", { 0, 240, 0 });
    view->avatar = TemplateParts::Picture(root, "avatar", { -380, 240, 0 }, 100);
    view->lblName = Label(root, "lblName", { -300, 260, 0 });
    view->lblLevel = Label(root, "lblLevel", { -300, 230, 0 });
    // The coordinate link is assembled by hand because the click goes to the LinkButton itself and
    // not to the page's view; the link needs both its label and its button set.
    auto linkObject = Child(root, "linkCoord", { 0, 260, 0 });
    auto link = linkObject->AddComponent<LinkButton>();
    link->lblText = Label(linkObject, "lblText");
    linkObject->AddComponent<engine::BoxCollider>()->SetSize({ 200, 30, 0 });
    auto linkButton = linkObject->AddComponent<engine::UIButton>();
    engine::EventDelegate::Add(linkButton->OnClick, { link, "OnLink" });
    link->btn = linkButton;
    view->linkCoord = link;
    view->lblMarchType = Label(root, "lblMarchType", { -300, 200, 0 });
    view->progressBar = Bar(root, "progressBar", { -300, 160, 0 }, view->barBg);
    view->lblProgress = Label(root, "lblProgress", { -300, 160, 0 });
    Target(root, { 350, 220, 0 }, *view);
    view->lblResName = Label(root, "lblResName", { 350, 160, 0 });
    view->topGroup = top;
    auto title = Child(root, "titleObj", { 0, 100, 0 });
    view->titleObj = title;
    view->lblTitle = Label(title, "lblTitle");
    view->lblTroopCount = Label(root, "lblTroopCount", { 200, 100, 0 });
    auto bottom = Child(root, "bottom", { 0, 60, 0 });
    view->bottomGroup = bottom;
    view->lblTroopHint = Label(bottom, "lblTroopHint", { 0, -40, 0 });
    view->troopList = MapInfoTemplates::TroopList(bottom, "troopList", { -400, 0, 0 });
    // The troop row template hangs under the root, while the list that goes with it is under the
    // bottom group.
    view->troopTemplate = MapInfoTemplates::TroopRow(root, "troopTemplate");
    auto rally = Child(root, "rallyList", { -400, 200, 0 })->AddComponent<ZRListView>();
    rally->movement = ZRListView::Movement::Horizontal;
    rally->cellWidth = 100;
    rally->cellHeight = 100;
    view->rallyList = rally;
    view->rallyTemplate = RallyRow(root);
    auto resources = Child(bottom, "resources");
    view->resourceGroup = resources;
    const char* names[] = { "Wood", "Food", "Stone", "Ore" };
    // The three arrays run in parallel and hold pointers to the view's fields, so one loop can
    // fill them. For i = 2 it makes "lblStoneName" and "lblStone" at y = -80. Another resource
    // needs an entry in each array and a higher loop bound.
    engine::Weak<engine::UILabel>* amounts[] = { &view->lblWood, &view->lblFood, &view->lblStone, &view->lblOre };
    engine::Weak<engine::UILabel>* captions[] = { &view->lblWoodName, &view->lblFoodName, &view->lblStoneName, &view->lblOreName };
    for (int i = 0; i < 4; ++i) {
        const float y = -40.f * static_cast<float>(i);
        *captions[i] = Label(resources, std::string("lbl") + names[i] + "Name", { -300, y, 0 });
        *amounts[i] = Label(resources, std::string("lbl") + names[i], { 0, y, 0 });
    }
    // The open and close buttons lie on the same spot and would overlap if both were active.
    auto open = TemplateParts::Button(root, "btnRallyOpen", { 350, 100, 0 }, view, "OnRallyOpen");
    view->btnRallyOpen = open;
    view->btnRallyClose = TemplateParts::Button(root, "btnRallyClose", { 350, 100, 0 }, view, "OnRallyClose");
    auto bonus = TemplateParts::Button(root, "btnBonus", { 350, -250, 0 }, view, "OnBonus");
    view->btnBonus = bonus;
    view->lblBonus = Label(bonus->ObjectPtr(), "lblBonus");
    bonus->Object()->SetActive(false);
    view->bonusPanel = BonusPanel(root);
    Finish(root, view);
}

// A page added to this table reaches both Register and AddTo, so the two cannot drift apart.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::WATCH_TOWER_LIST, &ListPage },
    { ContentID::WATCH_TOWER_DETAILS, &DetailsPage },
};

}

void WatchtowerTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void WatchtowerTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
