/*
 * Builds in code the object trees of five merchant pages and hands them out through the PAGES
 * table, which pairs a content id with the builder that fills that page's root. A builder makes
 * the view component, creates named children, stores them in the view's fields and passes root and
 * view to ReportLayout::Page. The two list pages also build one inactive row that their view keeps
 * as itemTemplate. Register and AddTo both read the same table, so a page added there reaches
 * both.
 */
#include "game/march/MerchantTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ObtainItem.h"
#include "game/march/MapListTemplate.h"
#include "game/march/MapMarket.h"
#include "game/march/MapMarketDetailsView.h"
#include "game/march/MapMarketItemListView.h"
#include "game/march/MapMarketListItem.h"
#include "game/march/MapMarketNavigation.h"
#include "game/march/MerchantStationIncomeView.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/RewardListItem.h"
#include <string>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// The goods row's collider and the list in BuildItemList both take their size from these two
// constants. The child offsets inside Good are separate numbers and do not follow a change here.
constexpr int ROW_WIDTH = 640;
constexpr int ROW_HEIGHT = 70;
// The number of slots built for each of the two reward groups, and so the length of the view's
// incomes and randoms: 4 gives income0 to income3 and random0 to random3.
constexpr int STATION_SLOTS = 4;

void BuildMarket(const Obj& root)
{
    auto view = std::make_shared<MapMarket>();
    // The tabs are laid out from the bar's left end, the page's left edge.
    view->tabPage = TabPageTemplate::Panel(root, "tabPage", {}, "bar", { -500, 240, 0 });
    ReportLayout::Page(root, view, 556);
    // The shops inside are laid out around the centre of its tab panel.
    TemplateParts::CentreOnWindow(root);
}

void BuildNavigation(const Obj& root)
{
    auto view = std::make_shared<MapMarketNavigation>();
    // Under the tabs of the market around it.
    view->tabPage = TabPageTemplate::Panel(root, "tabPage", { 100, -70, 0 }, "bar", { -420, 200, 0 });
    // This page and the item list skip the CentreOnWindow call that the other three builders make
    // after ReportLayout::Page.
    ReportLayout::Page(root, view, 556);
}

