// The built-in templates of the dragon dialog, its travel dialog and the seven-day pack.
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "engine/render/Material.h"
#include "engine/ui/UIPanel.h"
#include "game/dragon/DragonDialog.h"
#include "game/dragon/DragonSevenDaysLoginView.h"
#include "game/dragon/DragonTravalConfirm.h"
#include "engine/ui/UIGrid.h"
#include "game/march/AttackMonsterItem.h"
#include "game/dragon/DragonDialogTemplates.h"
#include "game/dragon/SimpleWater.h"
#include "game/dragon/SpinWithMouse.h"
#include "game/items/ItemTemplateParts.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/PagerTemplate.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>

namespace DragonDialogTemplates {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

namespace {

// The side of a reward cell, used both as collider size and as grid step. Pictures of 100 and 90
// inside it leave 10 and 20 units between neighbours in the grid.
constexpr float REWARD_CELL = 110;
constexpr int SEVEN_DAYS = 7;
constexpr int REWARD_SLOTS = 6;

// The caption comes back through the reference and the button as the result, so a caller that
// needs only the label can drop the button. The label hangs under the button and so moves and
// hides with it.
std::shared_ptr<engine::UIButton> Captioned(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& view,
    const std::string& method, engine::Weak<engine::UILabel>& caption, const std::string& captionName)
{
    auto button = Button(parent, name, at, view, method);
    caption = Label(button->ObjectPtr(), captionName);
    return button;
}

}

void BuildDragonDialog(const Obj& root)
{
    auto view = std::make_shared<DragonDialog>();
    // Laid out around the window's centre, within its height: the name across the top, the
    // pager of eggs and dragons in the middle, the dragon's buttons below it.
    auto list = ItemTemplateParts::List(root, "listView", { -400, 260, 0 }, true);
    view->listView = list;
    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(DragonDialogItem::TYPE_NAME));
    rowObject->AddComponent<engine::BoxCollider>()->SetSize({ 800, 400, 0 });
    auto row = std::make_shared<DragonDialogItem>();
    // Half of the row's 800 by 400 puts the egg at 400, -200, the middle of the row counted from
    // its upper left corner.
    auto egg = Picture(rowObject, "egg", { 400, -200, 0 }, 300);
    row->eggTexture = egg;
    // The row's own collider goes off once it shows a dragon; the egg takes the tap.
    egg->ObjectPtr()->AddComponent<engine::BoxCollider>()->SetSize({ 300, 300, 0 });
    ItemTemplateParts::ClickOn(egg->ObjectPtr(), row, "OnClickTouch");
    row->dragonTarget = Child(rowObject, "dragonTarget", { 400, -350, -200 });
    rowObject->Attach(row);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);

    view->lblDragonName = Label(root, "lblDragonName", { 0, 230, 0 });
    auto edit = Sprite(root, "btnEditName", { 40, 230, 0 }, 40, 40);
    edit->SetSpriteName("common_edit");
    // Handlers are given by name as strings, here and in the other builders, so the compiler does
    // not notice when a method is renamed on the view only.
    ItemTemplateParts::ClickOn(edit->ObjectPtr(), view, "OnClickChangeName");
    view->btnEditName = edit;

    // Egg and dragon controls sit in a group each, so the view can show one set by switching one
    // object. Positions inside are relative to the group: the countdown at 60 lands at -180 on the
    // root.
    auto eggGroup = Child(root, "eggGroup", { 0, -240, 0 });
    view->eggGroup = eggGroup;
    Captioned(eggGroup, "btnCallDragon", { 0, 0, 0 }, view, "OnCallDragon", view->lblDragon, "lblDragon");
    view->lblCountDown = Label(eggGroup, "lblCountDown", { 0, 60, 0 });

    auto group = Child(root, "dragonGroup", { 0, -160, 0 });
    view->dragonGroup = group;
    // Drags and taps over the model turn it and greet; the travel and garrison buttons and
    // the pager's arrows beside it.
    auto spinArea = group->AddComponent<engine::BoxCollider>();
    // With the group at -160 the box is centred at 60 on the root and reaches from -90 to 210:
    // above the stroke, feed and talk buttons at -160 and below the name at 230. Its half width of
    // 200 stops short of 250, where the travel and garrison buttons are centred.
    spinArea->SetCenter({ 0, 220, 0 });
    spinArea->SetSize({ 400, 300, 0 });
    view->spin = group->AddComponent<SpinWithMouse>();
    view->lblLevel = Label(group, "lblLevel", { -300, 330, 0 });
    view->lblPower = Label(group, "lblPower", { -300, 290, 0 });
    view->lblDragonStatus = Label(group, "lblDragonStatus", { 300, 330, 0 });
    // The love title has to stay a direct child of this object: after a stroke or a talk, Caress
    // takes the position of the title's parent as the place the heart flies to.
    auto love = Child(group, "love", { 0, 80, 0 });
    view->lblLoveTitle = Label(love, "lblLoveTitle", { -300, 0, 0 });
    view->lblLoveValue = Label(love, "lblLoveValue", { 0, 0, 0 });
    view->lblLoveDownTime = Label(love, "lblLoveDownTime", { 200, 0, 0 });
    auto waterObject = Child(love, "waterPanel", { 0, -40, 0 });
    view->waterPanel = waterObject->AddComponent<engine::UIPanel>();
    auto water = Child(waterObject, "water")->AddComponent<SimpleWater>();
    water->waterMaterial = engine::Material::Create("Custom/SimpleWater");
    view->water = water;
    auto stroke = Captioned(group, "btnStroke", { -250, 0, 0 }, view, "OnStrokeDragon", view->lblStroke, "lblStroke");
    view->btnStroke = stroke;
    view->lblStokeTime = Label(stroke->ObjectPtr(), "lblStokeTime", { 0, -40, 0 });
    view->lblTouchPoint = Label(stroke->ObjectPtr(), "lblTouchPoint", { 60, 30, 0 });
    view->btnFeed = Captioned(group, "btnFeed", { 0, 0, 0 }, view, "OnFeedDragon", view->lblFeed, "lblFeed");
    auto talk = Captioned(group, "btnTalkTime", { 250, 0, 0 }, view, "OnTalkDragon", view->lblTalk, "lblTalk");
    // Caress reaches this button and btnStroke through pointers to the fields. Were one left
    // unset, Enable would pass over it and the button would stay live during a request.
    view->btnTalkTime = talk;
    view->lblTalkTime = Label(talk->ObjectPtr(), "lblTalkTime", { 0, -40, 0 });
    view->lblTalkPoint = Label(talk->ObjectPtr(), "lblTalkPoint", { 60, 30, 0 });
    auto travel = Captioned(group, "btnTraval", { 250, 260, 0 }, view, "OnTravalDragon", view->lblTraval, "lblTraval");
    travel->ObjectPtr()->SetName("btnTraval");
    view->btnTraval = travel;
    // The tutorial marker has its own id, spelled differently from the object's name btnTraval, so
    // changing one does not change the other.
    TutorialHighlightTargetMarker::Place(*travel->Object(), "BtnTravel");
    view->lblTravalTime = Label(travel->ObjectPtr(), "lblTravalTime", { 0, -40, 0 });
    auto upgrade = Captioned(group, "btnUpgrade", { -250, -80, 0 }, view, "OnClickUpgrade", view->lblUpgrade, "lblUpgrade");
    TutorialHighlightTargetMarker::Place(*upgrade->Object(), "BtnUpgradeDragon");
    Captioned(group, "btnSkills", { 0, -80, 0 }, view, "OnClickSkill", view->lblSkills, "lblSkills");
    auto evolve = Captioned(group, "btnEvolve", { 250, -80, 0 }, view, "OnClickTalent", view->lblEvolve, "lblEvolve");
    auto flag = Sprite(evolve->ObjectPtr(), "talentFlag", { 70, 25, 0 }, 24, 24);
    flag->SetSpriteName("common_redpoint");
    view->talentFlag = flag->ObjectPtr();
    view->btnGarrison = Button(group, "btnGarrison", { 250, 180, 0 }, view, "OnClickGrassion");

    // The chest hangs on the root, so switching the egg or dragon group leaves it as it is.
    view->btnGiftChest = Button(root, "btnGiftChest", { 300, 230, 0 }, view, "OnClickChest");
    // Clear of the window's back button in the corner above it.
    view->lblHelp = Button(root, "btnHelp", { -420, 200, 0 }, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);

    // The pager is given the shelf that already holds the row, so it comes after the row is
    // finished. Build returns the page point, which gets its collider and script here.
    auto point = PagerTemplate::Build(view, root, shelf, { 0, -100, 0 }, 420, 60);
    // The tap reaches the point by message.
    point->AddComponent<engine::BoxCollider>()->SetSize({ 30, 30, 0 });
    point->AddComponent<DragonPagePoint>();
    view->shadow = Child(root, "shadow", { 0, -100, 0 });
    view->indicator = Child(root, "indicator", { 0, 100, 0 });
    // The view joins the root only now, with its fields filled, and before the next component, so
    // that it is already there when the mediator is registered.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void BuildTravalConfirm(const Obj& root)
{
    auto view = std::make_shared<DragonTravalConfirm>();
    // The dialog starts in the idle state: this group is active and travalingGroup is switched off
    // further down. The view holds both objects so that it can swap them.
    auto idle = Child(root, "travalGroup");
    view->travalGroup = idle;
    view->lblDesc = Label(idle, "lblDesc", { 0, 150, 0 });
    view->listView = ItemTemplateParts::List(idle, "listView", { -300, 100, 0 }, true);
    auto none = Child(idle, "empty");
    none->SetActive(false);
    view->empty = none;
    auto shelf = ItemTemplateParts::Shelf(root);
    auto cellObject = Child(shelf, std::string(AttackMonsterItem::TYPE_NAME));
    cellObject->AddComponent<engine::BoxCollider>()->SetSize({ REWARD_CELL, REWARD_CELL, 0 });
    auto cell = std::make_shared<AttackMonsterItem>();
    // Measured from the cell's upper left corner, the centre is 110 / 2 = 55 to the right and 55
    // down. The count further down lies at -110 + 10 = -100, ten units above the lower edge.
    cell->imgQuality = Picture(cellObject, "imgQuality", { REWARD_CELL / 2, -REWARD_CELL / 2, 0 }, 100);
    cell->_ico = Picture(cellObject, std::string(AttackMonsterItem::ICO_CHILD), { REWARD_CELL / 2, -REWARD_CELL / 2, 0 }, 90);
    cell->_sprite = Sprite(cellObject, "sprite", { REWARD_CELL / 2, -REWARD_CELL / 2, 0 }, 90, 90);
    cell->lblCount = Label(cellObject, "lblCount", { REWARD_CELL / 2, -REWARD_CELL + 10, 0 });
    cell->lblNumber = Label(cellObject, "lblNumber", { REWARD_CELL - 10, -REWARD_CELL + 10, 0 });
    cell->border = Child(cellObject, "border");
    cellObject->Attach(cell);
    ItemTemplateParts::ClickOn(cellObject, cell, "ShowTooltip");
    view->itemTemplate = cell;

    auto away = Child(root, "travalingGroup");
    away->SetActive(false);
    view->travalingGroup = away;
    view->lblTravalDesc = Label(away, "lblTravalDesc", { 0, 150, 0 });
    // The dragon tutorial points at these two by name.
    view->btnGotomap = Button(away, "GotoMapBtn", { 0, 50, 0 }, view, "GotoMap");
    TutorialHighlightTargetMarker::Place(*view->btnGotomap.Get()->Object(), "GotoMapBtn");
    // This text and the button below hang on the root, outside both groups, so switching between
    // the idle and the travelling group leaves them in place.
    view->lblCenterDesc = Label(root, "lblCenterDesc", { 0, -50, 0 });
    auto set = Button(root, "ConfirmTravel", { 0, -150, 0 }, view, "OnClick");
    view->btnSet = set;
    TutorialHighlightTargetMarker::Place(*set->Object(), "ConfirmTravel");
    view->lblBtn = Label(set->ObjectPtr(), "lblBtn");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void BuildSevenDaysLogin(const Obj& root)
{
    auto view = std::make_shared<DragonSevenDaysLoginView>();
    view->lblTips = Label(root, "lblTips", { 0, 250, 0 });
    view->dragonIco = Picture(root, "dragonIco", { -300, 100, 0 }, 200);
    // Seven cells 140 apart span 6 * 140 = 840, so starting at -420 the row ends at 420 and is
    // centred on the root. A cell 120 wide leaves a gap of 20.
    auto days = Child(root, "cells", { -420, 150, 0 });
    for (int i = 0; i < SEVEN_DAYS; ++i) {
        auto o = Child(days, "cell" + std::to_string(i), { 140.f * static_cast<float>(i), 0, 0 });
        o->AddComponent<engine::BoxCollider>()->SetSize({ 120, 120, 0 });
        auto cell = std::make_shared<DragonSevenDaysLoginViewCell>();
        cell->bg = Sprite(o, "bg", {}, 120, 120);
        cell->chest_open = Sprite(o, "chest_open", {}, 90, 90);
        cell->chest_close = Picture(o, "chest_close", {}, 90);
        auto check = Sprite(o, "imgCheck", {}, 120, 120);
        check->SetSpriteName("common_select_frame");
        check->ObjectPtr()->SetActive(false);
        cell->imgCheck = check;
        cell->lblDays = Label(o, "lblDays", { 0, -70, 0 });
        auto glow = Child(o, "effect");
        glow->SetActive(false);
        cell->effect = glow;
        o->Attach(cell);
        // Pushed in day order, so cells[0] is the first day, the same count from 0 that
        // DragonGiftVO::Seed gives its days.
        view->cells.push_back(cell);
    }
    view->line = Sprite(root, "line", { -420, 60, 0 }, 4, 8);
    auto grid = Child(root, "grid", { -200, -60, 0 });
    auto layout = grid->AddComponent<engine::UIGrid>();
    layout->CellWidth = REWARD_CELL;
    layout->CellHeight = REWARD_CELL;
    view->grid = layout;
    for (int i = 0; i < REWARD_SLOTS; ++i) {
        auto o = Child(grid, "item" + std::to_string(i));
        o->AddComponent<engine::BoxCollider>()->SetSize({ REWARD_CELL, REWARD_CELL, 0 });
        auto slot = std::make_shared<DragonSevenDaysItem>();
        slot->quality = Picture(o, "quality", {}, 100);
        slot->ico = Picture(o, "ico", {}, 90);
        // Unlike the travel dialog's cell, a slot has its pictures centred on its own origin, so
        // these offsets count from the middle: 30 right and 40 down.
        slot->lblCount = Label(o, "lblCount", { 30, -40, 0 });
        o->Attach(slot);
        // Slots start hidden, so a day with two rewards need not show four empty frames.
        o->SetActive(false);
        view->items.push_back(slot);
    }
    auto claim = Button(root, "btnClaim", { 0, -220, 0 }, view, "OnClaim");
    view->btnClaim = claim;
    view->lblClaim = Label(claim->ObjectPtr(), "lblClaim");
    view->indicator = Child(root, "indicator");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

}
