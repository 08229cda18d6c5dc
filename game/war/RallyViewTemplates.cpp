/*
 * Builds the object trees of the rally pages in code. PAGES pairs each content id with its
 * builder; a builder creates children under the root it is given, stores them in the fields of a
 * view component and attaches that component near the end. Click handlers are bound by method
 * name, so the view or slot object has to exist before its buttons. Slots and troop cells are
 * built once as templates under inactive shelves.
 */
#include "game/war/RallyViewTemplates.h"
#include "game/war/AllianceWarTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/dragon/DragonReportItem.h"
#include "game/social/ReportLayout.h"
#include "game/war/AllianceWarRallyConfirm.h"
#include "game/war/AllianceWarRallyItem.h"
#include "game/war/AllianceWarRallyView.h"
#include "game/war/AllianceWarTroopItem.h"
#include "game/war/SelectRallyTime.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListViewShadow.h"
#include <string>

namespace {
using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Bar;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr int W = RallyViewTemplates::SLOT_WIDTH;
constexpr int H = RallyViewTemplates::SLOT_HEIGHT;
// Room for two slots side by side: 2 * 430 = 860.
constexpr int VIEW_WIDTH = 2 * W;
// From under the control button to the window's foot.
constexpr int SCROLL_HEIGHT = 300;
// Shared by the toggles of the start dialog, so that choosing one clears the others.
constexpr int OPTION_GROUP = 7011;

// Gives an object a size measured from its top-left corner: what lies inside it has positive x and
// negative y.
std::shared_ptr<engine::UIWidget> Box(const Obj& o, int width, int height)
{
    auto w = o->AddComponent<engine::UIWidget>();
    w->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    w->SetDimensions(width, height);
    return w;
}

std::shared_ptr<AllianceWarTroopItem> TroopCell(const Obj& parent)
{
    auto o = Child(parent, "troopCell");
    Box(o, RallyViewTemplates::TROOP_CELL_WIDTH, RallyViewTemplates::TROOP_CELL_HEIGHT);
    auto cell = std::make_shared<AllianceWarTroopItem>();
    cell->icon = Picture(o, "icon", { 40, -45, 0 }, 70);
    cell->lblCount = Label(o, "lblCount", { 100, -30, 0 });
    cell->lblLevel = Label(o, "lblLevel", { 100, -60, 0 });
    // Attached once its fields are filled, so whatever runs on attaching finds them set.
    o->Attach(cell);
    return cell;
}

// A time bar with its text and speed-up button.
Obj TimeBar(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<AllianceWarRallyItem>& slot,
    engine::Weak<engine::UIProgressBar>& bar, engine::Weak<engine::UILabel>& time, engine::Weak<engine::UILabel>& speedup)
{
    // Serves both bars of a slot, so either speed-up button calls the same OnClickSpeedup on it.
    // The parts go back to the caller through the three weak references.
    auto o = Child(parent, name, at);
    bar = Bar(o, "bar", { 20, -20, 0 }, 240);
    time = Label(o, "lblTime", { 140, -20, 0 });
    speedup = Label(Button(o, "btnSpeedup", { 340, -20, 0 }, slot, "OnClickSpeedup")->ObjectPtr(), "lblSpeedup");
    return o;
}

// Builds the template slot. The whole area is one button, and four children stand for its states:
// joined starts active, while unlocked, locked and closed start hidden.
std::shared_ptr<AllianceWarRallyItem> Slot(const Obj& shelf)
{
    auto o = Child(shelf, "rallySlot");
    auto slot = std::make_shared<AllianceWarRallyItem>();
    slot->box = Box(o, W, H);
    // The view stacks its slots by their top-left corners.
    auto area = o->AddComponent<engine::BoxCollider>();
    area->SetSize({ W, H, 0 });
    // A collider is placed by its centre, so it is moved by half the size to cover the box that
    // hangs from the top-left corner: for 430 x 150 the centre is (215, -75).
    area->SetCenter({ W / 2.0f, -H / 2.0f, 0 });
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { slot, "OnClickItem" });
    auto background = Sprite(o, "background", { W / 2.0f, -4, 0 }, W - 8, H - 8);
    // With the pivot on the top edge, a change of height moves only the lower edge. At first the
    // sprite is 422 x 142 and starts at y -4, which leaves a margin of 4 on each side; the frame
    // below matches it.
    background->SetRawPivot(engine::UIWidget::Pivot::Top);
    slot->background = std::static_pointer_cast<engine::UIWidget>(background);
    auto frame = Sprite(o, "frame", { W / 2.0f, -4, 0 }, W - 8, H - 8);
    frame->SetRawPivot(engine::UIWidget::Pivot::Top);
    slot->frame = std::static_pointer_cast<engine::UIWidget>(frame);