// A good: the item group and its description, the badge, the limit, the two price groups
// and the time label on the buy button.
std::shared_ptr<MapMarketListItem> Good(const Obj& parent)
{
    auto o = Child(parent, "itemTemplate");
    MapListTemplate::RowCollider(*o, ROW_WIDTH, ROW_HEIGHT);
    auto row = std::make_shared<MapMarketListItem>();
    auto desc = Child(o, "descGroup", { 200, -60, 0 });
    row->descGroup = desc;
    row->lblDesc = Label(desc, "lblDesc");
    // Children are placed relative to their group: with the group at (0, -60), icoItem at (70, 0)
    // sits at (70, -60) in the row and lblNumber at (100, -30) sits at (100, -90).
    auto items = Child(o, "itemGroup", { 0, -60, 0 });
    row->itemGroup = items;
    // The quality picture shares the item's position and is ten units larger, as a backing for the
    // icon. Move or resize the two together.
    row->icoQuality = Picture(items, "icoQuality", { 70, 0, 0 }, 90);
    row->icoItem = Picture(items, "icoItem", { 70, 0, 0 }, 80);
    row->lblNumber = Label(items, "lblNumber", { 100, -30, 0 });
    row->lblName = Label(items, "lblName", { 140, 20, 0 });
    auto promo = Child(o, "promo", { 40, -15, 0 });
    row->promo = promo;
    row->icoPromo = Sprite(promo, "icoPromo", {}, 80, 30);
    row->lblPromo = Label(promo, "lblPromo");
    row->effect = Picture(promo, "effect", {}, 80);
    auto limit = Child(o, "limit", { 140, -90, 0 });
    row->limit = limit;
    row->icoLimit = Sprite(limit, "icoLimit", { -20, 0, 0 }, 24, 24);
    row->lblLimit = Label(limit, "lblLimit");
    // The handler is passed as a string, so the compiler does not notice a renamed method: the
    // name here has to match an entry in the row's method table. The row must exist before its
    // buttons are made.
    Button(o, "btnInfo", { 20, -60, 0 }, row, "OnInfo");
    auto buy = Button(o, "btnExchange", { 540, -60, 0 }, row, "OnClickExchange");
    row->btnExchange = buy;
    // Both price groups lie on the same button at the same offsets: icoGold and icoRes at (-50,
    // 10), lblPrice and lblResCount at (10, 10). They overlap when both are active, so a good
    // should show one of them at a time.
    auto gold = Child(buy->ObjectPtr(), "btnGoldGroup");
    row->btnGoldGroup = gold;
    row->icoGold = Sprite(gold, "icoGold", { -50, 10, 0 }, 30, 30);
    row->lblPrice = Label(gold, "lblPrice", { 10, 10, 0 });
    row->lblOriPrice = Label(gold, "lblOriPrice", { 10, -15, 0 });
    // Two units high and placed exactly on lblOriPrice, so it draws as a line across that price.
    // It has to move with the label.
    row->icoOriprice = Sprite(gold, "icoOriprice", { 10, -15, 0 }, 60, 2);
    auto exchange = Child(buy->ObjectPtr(), "btnExchangeGroup");
    row->btnExchangeGroup = exchange;
    row->icoRes = Sprite(exchange, "icoRes", { -50, 10, 0 }, 30, 30);
    // Shares its place with icoRes, so these two are alternatives as well.
    row->icoExchangeItem = Sprite(exchange, "icoExchangeItem", { -50, 10, 0 }, 30, 30);
    row->lblResCount = Label(exchange, "lblResCount", { 10, 10, 0 });
    row->lblExchange = Label(exchange, "lblExchange", { 0, -15, 0 });
    row->lblLeftTime = Label(buy->ObjectPtr(), "lblLeftTime");
    o->Attach(row);
    // The pattern row is switched off so that it does not appear on the page as a stray good.
    o->SetActive(false);
    return row;
}

void BuildItemList(const Obj& root)
{
    auto view = std::make_shared<MapMarketItemListView>();
    view->lblMarketDesc = Label(root, "lblMarketDesc", { -100, 230, 0 });
    auto bar = Child(root, "slider", { 200, 230, 0 });
    view->slider = bar->AddComponent<engine::UISlider>();
    view->lblBusinessTime = Label(bar, "lblBusinessTime");
    // The last two numbers are the size of the visible area: 380 high shows five rows of 70 and
    // part of a sixth.
    view->listView = MapListTemplate::Build(root, "listView", { -220, 190, 0 }, ZRListView::Movement::Vertical, ROW_WIDTH, ROW_HEIGHT, ROW_WIDTH, 380);
    view->itemTemplate = Good(root);
    ReportLayout::Page(root, view, 556);
}

// The row for the list in BuildDetails. Its 500 by 100 is repeated there as plain numbers, so a
// change of size has to be made in both places.
std::shared_ptr<ObtainItem> ExchangeRow(const Obj& parent)
{
    auto o = Child(parent, "itemTemplate");
    MapListTemplate::RowCollider(*o, 500, 100);
    auto row = std::make_shared<ObtainItem>();
    // The two backgrounds fill the whole row at the same spot, so with both active one hides the
    // other.
    row->odd = Sprite(o, "odd", {}, 500, 100);
    row->even = Sprite(o, "even", {}, 500, 100);
    row->icon_quality = Picture(o, "icon_quality", { 60, -50, 0 }, 90);
    row->icon = Picture(o, "icon", { 60, -50, 0 }, 80);
    row->lblName = Label(o, "lblName", { 140, -50, 0 });
    row->lblNum = Label(o, "lblNum", { 420, -50, 0 });
    o->Attach(row);
    o->SetActive(false);
    return row;
}

