/*
 * Builds the title dialog, its king, grant and gift pages and their row templates in code.
 * Register hands the builders over in one table, while AddTo lists only the dialog as a window,
 * since the dialog holds the paths of its pages. A builder creates its component first, because
 * buttons need it as their target, then fills its references and attaches it. Row and cell
 * templates sit on inactive shelves, so they are not shown themselves and serve only to be cloned.
 */
#include "game/war/ThroneTitleTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/social/ReportLayout.h"
#include "game/war/ThroneKingBuff.h"
#include "game/war/ThroneTitleGrant.h"
#include "game/war/ThroneTitleGrantItem.h"
#include "game/war/ThroneTitleIco.h"
#include "game/war/ThroneTitleInfo.h"
#include "game/war/ThroneTitleInfoGift.h"
#include "game/war/ThroneTitleInfoGiftGridItem.h"
#include "game/war/ThroneTitleInfoGiftItem.h"
#include "game/war/ThroneTitleInfoItem.h"
#include "game/war/ThroneTitleInfoKing.h"
#include "game/war/ThroneTitleInfoPlayer.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabPageTemplate.h"
#include <string>
#include <utility>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr int PAGE_WIDTH = 1000;
constexpr int PAGE_HEIGHT = 556;
// Eight title slots at a step of 107.5 fill exactly this width.
constexpr int ROW_WIDTH = 860;
// Effect lines of a grant row and of the holder panel.
constexpr size_t GRANT_LINES = 3, HOLDER_LINES = 2;
// The pages start under the dialog's tab bar, which reaches down to y 173.
constexpr float PAGE_TOP = 165;
// From PAGE_TOP at 165 the list reaches down to -275, just inside half of PAGE_HEIGHT, 278.
constexpr float LIST_HEIGHT = 440;

std::string PathOf(std::string_view id) { return FrameTemplates::ContentPath(id); }


// A vertical list from top down, its view height tall.
std::shared_ptr<ZRListView> List(const Obj& parent, float rowHeight, float top, float height)
{
    // Starting at -430, half the row width, centres the list; the parts of a row are then placed
    // from 0 to 860, counted from its left edge.
    return TemplateParts::ScrollList(parent, { -ROW_WIDTH / 2.0f, top, 0 }, ROW_WIDTH, rowHeight, height);
}

// A title badge: icon, ribbon and name.
std::shared_ptr<ThroneTitleIco> Badge(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = Child(parent, name, at);
    auto badge = o->AddComponent<ThroneTitleIco>();
    // Ribbon and name share the same spot 40 below the icon's centre, so the name lies on the
    // ribbon.
    badge->titleBg = Sprite(o, "titleBg", { 0, -40, 0 }, 120, 30);
    badge->icon = Sprite(o, "imgTitle", {}, 70, 70);
    badge->lblTitle = Label(o, "lblTitle", { 0, -40, 0 });
    return badge;
}

// The holder panel over the king page, hidden; its mask hides it again.
std::shared_ptr<ThroneKingBuff> HolderPanel(const Obj& parent)
{
    auto o = Child(parent, "throneKingBuff", { 0, 0, -10 });
    // Created before its object's parts because the mask and the info button name it as their
    // target; it is attached once its references are filled.
    auto panel = std::make_shared<ThroneKingBuff>();
    auto mask = Button(o, "mask", {}, panel, "Hide");
    // Twice the dialog's width, so a tap beside the panel lands on the mask and hides the panel.
    mask->ObjectPtr()->GetComponent<engine::BoxCollider>()->SetSize({ 2000, 2000, 0 });
    Sprite(o, "bg", {}, 600, 400);
    panel->lblTitle = Label(o, "lblTitle", { 0, 170, 0 });
    panel->title = Badge(o, "title", { -200, 80, 0 });
    panel->lblPlayerName = Label(o, "lblPlayerName", { 0, 100, 0 });
    panel->lblLeftTime = Label(o, "lblLeftTime", { 0, 60, 0 });
    for (size_t i = 0; i < HOLDER_LINES; ++i) {
        const float y = -10.0f - 40.0f * static_cast<float>(i);
        panel->lblBuffTitles.push_back(Label(o, "lblBuffTitle" + std::to_string(i), { -150, y, 0 }));
        panel->lblBuffTitleValues.push_back(Label(o, "lblBuffTitleValue" + std::to_string(i), { 150, y, 0 }));
    }
    auto info = Button(o, "btnPlayerinfo", { 0, -150, 0 }, panel, "OnClickPlayerInfo");
    panel->btnPlayerinfo = info;
    panel->lblPlayerLabel = Label(info->ObjectPtr(), "lblPlayerLabel");
    o->Attach(panel);
    o->SetActive(false);
    return panel;
}

