/*
 * Builds the page templates of the city's resource overview and its markets, and offers them to
 * the frame system by content id. The table at the end pairs each id with a builder; registering
 * and filling a prefab library both read that one table. A builder gets the page's root, creates
 * the view, hangs the parts under the root while storing them in the view's fields, and finishes
 * through ReportLayout::Page. Rows and cells are built once as hidden templates, laid out with the
 * shared row size.
 */
#include "game/city/CityTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/city/CityBlackMarket.h"
#include "game/city/CityBlackMarketItem.h"
#include "game/city/CityMarket.h"
#include "game/city/CityRssInfoItem.h"
#include "game/city/CityRssInfoList.h"
#include "game/city/CityRssNavigation.h"
#include "game/city/CityWhiteMarket.h"
#include "game/city/CityWhiteMarketItem.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/RewardListItem.h"
#include <string>

using engine::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

namespace {
using TemplateParts::Child;
using TemplateParts::Sprite;
using TemplateParts::Label;
using TemplateParts::Picture;

// List, tap box and row area are all sized from these two values. The parts inside a row are
// placed with fixed numbers, so a new size means going through Row and Good as well.
constexpr int ROW_WIDTH = 860;
constexpr int ROW_HEIGHT = 100;
// The income page's building list starts under its summary.
constexpr float LIST_TOP = -100, LIST_BOTTOM = -270;
// The tab bar lays its tabs out rightwards from its left end: the window's left edge.
constexpr float TAB_BAR_X = -500;

// A list whose top-left corner stands at the given height, seen down to the window's lower
// edge, with its own area, which sets its depth in the hit test: above the window's
// background, under its rows.
std::shared_ptr<ZRListView> List(const Obj& root, float top)
{
    // Half the row width to the left centres the list: it runs from x -430 to 430. The height is
    // what remains down to LIST_BOTTOM: a top of -100 gives 170, or 1.7 rows in view, and a top of
    // 190 gives 460, or 4.6 rows.
    auto list = TemplateParts::ScrollList(root, { -ROW_WIDTH / 2.0f, top, 0 }, ROW_WIDTH, ROW_HEIGHT, top - LIST_BOTTOM);
    TemplateParts::Area(list->ObjectPtr(), ROW_WIDTH, static_cast<int>(top - LIST_BOTTOM));
    return list;
}

void BuildNavigation(const Obj& root)
{
    auto view = std::make_shared<CityRssNavigation>();
    view->tabPage = TabPageTemplate::Panel(root, "tabPage", {}, "bar", { TAB_BAR_X, 240, 0 });
    // Handing the view over comes after its tab page is set, and centring comes last, when the
    // tree under the root is complete.
    ReportLayout::Page(root, view, 556);
    // Its page is laid out around its centre too, under the tab panel it moves.
    TemplateParts::CentreOnWindow(root);
}

// A list row's tap box: the row is laid out from its top-left corner, as the list places it.
void LaidFromTopLeft(SceneObject& row)
{
    auto box = row.AddComponent<engine::BoxCollider>();
    box->SetSize({ ROW_WIDTH, ROW_HEIGHT, 0 });
    // The origin is the row's top-left corner and y points up, so the centre lies at (430, -50)
    // and the box covers x 0 to 860 and y 0 to -100.
    box->SetCenter({ ROW_WIDTH / 2.0f, -ROW_HEIGHT / 2.0f, 0 });
}

// A summary line: its caption and, for all but the title, its value.
void Line(const Obj& block, const std::string& name, float y, engine::Weak<engine::UILabel>& caption, engine::Weak<engine::UILabel>* value)
{
    // The name is the stem for the objects: income gives a line called income with incomeText and
    // incomeValue under it. A null value pointer leaves the value label out.
    auto line = Child(block, name, { 0, y, 0 });
    caption = Label(line, name + "Text", { -380, 0, 0 });
    if (value)
        *value = Label(line, name + "Value", { 300, 0, 0 });
}

std::shared_ptr<CityRssInfoItem> Row(const Obj& parent)
{
    // The template object itself is switched off here, whereas Good keeps its template on and
    // hides the shelf around it. All parts sit at y -50, the middle of the 100 high row.
    auto o = Child(parent, "itemTemplate");
    LaidFromTopLeft(*o);
    auto row = std::make_shared<CityRssInfoItem>();
    row->_ico = Picture(o, "ico", { 60, -50, 0 }, 80);
    row->level = Label(o, "level", { 160, -50, 0 });
    row->output = Label(o, "output", { 600, -50, 0 });
    o->Attach(row);
    o->SetActive(false);
    return row;
}

void BuildInfoList(const Obj& root)
{
    auto view = std::make_shared<CityRssInfoList>();
    auto scrollObject = Child(root, "scrollView", { 0, 180, 0 });
    // The panel is added before the scroll view, which works on the panel of the same object.
    scrollObject->AddComponent<engine::UIPanel>();
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    // The summary scrolls up and down; its edge shadows follow that way.
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    view->scrollView = scroll;
    view->shadow = scrollObject->AddComponent<ZRListViewShadow>();
    auto block = Child(scrollObject, "content");
    // The collider belongs to the content, so a drag can begin anywhere on it and not just on a
    // label.
    block->AddComponent<engine::BoxCollider>()->SetSize({ ROW_WIDTH, 400, 0 });
    view->content = block;
    Line(block, "title", 0, view->titleText, nullptr);
    Line(block, "income", -40, view->incomeText, &view->incomeValue);
    // Looks the line up by the name given in the call before, so it has to follow that call, and
    // the two names have to stay equal.
    Child(block->Find("income"), "black3", { -420, 0, 0 });
    Line(block, "youOwn", -70, view->youOwnText, &view->youOwnValue);
    Line(block, "upkeep", -100, view->upkeepText, &view->upkeepValue);
    Line(block, "baseIncome", -130, view->baseIncomeText, &view->baseIncomeValue);
    // Down to here the lines from income on are 30 apart; from scienceBonus to dragonskillBonus
    // the step is 31, from -191 to -408. A line added in between shifts all those below it.
    Line(block, "vipBonus", -160, view->vipBonusText, &view->vipBonusValue);
    Line(block, "scienceBonus", -191, view->scienceBonusText, &view->scienceBonusValue);
    Line(block, "skillBonus", -222, view->skillBonusText, &view->skillBonusValue);
    Line(block, "buildingBonus", -253, view->buildingBonusText, &view->buildingBonusValue);
    Line(block, "equipmentBonus", -284, view->equipmentBonusText, &view->equipmentBonusValue);
    Line(block, "titleBonus", -315, view->titleBonusText, &view->titleBonusValue);
    Line(block, "allianceResearchBonus", -346, view->allianceResearchBonusText, &view->allianceResearchBonusValue);
    Line(block, "runeBonus", -377, view->runeBonusText, &view->runeBonusValue);
    Line(block, "dragonskillBonus", -408, view->dragonskillBonusText, &view->dragonskillBonusValue);
    Line(block, "totalBonus", 6.3f, view->totalBonusText, &view->totalBonusValue);

    view->listView = List(root, LIST_TOP);
    // The view keeps its row as the general list item type, so the cast goes from CityRssInfoItem
    // to that type without a check at run time.
    view->listItem = std::static_pointer_cast<ViewListItem>(Row(root));
    auto empty = Child(root, "empty", { 0, -200, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "text");
    ReportLayout::Page(root, view, 556);
}

// A good's cell: its icon, badges, the two price groups under the cell's button, and the
// sold-out cover. It waits hidden in the page.
std::shared_ptr<CityWhiteMarketItem> Cell(const Obj& parent)
{
    auto o = Child(parent, "itemTemplate");
    auto cell = std::make_shared<CityWhiteMarketItem>();
    // Everything that shows hangs on this group, while the view and the turning tween sit on the
    // cell's object above it. The group can thus be hidden without switching off the cell.
    auto group = Child(o, "itemGroup");
    cell->itemGroup = group;
    cell->bg = Child(group, "bg");
    cell->icoQuality = Picture(group, "icoQuality", { 0, 40, 0 }, 110);
    cell->icoItem = Picture(group, "icoItem", { 0, 40, 0 }, 100);
    auto promo = Child(group, "promo", { 0, 110, 0 });
    cell->promo = promo;
    cell->icoPromo = Sprite(promo, "icoPromo");
    cell->lblPromo = Label(promo, "lblPromo");
    auto number = Child(group, "number", { 40, 0, 0 });
    cell->number = number;
    cell->spNumberBG = Sprite(number, "spNumberBG");
    cell->lblNumber = Label(number, "lblNumber");
    // The click handler is given by name, so OnClickExchange in the view and this string have to
    // change together. The button goes under the group and disappears with it.
    auto button = TemplateParts::Button(group, "btnExchange", { 0, -60, 0 }, cell, "OnClickExchange");
    // Both price groups are built under the same button, so that either can be shown without a
    // second button or handler.
    auto gold = Child(button->ObjectPtr(), "btnGoldGroup");
    cell->btnGoldGroup = gold;
    cell->icoGold = Sprite(gold, "icoGold");
    cell->lblPrice = Label(gold, "lblPrice");
    cell->lblResPrice = Label(gold, "lblResPrice");
    auto exchange = Child(button->ObjectPtr(), "btnExchangeGroup");
    cell->btnExchangeGroup = exchange;
    cell->icoRes = Sprite(exchange, "icoRes");
    cell->lblResCount = Label(exchange, "lblResCount");
    // Created after the other parts of the group, with its own object, so the cover can be
    // switched apart from the good it lies on.
    auto sold = Child(group, "goSold");
    cell->goSold = sold;
    cell->lblSold = Label(sold, "lblSold");
    // A full turn about the y axis in half a second, ending in the position it began with.
    // Disabled, so a new cell does not turn by itself.
    auto spin = o->AddComponent<engine::TweenRotation>();
    spin->To = { 0, 360, 0 };
    spin->Duration = 0.5f;
    spin->SetEnabled(false);
    o->SetActive(false);
    o->Attach(cell);
    return cell;
}

void BuildWhiteMarket(const Obj& root)
{
    auto view = std::make_shared<CityWhiteMarket>();
    view->lblBusinessTime = Label(root, "lblBusinessTime", { -300, 230, 0 });
    // Both refresh labels hang on the button and move with it; the second stands 20 below the
    // first.
    auto refresh = TemplateParts::Button(root, "btnRefresh", { 300, 230, 0 }, view, "OnClickRefreshButton");
    view->lblRefresh = Label(refresh->ObjectPtr(), "lblRefresh");
    view->lblRefreshGold = Label(refresh->ObjectPtr(), "lblRefreshGold", { 0, -20, 0 });
    auto grid = Child(root, "grid", { -420, 120, 0 })->AddComponent<engine::UIGrid>();
    grid->MaxPerLine = 4;
    grid->CellWidth = 210;
    grid->CellHeight = 230;
    view->grid = grid;
    view->itemTemplate = Cell(root);
    auto empty = Child(root, "empty");
    Label(empty, "text");
    view->empty = empty;
    view->indicator = Child(root, "indicator");
    ReportLayout::Page(root, view, 556);
}

void BuildMarket(const Obj& root)
{
    auto view = std::make_shared<CityMarket>();
    // The tab bar is placed as on the resource page, by the shared left edge, so the tabs of both
    // start at the same point.
    view->tabPage = TabPageTemplate::Panel(root, "tabPage", {}, "bar", { TAB_BAR_X, 240, 0 });
    ReportLayout::Page(root, view, 556);
    // Its pages are laid out around their centre too, under the tab panel it moves.
    TemplateParts::CentreOnWindow(root);
}

// A price or offered item: its icon and count.
std::shared_ptr<RewardListItem> Reward(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    // Used three times in a Good row, where the position counts from the row's top-left corner;
    // the count stands 50 below the icon's middle.
    auto o = Child(parent, name, at);
    auto reward = std::make_shared<RewardListItem>();
    reward->ico_item = Picture(o, "ico", {}, 80);
    reward->lblNumber = Label(o, "number", { 0, -50, 0 });
    o->Attach(reward);
    return reward;
}

std::shared_ptr<CityBlackMarketItem> Good(const Obj& parent)
{
    // Shown itself in a hidden shelf, so that the list's copies show.
    auto shelf = Child(parent, "shelf");
    shelf->SetActive(false);
    auto o = Child(shelf, "itemTemplate");
    LaidFromTopLeft(*o);
    // Its own area sets its depth in the hit test, under its exchange button's.
    TemplateParts::Area(o, ROW_WIDTH, ROW_HEIGHT);
    // The view exists before its parts because the exchange button needs it as the receiver of the
    // click. It is attached at the end, with its fields filled.
    auto row = std::make_shared<CityBlackMarketItem>();
    row->bg = Child(o, "bg");
    row->resItem1 = Reward(o, "resItem1", { 80, -50, 0 });
    row->resItem2 = Reward(o, "resItem2", { 200, -50, 0 });
    row->desItem = Reward(o, "desItem", { 420, -50, 0 });
    row->lblLeftCount = Label(o, "lblLeftCount", { 560, -50, 0 });
    auto button = TemplateParts::Button(o, "btnExchange", { 740, -50, 0 }, row, "OnClickExchange");
    // The row's area covers the full 860 by 100 and therefore the button's place too. Depth 1
    // lifts the button above it, so a tap there reaches the exchange and not the row.
    button->Object()->GetComponent<engine::UISprite>()->SetDepth(1);
    row->lblStatus = Label(button->ObjectPtr(), "lblStatus");
    o->Attach(row);
    return row;
}

void BuildBlackMarket(const Obj& root)
{
    auto view = std::make_shared<CityBlackMarket>();
    view->lblMarketDesc = Label(root, "lblMarketDesc", { -300, 230, 0 });
    // The time label hangs on the slider's object, so the two are moved and hidden together.
    auto bar = Child(root, "slider", { 200, 230, 0 });
    view->slider = bar->AddComponent<engine::UISlider>();
    view->lblBusinessTime = Label(bar, "lblBusinessTime");
    // Starts at 190, below the description and the slider at 230.
    view->listView = List(root, 190);
    view->itemTemplate = Good(root);
    // The text hangs on the empty object, so switching that one object shows or hides the whole
    // notice.
    auto empty = Child(root, "empty");
    view->empty = empty;
    view->lblEmpty = Label(empty, "lblEmpty");
    view->indicator = Child(root, "indicator");
    ReportLayout::Page(root, view, 556);
}

// A new page needs just its builder and a line here, since both functions below go through the
// whole table. The resource page has two entries: the page with its tabs, and the list as a page
// with its own id.
constexpr FrameTemplates::Page PAGES[] {
    { CityRssNavigation::CONTENT_ID, &BuildNavigation },
    { CityRssNavigation::LIST_CONTENT_ID, &BuildInfoList },
    { CityWhiteMarket::CONTENT_ID, &BuildWhiteMarket },
    { CityMarket::CONTENT_ID, &BuildMarket },
    { CityBlackMarket::CONTENT_ID, &BuildBlackMarket },
};

}

void CityTemplates::Register()
{
    // Passes on ids and builder functions; no builder is called in this function itself.
    FrameTemplates::RegisterPages(PAGES);
}

void CityTemplates::AddTo(PrefabLib& lib)
{
    // Uses the same table as Register, so the library and the registration cannot differ in their
    // pages.
    FrameTemplates::AddPages(lib, PAGES);
}
