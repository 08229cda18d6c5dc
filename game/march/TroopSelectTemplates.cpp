/*
 * Builds the object trees of three dialogs in code: troop selection, monster attack and barbarian
 * camp. Each page function creates its view, hangs widgets under the given root, stores them in
 * the view's fields, then attaches the view and adds __RegisterMediator. Buttons, toggles and
 * inputs reach their handlers by method name, so the strings have to match the names the view or
 * cell registers. List rows and reward cells are built once and handed to the view as templates.
 * The PAGES table ties the builders to their content ids.
 */
#include "game/march/TroopSelectTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/alliance/EmbassyVIewLittleItem.h"
#include "game/items/ItemTemplateParts.h"
#include "game/march/AttackMonsterItem.h"
#include "game/march/AttackMonsterView.h"
#include "game/march/MapBarbarianCampView.h"
#include "game/march/MapListTemplate.h"
#include "game/march/SelectTroopList.h"
#include "game/march/SelectTroopListItem.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/troops/TroopTemplates.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/frame/ZRContent.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include <string>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// A troop row is two cells, 2 * 450 = 900 wide, which fits the list starting at x -450 exactly.
// The list is 340 high, so it shows two full rows of 160 and 20 of a third.
constexpr float CELL_WIDTH = 450, ROW_HEIGHT = 160, REWARD_CELL = 110;

// The bar component sits on its own object and drives a child sprite. The width is the sprite's
// full length, so a label meant for the middle has to be placed by the caller.
std::shared_ptr<engine::UIProgressBar> Bar(const Obj& parent, const std::string& name, engine::Vector3 at, int width)
{
    auto o = Child(parent, name, at);
    auto bar = o->AddComponent<engine::UIProgressBar>();
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "foreground", {}, width, 20));
    return bar;
}

// Pulsed by the dialogs when the player lacks what an attack costs.
void Pulsing(const std::shared_ptr<engine::UIButton>& button)
{
    auto tween = button->ObjectPtr()->AddComponent<engine::TweenScale>();
    tween->From = { 1, 1, 1 };
    tween->To = { 1.2f, 1.2f, 1 };
    tween->Duration = 0.3f;
    // Off from the start; left on, the button would pulse as soon as the dialog opens.
    tween->SetEnabled(false);
}

// Builds one half of a troop row at the given x. The cell holds its widgets through weak
// references, so it is the object tree that keeps them alive.
std::shared_ptr<SelectTroopListItem> TroopCell(const Obj& row, const std::string& name, float x)
{
    auto o = Child(row, name, { x, 0, 0 });
    auto cell = std::make_shared<SelectTroopListItem>();
    cell->troopIco = Picture(o, "troopIco", { 60, -60, 0 }, 90);
    cell->lblLevel = Label(o, "lblLevel", { 20, -20, 0 });
    cell->lblTroopName = Label(o, "lblTroopName", { 200, -30, 0 });
    cell->slider = TroopTemplates::Slider(o, "slider", { 120, -80, 0 }, cell, "OnSlider");
    auto input = Child(o, "txtNum", { 330, -120, 0 });
    // Gives the typed count an area of its own to press, 100 by 40.
    input->AddComponent<engine::BoxCollider>()->SetSize({ 100, 40, 0 });
    auto field = input->AddComponent<engine::UIInput>();
    field->Label = Label(input, "label");
    // Bound to submit, so the cell asks for the typed number once the entry is finished and not at
    // every key.
    engine::EventDelegate::Add(field->OnSubmit, { cell, "OnInputChangeValue" });
    cell->txtNum = field;
    cell->lblCount = Label(o, "lblCount", { 400, -120, 0 });
    Button(o, "btnSub", { 140, -120, 0 }, cell, "OnSub");
    Button(o, "btnAdd", { 240, -120, 0 }, cell, "OnAdd");
    o->Attach(cell);
    return cell;
}

