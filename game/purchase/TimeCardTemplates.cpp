/*
 * Builds two dialogs in code: the week and month cards, shown in pairs on horizontal pages, and
 * the growth fund, a list of reward rows with an offer above it. Both put a row template on a
 * shelf and give it to the view as its list item, with a disabled box that tells the list its
 * size. The card dialog is laid out around the window's centre and the fund from its top-left
 * corner, so their coordinates can't be exchanged.
 */
#include "game/purchase/TimeCardTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/items/ItemTemplateParts.h"
#include "game/purchase/CastleLevelAchievementView.h"
#include "game/purchase/WeekMonthCardView.h"
#include "game/social/ReportLayout.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITexture.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/PagerTemplate.h"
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

constexpr float PAGE_WIDTH = 860;
constexpr float PAGE_HEIGHT = 460;
// Distance between the two card centres. It is half of PAGE_WIDTH, so the cards stand at 215 and
// 645 and each has half the page to itself.
constexpr float CARD_GAP = 430;

// One card, placed by x from the page's left edge and halfway down the page; its parts are then
// measured from the card's centre.
std::shared_ptr<WeekMonthCardViewItem> Card(const Obj& page, const std::string& name, float x)
{
    auto o = Child(page, name, { x, -PAGE_HEIGHT / 2, 0 });
    // Added to the object first, unlike the rows, because the buttons below need it as their
    // target.
    auto card = o->AddComponent<WeekMonthCardViewItem>();
    auto ribbon = Child(o, "ribbon", { 0, 190, 0 });
    card->ribbenPanel = ribbon->AddComponent<engine::UIPanel>();
    card->titleLabel = Label(ribbon, "titleLabel");
    card->iconSprite = Sprite(o, "iconSprite", { 0, 90, 0 }, 160, 120);
    auto desc = Label(o, "descLabel", { 0, 0, 0 });
    desc->SetWidth(360);
    card->descLabel = desc;
    card->goldLabel = Label(o, "goldLabel", { 0, -60, 0 });
    auto buy = Button(o, "buyButton", { 0, -160, 0 }, card, "OnClickBuyButton");
    card->buyButtonGO = buy->ObjectPtr();
    card->priceLabel = Label(buy->ObjectPtr(), "priceLabel");
    // In the same place as the buy button and hidden at the end of this function, so a new card
    // starts out offering the purchase.
    auto claim = Button(o, "claimButton", { 0, -160, 0 }, card, "OnClickClaimButton");
    card->claimButtonGO = claim->ObjectPtr();
    card->claimLabel = Label(claim->ObjectPtr(), "claimLabel");
    // The clock and the time sit on the claim button and so appear and vanish with it, while
    // remainTimeLabel belongs to the card and stays.
    auto clock = Sprite(claim->ObjectPtr(), "clockIcon", { -40, 0, 0 }, 30, 30);
    clock->SetSpriteName("common_clock");
    card->clockIcon = clock;
    card->timeLabel = Label(claim->ObjectPtr(), "timeLabel", { 10, 0, 0 });
    card->remainTimeLabel = Label(o, "remainTimeLabel", { 0, -110, 0 });
    claim->ObjectPtr()->SetActive(false);
    return card;
}

void BuildWeekMonthCard(const Obj& root)
{
    auto view = std::make_shared<WeekMonthCardView>();
    // Starts at half a page left of the centre, and its row height equals its view height, so one
    // page fills it.
    auto list = TemplateParts::ScrollList(root, { -PAGE_WIDTH / 2, 250, 0 }, PAGE_WIDTH, PAGE_HEIGHT, PAGE_HEIGHT);
    list->movement = ZRListView::Movement::Horizontal;
    list->dragPanel.Get()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    list->cellWidth = PAGE_WIDTH;
    view->listView = list;
    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(TimeCardItem::TYPE_NAME));
    // The page's size, which its list reads, from its top-left corner; it takes no tap itself.
    auto box = rowObject->AddComponent<engine::BoxCollider>();
    box->SetSize({ PAGE_WIDTH, PAGE_HEIGHT, 0 });
    box->SetCenter({ PAGE_WIDTH / 2, -PAGE_HEIGHT / 2, 0 });
    box->SetEnabled(false);
    auto row = std::make_shared<TimeCardItem>();
    // The order here is the order on the page, left card first.
    row->items = { Card(rowObject, "card0", PAGE_WIDTH / 2 - CARD_GAP / 2), Card(rowObject, "card1", PAGE_WIDTH / 2 + CARD_GAP / 2) };
    rowObject->Attach(row);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);

    // Beside the points at their height, so the points parent holds the points only.
    auto holder = Child(root, "pagePointTempHolder", { 0, -240, 0 });
    PagerTemplate::Build(view, root, holder, { 0, -240, 0 }, 460, -230)->AddComponent<engine::BoxCollider>()->SetSize({ 30, 30, 0 });
    // Only after the pager's Build, since nothing else here sets the parent of the points.
    view->pagePointsParent.Get()->AddComponent<engine::UIPanel>()->SetDepth(5);
    view->indicator = Child(root, "indicator", { 0, 0, 0 });
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// The growth fund is laid out from the window's top-left corner, where its view places the
// list below the offer or, without it, higher up.
constexpr float FUND_ROW_WIDTH = 800;
// Used for the list's rows and for the row's box alike, so the two can't drift apart.
constexpr float FUND_ROW_HEIGHT = 180;
// Width of a reward cell: the grid's step and the base of the cell template's own positions.
constexpr float REWARD_CELL = 112;
// The centre is the left edge plus half a row: 100 + 800 / 2 = 500.
constexpr float FUND_LEFT = 100, FUND_CENTRE = 500;