    auto joined = Child(o, "joined");
    slot->joinedView = joined;
    slot->avatar = Picture(joined, "avatar", { 60, -60, 0 }, 90);
    slot->lblName = Label(joined, "lblName", { 120, -30, 0 });
    slot->lblTroops = Label(joined, "lblTroops", { 120, -65, 0 });
    slot->lblRallied = Label(joined, "lblRallied", { 120, -110, 0 });
    slot->arrow = Sprite(joined, "arrow", { 400, -30, 0 }, 30, 30)->ObjectPtr();
    slot->timeBarObject = TimeBar(joined, "timeBar", { 100, -95, 0 }, slot, slot->timeBar, slot->lblTime, slot->lblSpeedup);
    // The grid starts at the foot of the closed slot, y -150, so troop cells lie below its normal
    // area. Two cells of 200 from x 10 end at 410, inside the slot's 430.
    auto grid = Child(joined, "grid", { 10, -H, 0 })->AddComponent<engine::UIGrid>();
    grid->MaxPerLine = 2;
    grid->CellWidth = RallyViewTemplates::TROOP_CELL_WIDTH;
    grid->CellHeight = RallyViewTemplates::TROOP_CELL_HEIGHT;
    slot->grid = grid;
    // Starts at the same height as the troop grid and stays hidden until it is switched on.
    auto lower = TimeBar(joined, "lowerTimeBar", { 100, -H, 0 }, slot, slot->lowerTimeBar, slot->lblLowerTime, slot->lblLowerSpeedup);
    slot->lowerTimeBarObject = Box(lower, W, RallyViewTemplates::LOWER_BAR_HEIGHT);
    lower->SetActive(false);
    auto dragonObject = Child(joined, "dragon", AllianceWarRallyItem::DRAGON_MARCHING);
    auto dragon = std::make_shared<DragonReportItem>();
    dragon->icon = Picture(dragonObject, "icon", {}, 50);
    dragon->level = Label(dragonObject, "level", { 0, -35, 0 });
    dragonObject->Attach(dragon);
    dragonObject->SetActive(false);
    slot->dragon = dragon;
    // The template itself stays active and only its shelf is switched off, so it is not drawn, yet
    // a copy placed under an active parent needs no switching on.
    auto cellShelf = Child(joined, "troopShelf");
    slot->troopTemplate = TroopCell(cellShelf);
    cellShelf->SetActive(false);

    // Makes a hidden child with one label in the middle of the slot, at (215, -75), and stores
    // that label in the given field. The names follow the state: "locked" holds "lbllocked".
    const auto state = [&](const std::string& name, engine::Weak<engine::UILabel>& label) {
        auto view = Child(o, name);
        label = Label(view, "lbl" + name, { W / 2.0f, -H / 2.0f, 0 });
        view->SetActive(false);
        return view;
    };
    slot->unlockedView = state("unlocked", slot->lblUnlocked);
    slot->lockedView = state("locked", slot->lblLocked);
    slot->closedView = state("closed", slot->lblClosed);
    o->Attach(slot);
    return slot;
}

// Where the war list's row goes: its castle picture is all this view touches itself.
Obj Header(const Obj& root)
{
    // As wide as the war list's row, which lies on it from its top-left corner.
    constexpr int width = AllianceWarTemplates::ROW_WIDTH;
    // Moving left by half the width centres the row on the root, although its box starts at the
    // top-left corner.
    auto header = Child(root, "header", { -width / 2.0f, 250, 0 });
    Box(header, width, 140);
    // The war list's own row, with its castle picture, shows the rally on top.
    AllianceWarTemplates::WarItem(header, "warItem");
    return header;
}

