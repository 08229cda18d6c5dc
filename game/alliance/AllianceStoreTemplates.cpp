/*
 * Builds the alliance research and store pages in code, as trees of objects with their view
 * components. Each page builder makes its view first, because the buttons take it as the target of
 * their clicks, then creates the children and stores them in the view's fields, and finally hands
 * root and view to ReportLayout::Page. Clicks are bound by method name, so those texts must match
 * the methods the views expose. One table ties each content ID to its builder, and both public
 * functions pass that table on.
 */
#include "game/alliance/AllianceStoreTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceResearchBoardView.h"
#include "game/alliance/AllianceResearchDetail.h"
#include "game/alliance/AllianceResearchGridItem.h"
#include "game/alliance/AllianceResearchItem.h"
#include "game/alliance/AllianceResearchListView.h"
#include "game/alliance/AllianceStore.h"
#include "game/alliance/AllianceStoreBanner.h"
#include "game/alliance/AllianceStoreGridItem.h"
#include "game/alliance/AllianceStoreHistory.h"
#include "game/alliance/AllianceStoreHistoryItem.h"
#include "game/alliance/AllianceStoreHistoryPage.h"
#include "game/alliance/AllianceStoreList.h"
#include "game/alliance/AllianceStoreListItem.h"
#include "game/alliance/AllianceStoreRequestWindow.h"
#include "game/alliance/TapAreas.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/UIHelpContent.h"
#include "game/items/ItemTemplateParts.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/frame/ZRContent.h"
#include "ui/list/ZRListView.h"
#include <string>
#include <vector>

using namespace ItemTemplateParts;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

