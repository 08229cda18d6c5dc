/*
 * Builds in code the object trees of two pages, the reinforcement confirmation and the embassy
 * list, and hands both to FrameTemplates through one table. Each page builder makes its view
 * first, because the buttons bind to it, wires the parts into the view's fields, then attaches the
 * view and adds __RegisterMediator after it. Card and TroopCell make templates that stand on
 * inactive shelves: EmbassyView clones the card for its groups, and a card clones the cell for its
 * troops. Handlers are bound by method name, so renaming one means changing the string here too.
 */
#include "game/alliance/EmbassyTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/EmbassyVIewLittleItem.h"
#include "game/alliance/EmbassyView.h"
#include "game/alliance/EmbassyViewItem.h"
#include "game/alliance/ReinforceConfirm.h"
#include "game/dragon/DragonReportItem.h"
#include "ui/list/ZRListViewShadow.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include <string>

namespace {
using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

void BuildReinforceConfirm(const Obj& root)
{
    auto view = std::make_shared<ReinforceConfirm>();
    view->lblDesc = Label(root, "lblDesc", { 0, 80, 0 });
    view->lblCapacityTitle = Label(root, "lblCapacityTitle", { -120, 20, 0 });
    view->lblCapacity = Label(root, "lblCapacity", { 120, 20, 0 });
    view->lblCancel = Label(Button(root, "btnCancel", { -130, -80, 0 }, view, "OnCancel")->ObjectPtr(), "lblCancel");
    view->lblReinforce = Label(Button(root, "btnReinforce", { 130, -80, 0 }, view, "OnReinforce")->ObjectPtr(), "lblReinforce");
    root->AddComponent<ReportLayout>()->height = 300;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

constexpr int CARD_WIDTH = 430;
constexpr int CARD_HEIGHT = 200;
// Two cells side by side take 400, which with the grid's left inset of 10 still fits the card's
// 430.
constexpr int TROOP_CELL_WIDTH = 200;
constexpr int TROOP_CELL_HEIGHT = 100;
// Two cards wide, 860; the list starts at x -430 and so lies centred on the page.
constexpr int BODY_WIDTH = 2 * CARD_WIDTH;
constexpr int BODY_HEIGHT = 400;

std::shared_ptr<EmbassyVIewLittleItem> TroopCell(const Obj& parent)
{
    auto o = Child(parent, "troopCell");
    auto cell = std::make_shared<EmbassyVIewLittleItem>();
    cell->ico = Picture(o, "ico", { 40, -50, 0 }, 70);
    cell->lblCount = Label(o, "lblCount", { 130, -35, 0 });
    cell->lblLevel = Label(o, "lblLevel", { 130, -65, 0 });
    o->Attach(cell);
    return cell;
}

// The card's origin is its top left corner: parts lie at positive x and negative y, and an opened
// card grows downwards without moving its head.
std::shared_ptr<EmbassyViewItem> Card(const Obj& shelf)
{
    auto o = Child(shelf, "card");
    auto card = std::make_shared<EmbassyViewItem>();
    card->CELL_WIDTH = CARD_WIDTH;
    card->CELL_HEIGHT = CARD_HEIGHT;
    auto size = o->AddComponent<engine::UIWidget>();
    size->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    size->SetDimensions(CARD_WIDTH, CARD_HEIGHT);
    auto area = o->AddComponent<engine::BoxCollider>();
    card->touchArea = area;
    o->AddComponent<engine::UIButton>()->OnClick.emplace_back(card, "OnClickItem");
    card->avatar = Picture(o, "avatar", { 60, -60, 0 }, 90);
    card->lblName = Label(o, "lblName", { 130, -30, 0 });
    card->lblTroops = Label(o, "lblTroops", { 130, -70, 0 });
    auto dragonObject = Child(o, "dragon", { 360, -60, 0 });
    auto dragon = std::make_shared<DragonReportItem>();
    dragon->icon = Picture(dragonObject, "icon", {}, 60);
    dragon->level = Label(dragonObject, "level", { 0, -40, 0 });
    dragonObject->Attach(dragon);
    card->dragon = dragon;
    // Both marks share one spot; UpdateMarks shows one and hides the other.
    card->openMark = Sprite(o, "openMark", { 400, -150, 0 }, 30, 30)->ObjectPtr();
    card->closeMark = Sprite(o, "closeMark", { 400, -150, 0 }, 30, 30)->ObjectPtr();
    // The drop of 120 below the card's top is read back by PanelY and enters the layout of open
    // cards, so moving this group also moves the cards below.
    auto extend = Child(o, "extendGroup", { 0, -120, 0 });
    auto panel = extend->AddComponent<engine::UIWidget>();
    panel->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    // PANEL_BASE is the height without troops; SizePanel adds the rows and the button when the
    // card opens.
    panel->SetDimensions(CARD_WIDTH, static_cast<int>(EmbassyViewItem::PANEL_BASE));
    card->panel = panel;
    card->extendGroup = extend;
    auto grid = Child(extend, "grid", { 10, -10, 0 })->AddComponent<engine::UIGrid>();
    // FillTroops pads to an even number of cells and SizePanel counts half as many rows as troop
    // kinds; both rely on two cells a line.
    grid->MaxPerLine = 2;
    grid->CellWidth = TROOP_CELL_WIDTH;
    grid->CellHeight = TROOP_CELL_HEIGHT;
    card->grid = grid;
    // Only x lasts: SizePanel sets a new y from the panel's height.
    auto sendBack = Button(extend, "btnSendBack", { CARD_WIDTH / 2.0f, -100, 0 }, card, "OnSendBack");
    card->btnSendBack = sendBack->ObjectPtr();
    card->lblSendBack = Label(sendBack->ObjectPtr(), "lblSendBack");
    extend->SetActive(false);
    // The cell template lives inside the card, so each cloned card brings its own, and the
    // inactive shelf keeps it from showing.
    auto cellShelf = Child(o, "shelf");
    cellShelf->SetActive(false);
    card->littleTemplate = TroopCell(cellShelf);
    o->Attach(card);
    return card;
}

void BuildEmbassy(const Obj& root)
{
    auto view = std::make_shared<EmbassyView>();
    view->lblTotal = Label(root, "lblTotal", { -430, 250, 0 });
    auto scrollObject = Child(root, "scrollView", { -430, 210, 0 });
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given by centre and size: centre (430, -200) and size 860 by 400 cover x 0 to
    // 860 and y 0 to -400, so the object's origin is the top left of the visible area.
    clip->SetBaseClipRegion({ BODY_WIDTH / 2.0f, -BODY_HEIGHT / 2.0f, BODY_WIDTH, BODY_HEIGHT });
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    view->scrollView = scroll;
    view->content = Child(scrollObject, "content");
    auto shelf = Child(root, "shelf");
    shelf->SetActive(false);
    view->itemTemplate = Card(shelf);
    // A child of root and not of the scroll view, at the same place, so the shadows stay on the
    // clip's top and bottom edges while the cards move.
    auto shadow = Child(root, "shadow", { -430, 210, 0 })->AddComponent<ZRListViewShadow>();
    shadow->topshadow = Sprite(shadow->ObjectPtr(), "topshadow", { BODY_WIDTH / 2.0f, 0, 0 }, BODY_WIDTH, 20);
    shadow->bottomshadow = Sprite(shadow->ObjectPtr(), "bottomshadow", { BODY_WIDTH / 2.0f, -BODY_HEIGHT, 0 }, BODY_WIDTH, 20);
    view->shadow = shadow;
    view->tipSprite = Sprite(root, "tipSprite", { 0, 40, 0 }, 120, 120)->ObjectPtr();
    view->lblEmpty = Label(root, "lblEmpty", { 0, -50, 0 });
    auto sendAll = Button(root, "btnSendAll", { 300, -240, 0 }, view, "OnSendAll");
    view->btnSendAll = sendAll->ObjectPtr();
    view->lblSendAll = Label(sendAll->ObjectPtr(), "lblSendAll");
    root->AddComponent<ReportLayout>()->height = 556;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// The one list behind both Register and AddTo; a page added here reaches both.
constexpr FrameTemplates::Page PAGES[] {
    { ReinforceConfirm::CONTENT_ID, &BuildReinforceConfirm },
    { EmbassyView::CONTENT_ID, &BuildEmbassy },
};

}

void EmbassyTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void EmbassyTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