// Builds the rally view from top to bottom: header, control button, then the scrolling slots with
// shadows at both ends.
void BuildRallyView(const Obj& root)
{
    auto view = std::make_shared<AllianceWarRallyView>();
    view->header = Header(root);
    auto control = Button(root, "btnControl", { 330, 80, 0 }, view, "OnClickControl");
    view->btnControl = control;
    view->lblControl = Label(control->ObjectPtr(), "lblControl");
    // The scroll area's origin is its top-left corner: x runs from -430 to 430 around the root's
    // centre.
    auto scrollObject = Child(root, "scrollView", { -VIEW_WIDTH / 2.0f, 40, 0 });
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given as centre and size: (430, -150) with 860 x 300 covers x 0 to 860 and y 0
    // down to -300 from the scroll object's corner.
    clip->SetBaseClipRegion({ VIEW_WIDTH / 2.0f, -SCROLL_HEIGHT / 2.0f, VIEW_WIDTH, SCROLL_HEIGHT });
    scrollObject->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Vertical);
    view->slotContainer = Child(scrollObject, "slots");
    auto shelf = Child(root, "shelf");
    view->slotTemplate = Slot(shelf);
    shelf->SetActive(false);
    // The shadows share the scroll area's origin but hang from the root, so they stay in place
    // while the slots move and are not cut by the clip panel.
    auto shadow = Child(root, "shadow", { -VIEW_WIDTH / 2.0f, 40, 0 })->AddComponent<ZRListViewShadow>();
    shadow->topshadow = Sprite(shadow->ObjectPtr(), "topshadow", { VIEW_WIDTH / 2.0f, 0, 0 }, VIEW_WIDTH, 20);
    shadow->bottomshadow = Sprite(shadow->ObjectPtr(), "bottomshadow", { VIEW_WIDTH / 2.0f, -SCROLL_HEIGHT, 0 }, VIEW_WIDTH, 20);
    view->shadow = shadow;
    root->AddComponent<ReportLayout>()->height = 560;
    // The view goes on before __RegisterMediator, an order that all the builders here keep.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

void BuildRallyConfirm(const Obj& root)
{
    auto view = std::make_shared<AllianceWarRallyConfirm>();
    view->lblTitle = Label(root, "lblTitle", { 0, 150, 0 });
    view->lblDesc = Label(root, "lblDesc", { 0, 100, 0 });
    for (size_t i = 0; i < AllianceWarRallyConfirm::values.size(); ++i) {
        // Options stand 150 apart from x -300, so index 0 is at -300 and index 1 at -150;
        // colliders 140 wide leave a gap of 10 between neighbours.
        auto o = Child(root, "option" + std::to_string(i), { -300.0f + 150.0f * static_cast<float>(i), 20, 0 });
        o->AddComponent<engine::BoxCollider>()->SetSize({ 140, 60, 0 });
        auto toggle = o->AddComponent<engine::UIToggle>();
        toggle->Group = OPTION_GROUP;
        // Lets the chosen option be switched off again, so ReadChoice must cope with no option
        // being on.
        toggle->OptionCanBeNone = true;
        toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "check", { -50, 0, 0 }, 30, 30));
        engine::EventDelegate::Add(toggle->OnChange, { view, "ReadChoice" });
        // Toggles and labels share the index of values, so both arrays must be at least as long as
        // it.
        view->options[i] = toggle;
        view->optionLabels[i] = Label(o, "lblOption", { 10, 0, 0 });
    }
    auto set = Button(root, "btnSet", { 0, -100, 0 }, view, "OnClickSet");
    view->btnSet = set;
    view->lblSet = Label(set->ObjectPtr(), "lblSet");
    root->AddComponent<ReportLayout>()->height = 360;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// This page has no visible children, only the view and its mediator registration.
void BuildSelectRallyTime(const Obj& root)
{
    root->Attach(std::make_shared<SelectRallyTime>());
    root->AddComponent<__RegisterMediator>();
}

// Both Register and AddTo read this table, so a page added here reaches both.
constexpr FrameTemplates::Page PAGES[] {
    { AllianceWarRallyView::CONTENT_ID, &BuildRallyView },
    { AllianceWarRallyConfirm::CONTENT_ID, &BuildRallyConfirm },
    { SelectRallyTime::CONTENT_ID, &BuildSelectRallyTime },
};

}

void RallyViewTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void RallyViewTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