namespace {

// Side of the square research cell, from which the places of its parts, its collider and the
// list's size are worked out. With a gap of 8 a cell takes 188, so the list's view is 5 * 188 =
// 940 wide.
constexpr float RESEARCH_CELL = 180;


// The parts of a research cell, in the list and embedded in the detail.
void ResearchCellParts(const std::shared_ptr<AllianceResearchItem>& cell)
{
    auto o = cell->ObjectPtr();
    // Places count from the cell's top left corner, with y negative downwards: the name lies at
    // 90, -160.
    cell->lblName = Label(o, "lblName", { RESEARCH_CELL / 2, -RESEARCH_CELL + 20, 0 });
    cell->lblLevel = Label(o, "lblLevel", { RESEARCH_CELL - 30, -30, 0 });
    cell->recommendGO = Sprite(o, "recommendGO", { 20, -20, 0 }, 30, 30)->ObjectPtr();
    // The maximum mark and the two progress bars all lie at height -130, so showing more than one
    // of them at a time would overlap them.
    auto max = Child(o, "maxLevelGO", { RESEARCH_CELL / 2, -RESEARCH_CELL + 50, 0 });
    cell->maxLevelGO = max;
    cell->lblMaxlevel = Label(max, "lblMaxlevel");
    // The bar is 160 long and starts at x 10, which leaves 10 free on either side. Its labels are
    // children of the bar and count from its start, so their x of 80 is its middle.
    auto donating = TemplateParts::Bar(o, "donatingProgress", { 10, -RESEARCH_CELL + 50, 0 }, static_cast<int>(RESEARCH_CELL) - 20);
    // The donation's points rise from the bar's end.
    donating->Thumb = Child(donating->ObjectPtr(), "thumb");
    cell->donatingProgress = donating;
    cell->donatingCount = Label(donating->ObjectPtr(), "donatingCount", { RESEARCH_CELL / 2 - 10, 0, 0 });
    cell->donatingStatus = Label(donating->ObjectPtr(), "donatingStatus", { RESEARCH_CELL / 2 - 10, 24, 0 });
    auto researching = TemplateParts::Bar(o, "researchingProgress", { 10, -RESEARCH_CELL + 50, 0 }, static_cast<int>(RESEARCH_CELL) - 20);
    cell->researchingProgress = researching;
    cell->researchingStatus = Label(researching->ObjectPtr(), "researchingStatus", { RESEARCH_CELL / 2 - 10, 24, 0 });
    cell->researchingTime = Label(researching->ObjectPtr(), "researchingTime", { RESEARCH_CELL / 2 - 10, 0, 0 });
    // An empty object: it gets no picture here, only a place in the cell.
    cell->effectGO = Child(o, "effectGO");
}

void BuildResearchList(const Obj& root)
{
    auto view = std::make_shared<AllianceResearchListView>();
    auto header = Child(root, "header", { 0, 240, 0 });
    auto bg = Child(header, "bg", { 0, 0, 0 })->AddComponent<engine::UITexture>();
    bg->SetDimensions(900, 50);
    view->lblTotal = Label(header, "lblTotal");
    view->lblTotalValue = Label(header, "lblTotalValue");
    view->lblCurrent = Label(header, "lblCurrent");
    view->lblCurrentValue = Label(header, "lblCurrentValue");
    // Its view's width sets the cells a row.
    auto list = TemplateParts::ScrollList(root, { -480, 200, 0 }, 5 * (RESEARCH_CELL + 8), RESEARCH_CELL + 8, 440);
    TapAreas::ListUnderItsRows(list);
    view->listView = list;
    auto shelf = Shelf(root);
    // The helper makes a row and the cell inside it as templates. The cell comes back without its
    // parts, which are added next by the same function the detail page uses.
    auto [row, cell] = GridRow<AllianceResearchGridItem, AllianceResearchItem>(shelf, RESEARCH_CELL, "OnClick");
    ResearchCellParts(cell);
    TapAreas::TopLeftCollider(cell->ObjectPtr(), RESEARCH_CELL, RESEARCH_CELL);
    // The view keeps the row under its base type ListGridItem, so the concrete row type is named
    // only in the call above.
    view->listGridItem = std::static_pointer_cast<ListGridItem>(row);
    // The whole notice can be shown or hidden through this parent, while the label under it takes
    // the text.
    auto empty = Child(root, "emptyWarning", { 0, -20, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "text");
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// Unlike the list page, this one has fixed buttons for the three groups and one panel for the
// research in progress. The header is built like the list's, with the same place, size and label
// names, so a change to one should be weighed for the other.
void BuildResearchBoard(const Obj& root)
{
    auto view = std::make_shared<AllianceResearchBoardView>();
    Child(root, "researchbg", { 0, 0, 0 });
    auto header = Child(root, "header", { 0, 240, 0 });
    Child(header, "bg", { 0, 0, 0 })->AddComponent<engine::UITexture>()->SetDimensions(900, 50);
    view->lblTotal = Label(header, "lblTotal");
    view->lblTotalValue = Label(header, "lblTotalValue");
    view->lblCurrent = Label(header, "lblCurrent");
    view->lblCurrentValue = Label(header, "lblCurrentValue");
    // The view gets no reference to this button; it acts only through its click.
    TemplateParts::Button(header, "btnRecommend", { 300, 0, 0 }, view, "onClickToRecommend");
    // The label is made a child of the button's object, so it moves with it. The view keeps just
    // the label, as the button itself is reached through its click alone.
    view->lblProduction = Label(TemplateParts::Button(root, "btnProduction", { -300, 60, 0 }, view, "onProductionClick")->ObjectPtr(), "lblProduction");
    view->lblBattle = Label(TemplateParts::Button(root, "btnBattle", { 0, 60, 0 }, view, "onBattleClick")->ObjectPtr(), "lblBattle");
    view->lblOther = Label(TemplateParts::Button(root, "btnOther", { 300, 60, 0 }, view, "onOtherClick")->ObjectPtr(), "lblOther");
    view->goRecommend = Sprite(root, "goRecommend", { 0, 120, 0 }, 30, 30)->ObjectPtr();
    // The description, time, bar, details button and effects all hang under this object, so
    // turning it off hides the whole panel at once.
    auto job = Child(root, "workerGroup", { 0, -160, 0 });
    view->workerGroup = job;
    view->lblDesc = Label(job, "lblDesc", { -200, 20, 0 });
    view->lblTime = Label(job, "lblTime", { 100, 20, 0 });
    // The bar starts at -200 and is 400 long, which centres it on the panel.
    view->progressBar = TemplateParts::Bar(job, "progressBar", { -200, -10, 0 }, 400);
    view->lblDetails = Label(TemplateParts::Button(job, "btnDetails", { 300, 0, 0 }, view, "onDetailsClick")->ObjectPtr(), "lblDetails");
    auto effects = Child(job, "effects", { -300, 0, 0 });
    // The view is given only the parent of these three, so their names and order are what tells
    // them apart.
    for (const char* group : { "1", "2", "3" })
        Child(effects, group);
    view->effects = effects;
    view->helpContent = TemplateParts::HelpPanel(root);
    view->btnHelp = TemplateParts::Button(root, "btnHelp", { 400, 240, 0 }, view, "OnClickHelp");
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// Returns the labels in the order points, fund, loyalty, and users of the list depend on that
// order since it carries no names. Each label lies 30 below the one before: a start of -90 gives
// -90, -120 and -150.
std::vector<engine::Weak<engine::UILabel>> RewardLabels(const Obj& parent, float y)
{
    std::vector<engine::Weak<engine::UILabel>> labels;
    for (const char* name : { "points", "fund", "loyalty" }) {
        labels.emplace_back(Label(parent, name, { 0, y, 0 }));
        y -= 30;
    }
    return labels;
}


// Stopped until the detail plays it.
template <typename T>
std::shared_ptr<T> Tween(const Obj& o, float duration)
{
    auto tween = o->AddComponent<T>();
    tween->Duration = duration;
    tween->SetEnabled(false);
    return tween;
}

// A donation's reward text fades out while it rises.
void Fades(const Obj& o, engine::Vector3 from, engine::Vector3 to)
{
    // Fade and move have the same duration, so the text reaches its highest point just as it
    // becomes invisible.
    auto fade = Tween<engine::TweenAlpha>(o, 1.2f);
    fade->From = 1;
    fade->To = 0;
    auto move = Tween<engine::TweenPosition>(o, 1.2f);
    move->From = from;
    move->To = to;
}

// The page embeds one research cell and builds the donation controls around it. Resource and gold
// donations are two columns of the same layout at x -250 and 250, and the countdown is a separate
// group, so the view can switch between donating and waiting by turning whole groups on or off.
void BuildResearchDetail(const Obj& root)
{
    auto view = std::make_shared<AllianceResearchDetail>();
    Obj body;
    // There is no list row here to supply the cell, so its object, collider and component are put
    // together by hand. The component gets its body and is attached before its parts are added.
    auto cellObject = CellObject(root, "allianceResearchItem", RESEARCH_CELL, body);
    // Places the cell's top left corner; its parts keep their own offsets from there.
    cellObject->SetLocalPosition({ -480, 250, 0 });
    TapAreas::TopLeftCollider(cellObject, RESEARCH_CELL, RESEARCH_CELL);
    auto cell = std::make_shared<AllianceResearchItem>();
    cell->body = body;
    cellObject->Attach(cell);
    ResearchCellParts(cell);
    view->allianceResearchItem = cell;
    view->thisRank = Label(root, "thisRank", { -200, 220, 0 });
    view->thisRankValue = Label(root, "thisRankValue", { 0, 220, 0 });
    view->nextRank = Label(root, "nextRank", { -200, 180, 0 });
    view->nextRankValue = Label(root, "nextRankValue", { 0, 180, 0 });
    auto recommend = TemplateParts::Button(root, "recommendBtn", { 380, 220, 0 }, view, "OnClickRecommend");
    view->recommendBtn = recommend;
    view->recommendDonate = Label(recommend->ObjectPtr(), "recommendDonate");
    // Lies apart from the donation group, so it can be shown while that group is hidden.
    auto research = TemplateParts::Button(root, "researchBtn", { 0, -100, 0 }, view, "OnClickResearch");
    view->researchBtn = research;
    auto donate = Child(root, "donateGo", { 0, 0, 0 });
    view->donateGo = donate;
    view->desc = Label(donate, "desc", { 0, 120, 0 });
    auto res = Child(donate, "res", { -250, 60, 0 });
    // Counted from the column, not the page: the column lies at y 60, so the button ends up at
    // -140, below the last reward label at -90.
    view->resDonateBtn = TemplateParts::Button(res, "resDonateBtn", { 0, -200, 0 }, view, "OnClickResDonate");
    view->resIcon = Sprite(res, "resIcon", { -60, 0, 0 });
    view->resValue = Label(res, "resValue", { 0, 0, 0 });
    view->resCount = Label(res, "resCount", { 0, -30, 0 });
    view->resGet = Label(res, "resGet", { 0, -60, 0 });
    view->resRewards = RewardLabels(res, -90);
    auto gold = Child(donate, "gold", { 250, 60, 0 });
    view->goldDonateBtn = TemplateParts::Button(gold, "goldDonateBtn", { 0, -200, 0 }, view, "OnClickGoldDonate");
    view->goldValue = Label(gold, "goldValue", { 0, 0, 0 });
    view->goldCount = Label(gold, "goldCount", { 0, -30, 0 });
    view->goldGet = Label(gold, "goldGet", { 0, -60, 0 });
    view->goldRewards = RewardLabels(gold, -90);
    auto countdown = Child(root, "donateCountdownGo", { 0, 0, 0 });
    view->donateCountdownGo = countdown;
    view->donateCountdownLbl = Label(countdown, "donateCountdownLbl", { 0, 20, 0 });
    view->donateCountdownTime = Label(countdown, "donateCountdownTime", { 0, -20, 0 });
    // Starts inactive and with its tween disabled, so nothing shows until the view turns it on.
    auto crit = Label(root, "donateEffectTemp", { 0, 100, 0 });
    crit->ObjectPtr()->SetActive(false);
    Tween<engine::TweenScale>(crit->ObjectPtr(), 0.6f)->To = { 1.5f, 1.5f, 1 };
    view->donateEffectTemp = crit;
    auto reward = Child(root, "rewardEffect", { 0, 60, 0 });
    reward->SetActive(false);
    // The fade works on a widget, and this object is otherwise a bare parent of two labels. The
    // progress text below is a label already and gets no extra one.
    reward->AddComponent<engine::UIWidget>();
    // The start repeats the place given to the object above, so the text does not jump when the
    // move begins; it then rises by 60. If one is changed, the other must follow.
    Fades(reward, { 0, 60, 0 }, { 0, 120, 0 });
    view->rewardEffect = reward;
    view->rewardFund = Label(reward, "rewardFund", { -100, 0, 0 });
    view->rewardLoyalty = Label(reward, "rewardLoyalty", { 100, 0, 0 });
    auto progress = Label(root, "progressEffect", { -480, 100, 0 });
    progress->ObjectPtr()->SetActive(false);
    // Again starts from the label's own place and rises by 60, here from 100 to 160.
    Fades(progress->ObjectPtr(), { -480, 100, 0 }, { -480, 160, 0 });
    view->progressEffect = progress;
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// Width of a store cell. The grid's columns are 260 wide, which leaves 20 between neighbouring
// cells.
constexpr float STORE_CELL = 240;

// Shared by the store's front page and its list, so both show the banner at the same place. The
// component is attached here, and the caller only has to keep the result.
std::shared_ptr<AllianceStoreBanner> Banner(const Obj& root)
{
    auto o = Child(root, "banner", { -480, 250, 0 });
    auto banner = std::make_shared<AllianceStoreBanner>();
    banner->lblTitle = Label(o, "lblTitle");
    banner->icoSign = Sprite(o, "icoSign", {}, 40, 40);
    banner->lblNumber = Label(o, "lblNumber");
    o->Attach(banner);
    return banner;
}

// Takes the view as a plain component so that different pages can use it; each of them must offer
// a method named OnClickHelp. The object is a button in spite of its name.
std::shared_ptr<engine::UIButton> HelpButton(const Obj& root, const std::shared_ptr<engine::Component>& view)
{
    return TemplateParts::Button(root, "lblHelp", { 400, 240, 0 }, view, "OnClickHelp");
}

// The three buttons lie at x -300, 0 and 300, and each opens its part through a method of the
// view. Only their labels are kept, for the view to fill in.
void BuildStore(const Obj& root)
{
    auto view = std::make_shared<AllianceStore>();
    view->banner = Banner(root);
    view->lblStore = Label(TemplateParts::Button(root, "btnStore", { -300, 0, 0 }, view, "OnStoreList")->ObjectPtr(), "lblStore");
    view->lblCatalog = Label(TemplateParts::Button(root, "btnCatalog", { 0, 0, 0 }, view, "OnCataLogList")->ObjectPtr(), "lblCatalog");
    view->lblHistory = Label(TemplateParts::Button(root, "btnHistory", { 300, 0, 0 }, view, "OnStoreHistory")->ObjectPtr(), "lblHistory");
    view->helpContent = TemplateParts::HelpPanel(root);
    view->lblHelp = HelpButton(root, view);
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// Nests three templates: the page holds a list, the list's row holds a grid, and the row also
// carries the pattern for the grid's cells. They are filled from the inside out, and each is
// stored in the one that uses it.
void BuildStoreList(const Obj& root)
{
    auto view = std::make_shared<AllianceStoreList>();
    view->banner = Banner(root);
    auto history = TemplateParts::Button(root, "btnHistory", { 300, 250, 0 }, view, "OnStoreHistory");
    view->historyBg = Sprite(history->ObjectPtr(), "historyBg", {}, 160, 60);
    view->lblHistory = Label(history->ObjectPtr(), "lblHistory");
    // The row height of 259 is repeated in the row's widget below, and the width of 1060 equals
    // the row's WIDTH. These must change together, or the list would space its rows by a size they
    // do not have. Starting at -530, the list is centred on the page.
    auto list = TemplateParts::ScrollList(root, { -530, 210, 0 }, 1060, 259, 460);
    TapAreas::ListUnderItsRows(list);
    view->listView = list;
    auto shelf = Shelf(root);
    auto rowObject = Child(shelf, std::string(AllianceStoreListItem::TYPE_NAME));
    rowObject->AddComponent<engine::UIWidget>()->SetDimensions(AllianceStoreListItem::WIDTH, 259);
    auto row = std::make_shared<AllianceStoreListItem>();
    // Half of the row's width of 1060, which puts the title in the middle.
    row->lblTitle = Label(rowObject, "lblTitle", { 530, -20, 0 });
    auto grid = Child(rowObject, "content", { 20, -50, 0 })->AddComponent<engine::UIGrid>();
    grid->CellWidth = 260;
    // The grid starts 50 below the row's top, so one line of cells ends at 242, within the row's
    // 259. A fifth item starts a second line, which reaches down to 434.
    grid->CellHeight = 192;
    grid->MaxPerLine = 4;
    row->content = grid;
    auto cellObject = Child(rowObject, "cell");
    cellObject->AddComponent<engine::BoxCollider>()->SetSize({ STORE_CELL, 180, 0 });
    auto cell = std::make_shared<AllianceStoreGridItem>();
    cell->icoItem = Picture(cellObject, "icoItem", { STORE_CELL / 2, -70, 0 }, 100);
    cell->lblName = Label(cellObject, "lblName", { STORE_CELL / 2, -140, 0 });
    cell->icoSign = Sprite(cellObject, "icoSign", { 40, -165, 0 }, 30, 30);
    cell->lblPrice = Label(cellObject, "lblPrice", { 90, -165, 0 });
    // Shares its place with the icon that follows, at 210, -20, so the cell has room for one of
    // the two at a time.
    cell->lblNumber = Label(cellObject, "lblNumber", { STORE_CELL - 30, -20, 0 });
    cell->iconIfinite = Sprite(cellObject, "iconIfinite", { STORE_CELL - 30, -20, 0 }, 30, 30);
    cellObject->Attach(cell);
    ClickOn(cellObject, cell, "OnClickItem");
    // The pattern cell is a child of the row, so it is kept inactive to stay out of sight beside
    // the filled cells.
    cellObject->SetActive(false);
    row->itemTemplate = cell;
    rowObject->Attach(row);
    // The list page's itemTemplate is the whole row, whereas the row's own itemTemplate is a
    // single cell.
    view->itemTemplate = row;
    view->helpContent = TemplateParts::HelpPanel(root);
    view->lblHelp = HelpButton(root, view);
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

void BuildStoreHistory(const Obj& root)
{
    auto view = std::make_shared<AllianceStoreHistory>();
    // The tabs run rightwards from the page's left edge, under the window head's buttons.
    view->tabPage = TabPageTemplate::Panel(root, "tabPage", {}, "tabBar", { -500, 248, 0 });
    // The history page is a component of its own on a child object, so the tab panel and the table
    // under it are separate and the view links the two.
    auto pageObject = Child(root, "historyPage");
    auto page = std::make_shared<AllianceStoreHistoryPage>();
    page->empty = Sprite(pageObject, "empty", { 0, -100, 0 }, 200, 200);
    // The headings line up with the row's columns: the list starts at -500, so a row label at 150
    // lies at page x -350, and those at 500 and 850 lie at 0 and 350. Moving a column means
    // changing both.
    page->lblTitle0 = Label(pageObject, "lblTitle0", { -350, 165, 0 });
    page->lblTitle1 = Label(pageObject, "lblTitle1", { 0, 165, 0 });
    page->lblTitle2 = Label(pageObject, "lblTitle2", { 350, 165, 0 });
    // Rows are 60 high here, in the row's widget and in its background alike.
    auto list = TemplateParts::ScrollList(pageObject, { -500, 140, 0 }, 1000, 60, 400);
    TapAreas::ListUnderItsRows(list);
    page->listView = list;
    auto shelf = Shelf(pageObject);
    auto rowObject = Child(shelf, std::string(AllianceStoreHistoryItem::TYPE_NAME));
    rowObject->AddComponent<engine::UIWidget>()->SetDimensions(1000, 60);
    auto row = std::make_shared<AllianceStoreHistoryItem>();
    // Placed by its centre: at 500, -30 with a size of 1000 by 60 it covers the row exactly.
    row->bg = Sprite(rowObject, "bg", { 500, -30, 0 }, 1000, 60);
    row->lblTitle0 = Label(rowObject, "lblTitle0", { 150, -30, 0 });
    row->lblTitle1 = Label(rowObject, "lblTitle1", { 500, -30, 0 });
    row->lblTitle2 = Label(rowObject, "lblTitle2", { 850, -30, 0 });
    rowObject->Attach(row);
    page->itemTemplate = row;
    pageObject->Attach(page);
    view->historyPage = page;
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// The only builder here that does not centre its root on the window, and it passes Page 400 where
// the others pass 556.
void BuildRequestWindow(const Obj& root)
{
    auto view = std::make_shared<AllianceStoreRequestWindow>();
    view->askText = Label(root, "askText", { 0, 150, 0 });
    view->icoTexture = Picture(root, "icoTexture", { -300, 40, 0 }, 120);
    view->descText = Label(root, "descText", { -200, 60, 0 });
    view->lblWarning = Label(root, "lblWarning", { -200, 0, 0 });
    // The text "SendRequest" is looked up in the table returned by the window's Methods.
    view->lblRequest = Label(TemplateParts::Button(root, "btnRequest", { 0, -120, 0 }, view, "SendRequest")->ObjectPtr(), "lblRequest");
    ReportLayout::Page(root, view, 400);
}

// The single list of this unit's pages: a new page needs a builder and an entry here, and then
// both functions below include it. The detail page has its ID in the list view's class, not in one
// of its own.
constexpr FrameTemplates::Page PAGES[] {
    { AllianceResearchBoardView::CONTENT_ID, &BuildResearchBoard },
    { AllianceResearchListView::CONTENT_ID, &BuildResearchList },
    { AllianceResearchListView::DETAIL_CONTENT_ID, &BuildResearchDetail },
    { AllianceStore::CONTENT_ID, &BuildStore },
    { AllianceStoreList::CONTENT_ID, &BuildStoreList },
    { AllianceStoreHistory::CONTENT_ID, &BuildStoreHistory },
    { AllianceStoreRequestWindow::CONTENT_ID, &BuildRequestWindow },
};

}

void AllianceStoreTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void AllianceStoreTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