std::shared_ptr<ThroneTitleInfoItem> TitleRow(const Obj& shelf)
{
    // Named by the same constant that ThroneTitleInfoKing uses when it asks the list for a spare
    // row.
    auto o = Child(shelf, std::string(ThroneTitleInfoItem::TYPE_NAME));
    TemplateParts::Area(o, ROW_WIDTH, static_cast<int>(ThroneTitleInfoKing::ROW_HEIGHT));
    auto row = std::make_shared<ThroneTitleInfoItem>();
    row->lblHeader = Label(o, "lblHeader", { ROW_WIDTH / 2.0f, -15, 0 });
    for (size_t k = 0; k < ThroneTitleInfoItem::SLOTS; ++k) {
        auto slot = std::make_shared<ThroneTitleInfoPlayer>();
        // Centres run from 55 for slot 0 to 807.5 for slot 7. With colliders 100 wide, neighbours
        // stay 7.5 apart and the last ends at 857.5, inside the row.
        auto button = Button(o, "slot" + std::to_string(k), { 55.0f + 107.5f * static_cast<float>(k), -85, 0 }, slot, "OnClick");
        auto slotObject = button->ObjectPtr();
        // Centred at -85 and 120 high, the tap area spans -25 to -145: it takes in badge and name,
        // and stays below the header's centre at -15.
        slotObject->GetComponent<engine::BoxCollider>()->SetSize({ 100, 120, 0 });
        slot->badge = Badge(slotObject, "badge", { 0, 10, 0 });
        slot->lblName = Label(slotObject, "lblName", { 0, -55, 0 });
        // The slot sits on the button's own object, which is where its OnClick starts looking for
        // the enclosing page.
        slotObject->Attach(slot);
        row->slots[k] = slot;
    }
    o->Attach(row);
    return row;
}

}

// The leading :: is needed: a plain HolderPanel would find this member first and call itself
// without end.
std::shared_ptr<ThroneKingBuff> ThroneTitleTemplates::HolderPanel(const std::shared_ptr<engine::SceneObject>& parent) { return ::HolderPanel(parent); }