void SelectTroopPage(const Obj& root)
{
    auto view = std::make_shared<SelectTroopList>();
    view->lblTroop = Label(root, "lblTroop", { -450, 330, 0 });
    view->lblTroopNum = Label(root, "lblTroopNum", { -300, 330, 0 });
    Button(root, "btnAdd", { -100, 330, 0 }, view, "onAdd");
    view->lblRallyObj = Label(root, "lblRallyObj", { 100, 330, 0 });
    view->lblRallyTitle = Label(root, "lblRallyTitle", { 250, 330, 0 });
    view->lblRallyTime = Label(root, "lblRallyTime", { 400, 330, 0 });
    // Children are placed relative to their parent: with this object at x -900, lblPower at 800
    // lands at -100 from the root and the resource icon at 900 lands at 0. Moving the parent
    // shifts all three widgets.
    auto load = Child(root, "load", { -900, 0, 0 });
    view->lblPower = Label(load, "lblPower", { 800, -57, 0 });
    view->ico_res = Sprite(load, "ico_res", { 900, -57, 0 }, 30, 30);
    view->lblPowerNum = Label(load, "lblPowerNum", { 900, -57, 0 });
    for (size_t i = 0; i < 5; ++i) {
        // Names count from 1 while the arrays count from 0: modes[0] is "mode1" and calls "Mode1",
        // which keeps the names in step with presets 1 to 5.
        const std::string n = std::to_string(i + 1);
        // Steps of 120 with toggles 100 wide leave gaps of 20: -400, -280, -160, -40 and 80.
        const float x = -400 + 120 * static_cast<float>(i);
        auto toggleObject = Child(root, "mode" + n, { x, 260, 0 });
        toggleObject->AddComponent<engine::UISprite>()->SetDimensions(100, 50);
        toggleObject->AddComponent<engine::BoxCollider>()->SetSize({ 100, 50, 0 });
        auto toggle = toggleObject->AddComponent<engine::UIToggle>();
        engine::EventDelegate::Add(toggle->OnChange, { view, "Mode" + n });
        view->modes[i] = toggle;
        // The lock button has the same position as its toggle, so a press there meets the lock
        // while it is shown. It calls OnAlertMode instead of switching the preset.
        view->btnLocks[i] = Button(root, "btnLock" + n, { x, 260, 0 }, view, "OnAlertMode" + n);
    }
    view->imgEditStar = Sprite(root, "imgEditStar", { 550, 40, 0 }, 30, 30);
    // Both cells of a row in view, down to above the dragon's buttons.
    view->list = MapListTemplate::Build(root, "list", { -450, 200, 0 }, ZRListView::Movement::Vertical, CELL_WIDTH * 2, ROW_HEIGHT, CELL_WIDTH * 2, 340);
    auto shelf = ItemTemplateParts::Shelf(root);
    // The row template hangs on the shelf and not in the list, and the view gets it through
    // itemTemplate.
    auto rowObject = Child(shelf, std::string(DoubleSelectTroopListItem::TYPE_NAME));
    // One collider covers the full width of the row, both cells included.
    MapListTemplate::RowCollider(*rowObject, CELL_WIDTH * 2, ROW_HEIGHT);
    auto row = std::make_shared<DoubleSelectTroopListItem>();
    row->leftItem = TroopCell(rowObject, "leftItem", 0);
    // Starts where the left cell ends, at x 450. Both cells come from the same builder and differ
    // in name and offset.
    row->rightItem = TroopCell(rowObject, "rightItem", CELL_WIDTH);
    rowObject->Attach(row);
    view->itemTemplate = row;
    auto empty = Child(root, "emptyWarning", { 0, 0, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "lblEmptyWarning");
    auto quick = Button(root, "btnQuickSelect", { -200, -330, 0 }, view, "OnQuickSelect");
    view->btnQuickSelect = quick;
    view->lblQuickSelect = Label(quick->ObjectPtr(), "lblQuickSelect");
    auto march = Button(root, "btnMarch", { 200, -330, 0 }, view, "onMarch");
    TutorialHighlightTargetMarker::Place(*march->Object(), "SendTroops");
    view->btnMarch = march;
    view->lblMarch = Label(march->ObjectPtr(), "lblMarch");
    auto time = Child(root, "timeContainer", { 200, -280, 0 });
    view->timeContainer = time;
    view->icoTime = Sprite(time, "icoTime", {}, 30, 30);
    view->lblTime = Label(time, "lblTime");
    auto dragon = Button(root, "btnDragon", { 400, -200, 0 }, view, "OnClickDragon");
    view->btnDragon = dragon;
    // The icon, caption and add mark are children of the button, so they move and hide together
    // with it. The undeploy button hangs on the root and has to be shown or hidden separately.
    view->txDragonIcon = Picture(dragon->ObjectPtr(), "txDragonIcon", {}, 80);
    view->lblDragonSelect = Label(dragon->ObjectPtr(), "lblDragonSelect", { 0, -60, 0 });
    view->goDragonAdd = Child(dragon->ObjectPtr(), "goDragonAdd");
    view->goUndeploy = Button(root, "goUndeploy", { 480, -160, 0 }, view, "OnClickSubDragon")->ObjectPtr();
    // The view goes onto the root before __RegisterMediator is added; all three pages keep this
    // order.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

std::shared_ptr<AttackMonsterItem> RewardCell(const Obj& parent)
{
    auto o = Child(parent, std::string(AttackMonsterItem::TYPE_NAME));
    MapListTemplate::RowCollider(*o, REWARD_CELL, REWARD_CELL);
    auto cell = std::make_shared<AttackMonsterItem>();
    // Positions in a cell run right and down from its top left corner: with a cell of 110 the
    // centre is at 55, -55, and the count line at -110 + 10 = -100. They follow REWARD_CELL, but
    // the picture sizes of 100 and 90 do not.
    cell->imgQuality = Picture(o, "imgQuality", { REWARD_CELL / 2, -REWARD_CELL / 2, 0 }, 100);
    // The child's name comes from AttackMonsterItem itself, so the two cannot drift apart.
    cell->_ico = Picture(o, std::string(AttackMonsterItem::ICO_CHILD), { REWARD_CELL / 2, -REWARD_CELL / 2, 0 }, 90);
    cell->_sprite = Sprite(o, "sprite", { REWARD_CELL / 2, -REWARD_CELL / 2, 0 }, 90, 90);
    cell->lblCount = Label(o, "lblCount", { REWARD_CELL / 2, -REWARD_CELL + 10, 0 });
    cell->lblNumber = Label(o, "lblNumber", { REWARD_CELL - 10, -REWARD_CELL + 10, 0 });
    cell->border = Child(o, "border");
    o->Attach(cell);
    ItemTemplateParts::ClickOn(o, cell, "ShowTooltip");
    // This template hangs directly on the dialog's root, not on a shelf, so it must be switched
    // off or it would appear as a stray cell.
    o->SetActive(false);
    return cell;
}

void AttackMonsterPage(const Obj& root)
{
    auto view = std::make_shared<AttackMonsterView>();
    auto lord = Child(root, "lord", { -300, 0, 0 });
    view->heroPortrait = Picture(lord, "heroPortrait", { 0, 200, 0 }, 200);
    view->indicator = Child(lord, "indicator", { 0, 200, 0 });
    view->lblHeroName = Label(lord, "lblHeroName", { 0, 60, 0 });
    view->lblHeroLevel = Label(lord, "lblHeroLevel", { 0, 30, 0 });
    auto foe = Child(root, "monster", { 300, 0, 0 });
    view->monsterHolder = Child(foe, "monsterHolder", { 0, 200, 0 });
    view->lblMonsterName = Label(foe, "lblMonsterName", { 0, 60, 0 });
    view->lblMonsterLevel = Label(foe, "lblMonsterLevel", { 0, 30, 0 });
    view->pbHP = Bar(foe, "pbHP", { -100, 0, 0 }, 200);
    // The label's x is the bar's x plus half its width: -100 + 200 / 2 = 0. The stamina pair below
    // follows the same sum, -300 + 500 / 2 = -50, so a change of width means moving the label too.
    view->lblHP = Label(foe, "lblHP", { 0, 0, 0 });
    view->vsSprite = Sprite(root, "vsSprite", { 0, 150, 0 }, 80, 80);
    view->vsSprite.Get()->SetSpriteName("vs");
    view->pbStamina = Bar(root, "pbStamina", { -300, -40, 0 }, 500);
    view->lblStamina = Label(root, "lblStamina", { -50, -40, 0 });
    auto add = Button(root, "btnAddStamina", { 280, -40, 0 }, view, "onClickAddStamina");
    Pulsing(add);
    view->btnAddStamina = add;
    view->lblDrop = Label(root, "lblDrop", { -450, -90, 0 });
    // Five drops at most.
    view->listView = MapListTemplate::Build(root, "listView", { -300, -110, 0 }, ZRListView::Movement::Horizontal, REWARD_CELL, REWARD_CELL, 5 * REWARD_CELL, REWARD_CELL);
    view->listItem = std::static_pointer_cast<ViewListItem>(RewardCell(root));
    for (size_t i = 0; i < view->lblStreak.size(); ++i)
        view->lblStreak[i] = Label(root, "lblStreak" + std::to_string(i), { -400, -240, 0 });
    auto panel = Child(root, "marchTimePanel", { 0, -275, 0 });
    view->marchTimePanel = panel;
    view->lblMarchTime = Label(panel, "lblMarchTime", { -200, 0, 0 });
    view->lblBoost = Label(panel, "lblBoost", { 0, 0, 0 });
    view->lblBoostValue = Label(panel, "lblBoostValue", { 120, 0, 0 });
    // Shares its position with marchTimePanel, so showing both at once would draw their texts over
    // each other. Grouping each under one object lets a single switch hide it whole.
    auto error = Child(root, "errorLine", { 0, -275, 0 });
    view->errorLine = error;
    view->lblError = Label(error, "lblError");
    auto research = Button(root, "btnResearch", { 360, -275, 0 }, view, "onClickResearch");
    view->btnResearch = research;
    view->lblResearch = Label(research->ObjectPtr(), "lblResearch");
    // The two attacks at the foot of the screen.
    auto once = Button(root, "btnAttackOnce", { -200, -325, 0 }, view, "onClickAttackOnce");
    view->btnAttackOnce = once;
    view->lblAttackOnce = Label(once->ObjectPtr(), "lblAttackOnce", { 0, 15, 0 });
    // The cost line sits 15 below the button's middle and the caption 15 above. The second attack
    // button repeats the child names, which do not clash because each set has its own parent.
    auto onceCost = Child(once->ObjectPtr(), "cost", { 0, -15, 0 });
    view->icoAttackOnce = Sprite(onceCost, "icoStamina", {}, 24, 24);
    view->lblAttackOnceCost = Label(onceCost, "lblCost");
    auto most = Button(root, "btnMaxAttack", { 200, -325, 0 }, view, "onClickMaxAttack");
    view->btnMaxAttack = most;
    view->lblMaxAttack = Label(most->ObjectPtr(), "lblMaxAttack", { 0, 15, 0 });
    auto mostCost = Child(most->ObjectPtr(), "cost", { 0, -15, 0 });
    view->icoMaxAttack = Sprite(mostCost, "icoStamina", {}, 24, 24);
    view->lblMaxAttackCost = Label(mostCost, "lblCost");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Builds one half of a defender row. The rows are 800 wide, so the halves start at 0 and 400.
std::shared_ptr<EmbassyVIewLittleItem> DefenderCell(const Obj& row, const std::string& name, float x)
{
    auto o = Child(row, name, { x, 0, 0 });
    auto cell = std::make_shared<EmbassyVIewLittleItem>();
    cell->ico = Picture(o, "ico", { 50, -50, 0 }, 80);
    cell->lblCount = Label(o, "lblCount", { 150, -40, 0 });
    cell->lblLevel = Label(o, "lblLevel", { 150, -70, 0 });
    o->Attach(cell);
    return cell;
}

void BarbarianCampPage(const Obj& root)
{
    auto view = std::make_shared<MapBarbarianCampView>();
    view->bgTexture = Picture(root, "bgTexture", {}, 800);
    view->targetTexture = Picture(root, "targetTexture", { -300, 250, 0 }, 200);
    view->lblLvName = Label(root, "lblLvName", { -100, 320, 0 });
    view->lblLv = Label(root, "lblLv", { 0, 320, 0 });
    view->lblTroopsname = Label(root, "lblTroopsname", { -100, 280, 0 });
    view->lblTroops = Label(root, "lblTroops", { 50, 280, 0 });
    view->lblTip = Label(root, "lblTip", { 100, 240, 0 });
    view->lblUnlock = Label(root, "lblUnlock", { 100, 200, 0 });
    view->lblTimesLeft = Label(root, "lblTimesLeft", { 100, 170, 0 });
    // Two rows of defenders in view, above the rewards.
    view->trooplistView = MapListTemplate::Build(root, "trooplistView", { -400, 130, 0 }, ZRListView::Movement::Vertical, 800, 100, 800, 200);
    view->lblRewardTips = Label(root, "lblRewardTips", { -400, -80, 0 });
    // At 110 a cell, the width of 800 shows seven full rewards, 770 in all, and 30 of the next,
    // which hints that the list scrolls.
    view->rewardlistView = MapListTemplate::Build(root, "rewardlistView", { -400, -100, 0 }, ZRListView::Movement::Horizontal, REWARD_CELL, REWARD_CELL, 800, REWARD_CELL);
    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(MapBarbarianCampViewItem::TYPE_NAME));
    MapListTemplate::RowCollider(*rowObject, 800, 100);
    auto row = std::make_shared<MapBarbarianCampViewItem>();
    row->left = DefenderCell(rowObject, "left", 0);
    row->right = DefenderCell(rowObject, "right", 400);
    rowObject->Attach(row);
    view->itemMoreTemplate_troop = row;
    auto rewardObject = Child(shelf, std::string(RewardListItem::TYPE_NAME));
    MapListTemplate::RowCollider(*rewardObject, REWARD_CELL, REWARD_CELL);
    auto reward = std::make_shared<RewardListItem>();
    reward->ico_item = Picture(rewardObject, "ico", { REWARD_CELL / 2, -REWARD_CELL / 2, 0 }, 90);
    reward->lblNumber = Label(rewardObject, "number", { REWARD_CELL / 2, -REWARD_CELL + 10, 0 });
    // Has to be set before the next line, which reads the field back to hang the label under it.
    reward->firstreward = Child(rewardObject, "firstreward");
    reward->lblFirstblood = Label(reward->firstreward.Get(), "lblFirstblood");
    rewardObject->Attach(reward);
    view->itemMoreTemplate_reward = reward;
    view->pbAction = Bar(root, "pbAction", { -300, -260, 0 }, 500);
    // Placed at the middle of the bar again: -300 + 500 / 2 = -50.
    view->lblAction = Label(root, "lblAction", { -50, -260, 0 });
    auto add = Button(root, "btnAddAction", { 280, -260, 0 }, view, "OnAddAction");
    Pulsing(add);
    view->btnAddAction = add;
    // At the foot of the screen.
    auto attack = Button(root, "btnAttack", { 200, -325, 0 }, view, "OnClickAttack");
    view->btnAttack = attack;
    view->lblAttack = Label(attack->ObjectPtr(), "lblAttack", { 0, 15, 0 });
    view->lblButtonAction = Label(attack->ObjectPtr(), "lblButtonAction", { 0, -15, 0 });
    // Takes the same place as btnAttack, so the view must show one of the two at a time or they
    // would cover each other.
    auto go = Button(root, "btnGoto", { 200, -325, 0 }, view, "OnClickGoto");
    view->btnGoto = go;
    view->lblGoto = Label(go->ObjectPtr(), "lblGoto");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Both public functions below pass on this one table, so a page added here reaches both and cannot
// be present in one and absent from the other. It stands after the builders because it takes their
// addresses.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::SELECT_TROOP_LIST, &SelectTroopPage },
    { ContentID::ATTACKMONSTERVIEW_CONTENT, &AttackMonsterPage },
    { ContentID::MAP_BARBARIAN_CAMP_CONTENT, &BarbarianCampPage },
};

}

void TroopSelectTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void TroopSelectTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