void BuildDetails(const Obj& root)
{
    auto view = std::make_shared<MapMarketDetailsView>();
    view->lblTitle = Label(root, "lblTitle", { 0, 250, 0 });
    view->icoBG = Picture(root, "icoBG", { -200, 170, 0 }, 100);
    view->icoItem = Picture(root, "icoItem", { -200, 170, 0 }, 90);
    view->lblItemName = Label(root, "lblItemName", { -120, 190, 0 });
    view->lblDesc = Label(root, "lblDesc", { -120, 150, 0 });
    // Down to the confirm button.
    view->listView = MapListTemplate::Build(root, "listView", { -250, 100, 0 }, ZRListView::Movement::Vertical, 500, 100, 500, 300);
    view->itemTemplate = ExchangeRow(root);
    // The list starts at y 100 and is 300 high, so it ends at -200, 30 above this button's centre.
    // A taller list or a higher button would make them overlap.
    auto confirm = Button(root, "btnConfirm", { 0, -230, 0 }, view, "OnConfirm");
    view->btnConfirm = confirm;
    view->lblConfirm = Label(confirm->ObjectPtr(), "lblConfirm");
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// Makes one reward slot. Unlike the two row templates it stays active, because the view holds
// these objects themselves.
std::shared_ptr<RewardListItem> Slot(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto reward = std::make_shared<RewardListItem>();
    reward->ico_item = Picture(o, "ico", {}, 80);
    reward->lblNumber = Label(o, "number", { 0, -50, 0 });
    o->Attach(reward);
    return reward;
}

void BuildStation(const Obj& root)
{
    auto view = std::make_shared<MerchantStationIncomeView>();
    view->tip = Label(root, "tip", { 0, 230, 0 });
    view->simgleTime = Label(root, "simgleTime", { 0, 190, 0 });
    auto phase = Child(root, "remainPercent", { 0, 150, 0 });
    // The slider component and the remainTime label share one object, so moving or hiding it
    // affects both.
    view->remainPercent = phase->AddComponent<engine::UISlider>();
    view->remainTime = Label(phase, "remainTime");
    view->nextTime = Label(root, "nextTime", { 0, 110, 0 });
    view->incomesTitle = Label(root, "incomesTitle", { 0, 60, 0 });
    auto fixed = Child(root, "incomesParent", { -300, 0, 0 });
    // Slot passes no position, so the four slots start on top of each other at the parent's
    // origin, and spreading them out is left to the UIGrid.
    view->incomesParent = fixed->AddComponent<engine::UIGrid>();
    view->randomsTitle = Label(root, "randomsTitle", { 0, -80, 0 });
    auto random = Child(root, "randomsParent", { -300, -140, 0 });
    view->randomsParent = random->AddComponent<engine::UIGrid>();
    // Both groups grow in the same pass, so index i in either vector is the slot whose name ends
    // in i.
    for (int i = 0; i < STATION_SLOTS; ++i) {
        view->incomes.push_back(Slot(fixed, "income" + std::to_string(i)));
        view->randoms.push_back(Slot(random, "random" + std::to_string(i)));
    }
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// The navigation and list ids come from MapMarket and MapMarketNavigation, the pages around them,
// rather than from ContentID. The table has static storage, so references to its entries stay
// valid for the whole run.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::MAP_MARKET_CONTENT, &BuildMarket },
    { MapMarket::NAVIGATION_CONTENT_ID, &BuildNavigation },
    { MapMarketNavigation::LIST_CONTENT_ID, &BuildItemList },
    { ContentID::MAP_MARKET_DETAILS, &BuildDetails },
    { ContentID::MAP_MERCHANT_STATION_INCOME_CONTENT, &BuildStation },
};

}

void MerchantTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void MerchantTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