namespace {

void BuildKingPage(const Obj& root)
{
    auto page = std::make_shared<ThroneTitleInfoKing>();
    // The king's line, 100 high, then the two rows of titles.
    auto kingObject = Child(root, "king", { 0, PAGE_TOP - 50, 0 });
    // The king's line gets a panel of its own; the page reads its starting render queue to place
    // the animated portrait above it.
    page->kingPanel = kingObject->AddComponent<engine::UIPanel>();
    auto king = Button(kingObject, "btnKing", { -300, 0, 0 }, page, "OnClickKing");
    // As high as the king's line, so the tap area does not reach into the list below.
    king->ObjectPtr()->GetComponent<engine::BoxCollider>()->SetSize({ 200, 100, 0 });
    page->badge = Badge(kingObject, "badge", { -300, 0, 0 });
    page->lblKingdom = Label(kingObject, "lblKingdom", { 0, 20, 0 });
    page->lblKingName = Label(kingObject, "lblKingName", { 0, -20, 0 });
    // The picture gets a holder of its own because the page names the picture's parent as the
    // asset's owner when it unloads a portrait.
    auto place = Child(kingObject, "avatarHolder", { 300, 0, 0 });
    page->avatar = Picture(place, "avatar", {}, 100);
    page->avatarIndicator = Child(place, "avatarIndicator");
    // The king's line spans 165 to 65, so the list starts 10 below it at 55. Two row heights, 340,
    // show all sixteen titles without scrolling.
    page->listView = List(root, ThroneTitleInfoKing::ROW_HEIGHT, PAGE_TOP - 110, 2 * ThroneTitleInfoKing::ROW_HEIGHT);
    auto shelf = Child(root, "shelf");
    shelf->SetActive(false);
    page->itemTemplate = TitleRow(shelf);
    page->buffPanel = HolderPanel(root);
    root->Attach(page);
}

std::shared_ptr<ThroneTitleGrantItem> GrantRow(const Obj& shelf)
{
    auto o = Child(shelf, std::string(ThroneTitleGrantItem::TYPE_NAME));
    TemplateParts::Area(o, ROW_WIDTH, static_cast<int>(ThroneTitleGrant::ROW_HEIGHT));
    auto row = std::make_shared<ThroneTitleGrantItem>();
    row->badge = Badge(o, "badge", { 80, -70, 0 });
    auto lines = Child(o, "lines", { 180, 0, 0 });
    // All lines, the time line included, are created at the same height, LINES_TOP; nothing here
    // spaces them, and only x separates a title at 0 from its value at 300.
    for (size_t i = 0; i < GRANT_LINES; ++i) {
        row->lblBuffTitles.push_back(Label(lines, "lblBuffTitle" + std::to_string(i), { 0, ThroneTitleGrantItem::LINES_TOP, 0 }));
        row->lblBuffValues.push_back(Label(lines, "lblBuffValue" + std::to_string(i), { 300, ThroneTitleGrantItem::LINES_TOP, 0 }));
    }
    row->lblLeftTime = Label(lines, "lblLeftTime", { 0, ThroneTitleGrantItem::LINES_TOP, 0 });
    row->lblLeftTimeValue = Label(lines, "lblLeftTimeValue", { 300, ThroneTitleGrantItem::LINES_TOP, 0 });
    auto grant = Button(o, "btnGrant", { 760, -85, 0 }, row, "OnClickGrant");
    row->btnGrant = grant;
    row->lblGrant = Label(grant->ObjectPtr(), "lblGrant");
    o->Attach(row);
    return row;
}

void BuildGrantPage(const Obj& root)
{
    auto page = std::make_shared<ThroneTitleGrant>();
    page->listView = List(root, ThroneTitleGrant::ROW_HEIGHT, PAGE_TOP, LIST_HEIGHT);
    auto shelf = Child(root, "shelf");
    shelf->SetActive(false);
    page->itemTemplate = GrantRow(shelf);
    root->Attach(page);
}

std::shared_ptr<ThroneTitleInfoGiftGridItem> RewardCell(const Obj& parent)
{
    auto o = Child(parent, "rewardCell");
    // The cell is not made by Button, so it has to add its own collider. It is slightly larger
    // than the 90 by 90 picture.
    o->AddComponent<engine::BoxCollider>()->SetSize({ 100, 100, 0 });
    auto cell = std::make_shared<ThroneTitleInfoGiftGridItem>();
    cell->sprite = Sprite(o, "sprite", {}, 90, 90);
    cell->texture = Picture(o, "texture", {}, 90);
    cell->lblCount = Label(o, "lblCount", { 30, -35, 0 });
    o->Attach(cell);
    return cell;
}

std::shared_ptr<ThroneTitleInfoGiftItem> GiftRow(const Obj& shelf)
{
    auto o = Child(shelf, std::string(ThroneTitleInfoGiftItem::TYPE_NAME));
    // Height(0, 0) sizes the area, the background, the border and, in BuildGiftPage, the list's
    // row step; they have to use the same value to agree.
    TemplateParts::Area(o, ROW_WIDTH, ThroneTitleInfoGiftItem::Height(0, 0));
    auto row = std::make_shared<ThroneTitleInfoGiftItem>();
    auto bg = Sprite(o, "bg", { ROW_WIDTH / 2.0f, 0, 0 }, ROW_WIDTH, ThroneTitleInfoGiftItem::Height(0, 0));
    // With the pivot at the top and y at 0, a change of height moves only the lower edge, and the
    // background stays flush with the row's top. The border does the same.
    bg->SetRawPivot(engine::UIWidget::Pivot::Top);
    row->bg = bg;
    auto border = Sprite(o, "border", { ROW_WIDTH / 2.0f, 0, 0 }, ROW_WIDTH, ThroneTitleInfoGiftItem::Height(0, 0));
    border->SetRawPivot(engine::UIWidget::Pivot::Top);
    row->border = border;
    row->lblTitle = Label(o, "lblTitle", { 40, -25, 0 });
    row->lblCount = Label(o, "lblCount", { 400, -25, 0 });
    auto grid = Child(o, "grid", { 130, -110, 0 })->AddComponent<engine::UIGrid>();
    grid->MaxPerLine = ThroneTitleInfoGiftItem::REWARDS_A_LINE;
    // A cell is 100 wide and high, so this step leaves 100 between columns and, with the height
    // below, 60 between lines.
    grid->CellWidth = 200;
    grid->CellHeight = 160;
    row->grid = grid;
    // This shelf is inside the row, not the page, so the cell template is part of what is cloned
    // with each row.
    auto cells = Child(o, "cellShelf");
    cells->SetActive(false);
    row->cellTemplate = RewardCell(cells);
    auto grant = Button(o, "btnGrant", { ROW_WIDTH / 2.0f, -200, 0 }, row, "OnClickGrant");
    row->btnGrant = grant;
    row->lblGrant = Label(grant->ObjectPtr(), "lblGrant");
    o->Attach(row);
    return row;
}

void BuildGiftPage(const Obj& root)
{
    auto page = std::make_shared<ThroneTitleInfoGift>();
    // The row step is the base height plus the gap, so neighbouring rows of that height do not
    // touch.
    page->listView = List(root, static_cast<float>(ThroneTitleInfoGiftItem::Height(0, 0)) + ThroneTitleInfoGift::ROW_GAP, PAGE_TOP, LIST_HEIGHT);
    auto shelf = Child(root, "shelf");
    shelf->SetActive(false);
    page->itemTemplate = GiftRow(shelf);
    auto empty = Child(root, "empty");
    Label(empty, "lblEmpty");
    // Starts hidden; the page keeps the handle to it.
    empty->SetActive(false);
    page->empty = empty;
    root->Attach(page);
}

void BuildDialog(const Obj& root)
{
    auto view = std::make_shared<ThroneTitleInfo>();
    // The bar lays its tabs out rightwards from its origin, the window's left edge.
    view->tabPage = TabPageTemplate::Panel(root, "tabPage", {}, "bar", { -PAGE_WIDTH / 2.0f, 240, 0 });
    // The dialog gets paths, not objects: a page is built by its own entry in TEMPLATES. An id
    // used here without an entry there would have no builder.
    view->kingTemplate = PathOf(ThroneTitleTemplates::KING_PAGE);
    view->grantTemplate = PathOf(ThroneTitleTemplates::GRANT_PAGE);
    view->giftTemplate = PathOf(ThroneTitleTemplates::GIFT_PAGE);
    auto layout = root->AddComponent<ReportLayout>();
    layout->width = PAGE_WIDTH;
    layout->height = PAGE_HEIGHT;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    // Its pages stand at the tab panel's origin, so they follow it to the centre.
    TemplateParts::CentreOnWindow(root);
}

// Pairs a content id with the function that fills its root. A new page needs a line here and, to
// be reached from the dialog, a path in BuildDialog.
constexpr FrameTemplates::Page TEMPLATES[] {
    { ThroneTitleInfo::CONTENT_ID, &BuildDialog },
    { ThroneTitleTemplates::KING_PAGE, &BuildKingPage },
    { ThroneTitleTemplates::GRANT_PAGE, &BuildGrantPage },
    { ThroneTitleTemplates::GIFT_PAGE, &BuildGiftPage },
};

}

void ThroneTitleTemplates::Register()
{
    // Passes on ids and function pointers only; no object is built by this function itself.
    FrameTemplates::RegisterPages(TEMPLATES);
}

void ThroneTitleTemplates::AddTo(PrefabLib& lib) { lib.windows.push_back({ std::string(ThroneTitleInfo::CONTENT_ID), PathOf(ThroneTitleInfo::CONTENT_ID) }); }