// Starts in the state without an offer: the offer is hidden and the list has the plain position
// and height. A view that shows the offer has to move the list as well.
void BuildCastleLevelAchievement(const Obj& root)
{
    auto view = std::make_shared<CastleLevelAchievementView>();
    auto offer = Child(root, "offer", { FUND_CENTRE, -115, 0 });
    auto banner = Picture(offer, "banner", { -250, 0, 0 }, 300);
    // Picture is given a single size, so the banner's height is cut to 150 afterwards.
    banner->SetDimensions(300, 150);
    view->banner = banner;
    view->lblFundDesc = Label(offer, "lblFundDesc", { 50, 20, 0 });
    auto tag = Child(offer, "multipleTag", { 300, 40, 0 });
    view->lblMultiple = Label(tag, "lblMultiple");
    auto buy = Button(offer, "btnBuy", { 300, -40, 0 }, view, "OnClickPaymentBuy");
    view->lblPrice = Label(buy->ObjectPtr(), "lblPrice");
    offer->SetActive(false);
    auto list = TemplateParts::ScrollList(root, { FUND_LEFT, CastleLevelAchievementView::PLAIN_LIST_Y, 0 }, FUND_ROW_WIDTH, FUND_ROW_HEIGHT,
        CastleLevelAchievementView::PLAIN_LIST_HEIGHT);
    view->listView = list;

    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(CastleLevelAchievementItem::TYPE_NAME));
    // The row's size, which the list reads, from its top-left corner; it takes no tap itself.
    auto box = rowObject->AddComponent<engine::BoxCollider>();
    box->SetSize({ FUND_ROW_WIDTH, FUND_ROW_HEIGHT, 0 });
    box->SetCenter({ FUND_ROW_WIDTH / 2, -FUND_ROW_HEIGHT / 2, 0 });
    box->SetEnabled(false);
    auto row = std::make_shared<CastleLevelAchievementItem>();
    row->lblTitle = Label(rowObject, "lblTitle", { 120, -30, 0 });
    row->lblPercent = Label(rowObject, "lblPercent", { 500, -30, 0 });
    auto mark = Sprite(rowObject, "goCanClaim", { 20, -20, 0 }, 24, 24);
    mark->SetSpriteName("common_redpoint");
    row->goCanClaim = mark->ObjectPtr();
    // The grid starts 20 in from the row's left edge and 60 down, below the title line. It is
    // empty here; itemTemp is the template for its cells.
    auto grid = Child(rowObject, "gridItemBoard", { 20, -60, 0 })->AddComponent<engine::UIGrid>();
    grid->CellWidth = REWARD_CELL;
    row->gridItemBoard = grid;
    auto claim = Button(rowObject, "button", { 700, -120, 0 }, row, "OnClickButton");
    row->button = claim;
    row->lblButton = Label(claim->ObjectPtr(), "lblButton");
    auto multiple = Child(rowObject, "multipleTag", { 700, -50, 0 });
    row->lblMultiple = Label(multiple, "lblMultiple");
    // On the dialog's shelf beside the row, not inside it, though the row keeps the reference.
    auto cellObject = Child(shelf, "itemTemp");
    auto cell = std::make_shared<RewardListItem>();
    // The cell is drawn from its top-left corner: the icon's centre is at (56, -56), and the
    // number at -102 stays within the 112 of the cell.
    cell->ico_item = Picture(cellObject, "ico", { REWARD_CELL / 2, -REWARD_CELL / 2, 0 }, 90);
    cell->lblNumber = Label(cellObject, "number", { REWARD_CELL / 2, -REWARD_CELL + 10, 0 });
    cellObject->Attach(cell);
    row->itemTemp = cell;
    rowObject->Attach(row);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);
    // 278 down, half of the 556 passed to the page layout below.
    view->indicator = Child(root, "indicator", { FUND_CENTRE, -278, 0 });
    // The view is handed over here rather than attached in this function, so it comes last, when
    // all its fields are filled.
    ReportLayout::Page(root, view, 556);
}

// Read by both Register and AddTo, so the two offer the same dialogs.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::WEEKMONTHCARDVIEW_CONTENT, &BuildWeekMonthCard },
    { ContentID::CASTLELEVELACHIEVEMENTVIEW_CONTENT, &BuildCastleLevelAchievement },
};

}

void TimeCardTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

// Fills the given library from the table, where Register needs none.
void TimeCardTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
