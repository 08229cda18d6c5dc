// The built-in templates of the dragon properties view with its three pages, and of the
// stage and step dialogs.
#include "game/dragon/DragonPropTemplates.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/WorkerBarTemplate.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/dragon/DragonAbilityItems.h"
#include "game/dragon/DragonItemToolTiip.h"
#include "game/dragon/DragonPropView.h"
#include "game/dragon/DragonSkillPage.h"
#include "game/dragon/DragonStageDialogs.h"
#include "game/dragon/DragonTalentItems.h"
#include "game/dragon/DragonTemplates.h"
#include "game/dragon/DragonUpgradePage.h"
#include "game/dragon/SimpleWater.h"
#include "game/items/ItemTemplateParts.h"
#include "game/march/MapListTemplate.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"
#include <string>

namespace DragonPropTemplates {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

namespace {

// The cells are 160 apart and start at -320, so five of them stand at -320, -160, 0, 160 and 320,
// even around the centre. Another count needs another start.
constexpr size_t TALENT_CELLS = 5;
constexpr size_t STEP_EFFECT_ROWS = 4;
// Shared by the row's background, its labels, its collider and the list's row height, which must
// agree or the rows overlap or leave gaps.
constexpr float STEP_ROW_HEIGHT = 48;

// The object is switched off but fully usable, so the callers go on to add components and children
// to it before it is ever shown.
Obj Hidden(const Obj& parent, const std::string& name, engine::Vector3 at = {})
{
    auto o = Child(parent, name, at);
    o->SetActive(false);
    return o;
}

// Builds the page bottom-up: the component is made first so that buttons can name it as their
// target, its fields are filled as the widgets appear, and it is attached to root last, when they
// are all set.
std::shared_ptr<DragonUpgradePage> UpgradePage(const Obj& root)
{
    auto p = std::make_shared<DragonUpgradePage>();
    p->lblStage = Label(root, "lblStage", { -300, 130, 0 });
    p->lblBaseProperty = Label(root, "lblBaseProperty", { -300, 95, 0 });
    // The click is bound by method name, so renaming OnClickUpgradeInfo means changing this string
    // as well. The same goes for the other buttons built here.
    p->btnUpgrade = Button(root, "btnUpgrade", { 300, 120, 0 }, p, "OnClickUpgradeInfo");
    p->lblUpgrade = Label(p->btnUpgrade.Get()->ObjectPtr(), "lblUpgrade");
    // Same position as btnUpgrade, so the effect lies over the button; move the two together.
    p->effectUpgrade = Hidden(root, "effectUpgrade", { 300, 120, 0 });
    // The panel starts hidden with its component already in place, and its four lines stand 40
    // apart from 40 down to -80.
    auto infoObject = Hidden(root, "info");
    auto panel = infoObject->AddComponent<DragonUpgradeInfo>();
    panel->lblUpgradeTitle = Label(infoObject, "lblUpgradeTitle", { 0, 80, 0 });
    panel->lblUpgrade1 = Label(infoObject, "lblUpgrade1", { 0, 40, 0 });
    panel->lblUpgrade2 = Label(infoObject, "lblUpgrade2", { 0, 0, 0 });
    panel->lblUpgrade3 = Label(infoObject, "lblUpgrade3", { 0, -40, 0 });
    panel->lblUpgrade4 = Label(infoObject, "lblUpgrade4", { 0, -80, 0 });
    p->info = panel;
    // Beside the upgrade and add buttons, clear of both.
    auto skillObject = Child(root, "skillItem", { 420, 30, 0 });
    auto skill = skillObject->AddComponent<DragonAbilitySkillItem>();
    skill->icon = Picture(skillObject, "icon", {}, 96);
    skill->name = Label(skillObject, "name", { 0, -64, 0 });
    skill->locker = Hidden(skillObject, "lock");
    p->skillItem = skill;
    p->lblCurrentXP = Label(root, "lblCurrentXP", { 0, 5, 0 });
    p->xpSlider = ItemTemplateParts::Slider(root, "xpSlider", { -200, -25, 0 }, 400);
    // The x of 240 is the slider's start, -200, plus its width of 400 and a gap of 40; a wider
    // slider pushes the button along.
    p->btnAddXP = Button(root, "btnAddXP", { 240, -25, 0 }, p, "OnClickAddXP");
    // The feeding controls hang under one object, so they can be moved or switched off together.
    // Positions inside are relative to it.
    auto group = Child(root, "feedButtonGroup", { 0, -145, 0 });
    p->feedButtonGroup = group;
    p->btnFeedItem = Button(group, "btnFeedItem", { -250, 0, 0 }, p, "OnClickFeedRes");
    p->btnFeedGold = Button(group, "btnFeedGold", { 250, 0, 0 }, p, "OnClickFeedGold");
    // The free button takes the same spot as btnFeedItem and calls the same method, and their
    // captions coincide too; the two are alternatives and only one should be visible at a time.
    p->btnFeedFree = Button(group, "btnFeedFree", { -250, 0, 0 }, p, "OnClickFeedRes");
    p->lblFeedItem = Label(group, "lblFeedItem", { -250, 20, 0 });
    p->lblFeedItemValue = Label(group, "lblFeedItemValue", { -230, -20, 0 });
    p->lblFeedGold = Label(group, "lblFeedGold", { 250, 20, 0 });
    p->lblFeedGoldValue = Label(group, "lblFeedGoldValue", { 270, -20, 0 });
    p->lblFeedFree = Label(group, "lblFeedFree", { -250, 20, 0 });
    p->feedItemIcon = Picture(group, "feedItemIcon", { -290, -20, 0 }, 40);
    p->lblFeedFreeTimes = Label(group, "lblFeedFreeTimes", { -250, -20, 0 });
    p->lblFeedTip = Label(group, "lblFeedTip", { 0, -70, 0 });
    // At the height of the feed group, in the middle between its buttons, so it reads as a
    // replacement for them.
    p->lblMax = Label(root, "lblMax", { 0, -145, 0 });
    // Built complete with its tween and then switched off, so nothing shows until the page uses
    // it.
    auto crit = Label(root, "critEffectTemp", { 10, -10, 0 });
    crit->ObjectPtr()->AddComponent<engine::TweenScale>()->From = { 1, 1, 1 };
    crit->ObjectPtr()->SetActive(false);
    p->critEffectTemp = crit;
    auto gain = Label(root, "progressEffect", { 0, 0, 0 });
    // The tween ends 50 above the label's place at the origin while a second one works on its
    // alpha.
    gain->ObjectPtr()->AddComponent<engine::TweenPosition>()->To = { 0, 50, 0 };
    gain->ObjectPtr()->AddComponent<engine::TweenAlpha>();
    gain->ObjectPtr()->SetActive(false);
    p->progressEffect = gain;
    root->Attach(p);
    return p;
}

// Builds five talent cells, the soul bar and the evolve and step buttons, and attaches the page
// once its fields are filled.
std::shared_ptr<DragonTalentPage> TalentPage(const Obj& root)
{
    auto page = std::make_shared<DragonTalentPage>();
    auto cells = Child(root, "talents", { -320, 100, 0 });
    for (size_t i = 0; i < TALENT_CELLS; ++i) {
        auto object = Child(cells, "talent" + std::to_string(i + 1), { 160.f * static_cast<float>(i), 0, 0 });
        // The cell is made before its button because the button needs it as target, and is
        // attached only when btnUse and lblUse are set.
        auto cell = std::make_shared<DragonTalentItem>();
        cell->item = DragonTemplates::TalentCell(object, false);
        auto use = Button(object, "btnUse", { 0, -130, 0 }, cell, "OnClickItem");
        cell->btnUse = use;
        cell->lblUse = Label(use->ObjectPtr(), "lblUse");
        object->Attach(cell);
        // The order of itemList is the order on screen, while the object names count from 1:
        // itemList[0] is "talent1".
        page->itemList.push_back(cell);
    }
    auto soul = Child(root, "soul", { -300, -95, 0 });
    auto icon = Picture(soul, "txSoulIcon", {}, 64);
    page->txSoulIcon = icon;
    // The tooltip needs three parts on the icon: this component, a collider so that presses are
    // noticed, and the trigger that calls ShowTooltip by name.
    auto tip = icon->ObjectPtr()->AddComponent<DragonItemToolTiip>();
    tip->itemIco = std::static_pointer_cast<engine::UIWidget>(icon);
    // As large as the picture, 64 by 64; a change of the icon's size has to be repeated here.
    icon->ObjectPtr()->AddComponent<engine::BoxCollider>()->SetSize({ 64, 64, 0 });
    engine::EventDelegate::Add(icon->ObjectPtr()->AddComponent<engine::UIEventTrigger>()->OnPress, { tip, "ShowTooltip" });
    page->soulToolTip = tip;
    page->lblSoulCount = Label(soul, "lblSoulCount", { 200, 30, 0 });
    page->soulSlider = ItemTemplateParts::Slider(soul, "soulSlider", { 60, -10, 0 }, 400);
    page->btnAddSoul = Button(soul, "btnAddSoul", { 500, -10, 0 }, page, "OnClickAddSoul");
    page->lblStatus = Label(root, "lblStatus", { 0, -158, 0 });
    // The group stands at the same place as lblStatus, and the two buttons inside it share one
    // spot, so the page has to choose which of them is visible.
    auto group = Child(root, "goButtonGroup", { 0, -158, 0 });
    page->goButtonGroup = group;
    auto evolve = Button(group, "btnEvolve", {}, page, "OnClickEvolve");
    page->btnEvolve = evolve;
    // Caption and time share the button, 12 above and 12 below its middle.
    page->lblEvolve = Label(evolve->ObjectPtr(), "lblEvolve", { 0, 12, 0 });
    page->lblEvolveTime = Label(evolve->ObjectPtr(), "lblEvolveTime", { 0, -12, 0 });
    auto step = Button(group, "btnStep", {}, page, "OnClickStep");
    page->btnStep = step;
    page->lblStep = Label(step->ObjectPtr(), "lblStep");
    // Right of the talents, under the tabs.
    Button(root, "btnHelp", { 450, 120, 0 }, page, "OnClickHelp");
    root->Attach(page);
    return page;
}

}

// Builds the frame of the window first and then the tabs and the three pages, each page with its
// own component. The view keeps the references through which it reaches them all.
void BuildPropContent(const Obj& root)
{
    auto view = std::make_shared<DragonPropView>();
    // Laid out around the window's centre, within its height: the dragon and its figures
    // across the top, the stage's job bar under them, the tabs and their pages below.
    auto holder = Child(root, "dragonPanel", { -250, 200, -200 });
    view->dragonPanel = holder->AddComponent<engine::UIPanel>();
    // At the same x and y as the dragon's panel, which itself lies at z -200.
    view->indictor = Child(root, "indictor", { -250, 200, 0 });
    view->lblLevel = Label(root, "lblLevel", { 150, 245, 0 });
    view->lblPower = Label(root, "lblPower", { 150, 215, 0 });
    view->lblLoveTitle = Label(root, "lblLoveTitle", { 150, 185, 0 });
    view->lblLoveValue = Label(root, "lblLoveValue", { 300, 185, 0 });
    auto waterObject = Child(root, "waterPanel", { 250, 170, 0 });
    view->waterPanel = waterObject->AddComponent<engine::UIPanel>();
    auto water = Child(waterObject, "water")->AddComponent<SimpleWater>();
    // The material is created from the shader's name, so this string must match the name the
    // shader declares.
    water->waterMaterial = engine::Material::Create("Custom/SimpleWater");
    view->water = water;
    auto bar = WorkerBarTemplate::Build(root, { -60, 160, 0 });
    // The job bar starts hidden; speedBar keeps it within the view's reach.
    bar->ObjectPtr()->SetActive(false);
    view->speedBar = bar;
    // The effects lie on what they decorate: this one on lblLevel at (150, 245), the two stage
    // effects on the dragon at (-250, 200).
    view->effectLevelUp = Hidden(root, "effectLevelUp", { 150, 245, 0 });
    view->effectStageUpgrade = Hidden(root, "effectStageUpgrade", { -250, 200, 0 });
    view->effectStageUpgrading = Hidden(root, "effectStageUpgrading", { -250, 200, 0 });

    // The tabs are laid out from the bar's left end, the window's left edge.
    auto tabs = TabPageTemplate::Panel(root, "tabPage", { 0, -100, 0 }, "bar", { -500, 220, 0 });
    view->tabPage = tabs;
    // The page objects all sit at root's own origin, so positions inside the pages are measured
    // from the window's centre.
    view->upgradePage = UpgradePage(Child(root, "upgradePage"));
    view->skillPage = DragonTemplates::SkillPage(Child(root, "skillPage"));
    view->talentPage = TalentPage(Child(root, "talentPage"));
    // The view goes on root before __RegisterMediator, so it is already there when that component
    // arrives. The other builders here keep the same order.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Lays out old values on the left and new ones on the right, at x -200 and 200, with an arrow
// between each pair, the unlocked talent below, and the effects, most of them hidden at first.
void BuildStageSuccess(const Obj& root)
{
    auto view = std::make_shared<DragonStageSuccess>();
    auto from = Label(root, "lblFromStatus", { -200, 150, 0 });
    from->ObjectPtr()->AddComponent<engine::TweenScale>()->From = { 1.3f, 1.3f, 1 };
    view->lblFromStatus = from;
    view->lblToStatus = Label(root, "lblToStatus", { 200, 150, 0 });
    view->lblFromLevel = Label(root, "lblFromLevel", { -200, 90, 0 });
    view->lblToLevel = Label(root, "lblToLevel", { 200, 90, 0 });
    view->lblUnlockTalent = Label(root, "lblUnlockTalent", { 0, 20, 0 });
    auto icon = Picture(root, "icoTalent", { 0, -60, 0 }, 96);
    // Matches the 96 by 96 picture, so a press anywhere on the icon reaches the trigger; here the
    // view itself supplies ShowTooltip.
    icon->ObjectPtr()->AddComponent<engine::BoxCollider>()->SetSize({ 96, 96, 0 });
    engine::EventDelegate::Add(icon->ObjectPtr()->AddComponent<engine::UIEventTrigger>()->OnPress, { view, "ShowTooltip" });
    view->icoTalent = icon;
    auto ok = Button(root, "btnOK", { 0, -180, 0 }, view, "OnClickOK");
    view->btnOK = ok;
    view->lblOK = Label(ok->ObjectPtr(), "lblOK");
    auto value = Label(root, "effectValue1", { 260, 90, 0 });
    auto rise = value->ObjectPtr()->AddComponent<engine::TweenPosition>();
    // The label rises 30 from beside the new level while its alpha runs to 0. The end of the rise
    // calls hideEffectValue1 on the view by name.
    rise->From = { 260, 90, 0 };
    rise->To = { 260, 120, 0 };
    rise->AddOnFinished(view, "hideEffectValue1");
    value->ObjectPtr()->AddComponent<engine::TweenAlpha>()->To = 0;
    value->ObjectPtr()->SetActive(false);
    view->effectValue1 = value;
    view->effectIcon = Hidden(root, "effectIcon", { 0, -60, 0 });
    auto title = Hidden(root, "effectTitle", { 0, 220, 0 });
    // The tween sits on a switched-off object, and the view keeps the tween, not the object.
    view->effectTitle = title->AddComponent<engine::TweenColor>();
    view->effectBack = Hidden(root, "effectBack");
    auto arrow = Child(root, "effectArrow", { 0, 150, 0 })->AddComponent<engine::TweenPosition>();
    // The tween sets the whole position, so the arrow's height is repeated in both ends. It moves
    // 10 to either side of the middle at 150, the height of the status labels.
    arrow->From = { -10, 150, 0 };
    arrow->To = { 10, 150, 0 };
    view->effectArrow = arrow;
    auto arrow1 = Child(root, "effectArrow1", { 0, 90, 0 })->AddComponent<engine::TweenPosition>();
    // The same swing at 90, the height of the level labels; moving that row means changing all
    // three places.
    arrow1->From = { -10, 90, 0 };
    arrow1->To = { 10, 90, 0 };
    view->effectArrow1 = arrow1;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Shows the level change on top and up to four effect rows under it, with the same rising label
// and arrow as the stage dialog.
void BuildStepSuccess(const Obj& root)
{
    auto view = std::make_shared<DragonStepSuccess>();
    view->lblLevelTitle = Label(root, "lblLevelTitle", { -300, 150, 0 });
    view->lblFromLevel = Label(root, "lblFromLevel", { -100, 150, 0 });
    view->lblToLevel = Label(root, "lblToLevel", { 100, 150, 0 });
    auto rows = Child(root, "effects", { 0, 80, 0 });
    for (size_t i = 0; i < STEP_EFFECT_ROWS; ++i) {
        // Row i lies 40 * i below the group at 80, so the four rows stand at 80, 40, 0 and -40.
        auto row = Child(rows, "effect" + std::to_string(i), { 0, -40.f * static_cast<float>(i), 0 });
        Label(row, "lblEffectName", { -150, 0, 0 });
        Label(row, "lblFrom", { 150, 0, 0 });
        // Only the row object is recorded; its two labels have to be reached through it, so their
        // names and order of creation matter.
        view->goEffect.push_back(row);
    }
    auto value = Label(root, "effectValue", { 160, 150, 0 });
    auto rise = value->ObjectPtr()->AddComponent<engine::TweenPosition>();
    // Starts at the label's own place, (160, 150), beside the new level, and ends 30 higher.
    rise->From = { 160, 150, 0 };
    rise->To = { 160, 180, 0 };
    rise->AddOnFinished(view, "hideEffectValue");
    value->ObjectPtr()->AddComponent<engine::TweenAlpha>()->To = 0;
    value->ObjectPtr()->SetActive(false);
    view->effectValue = value;
    auto title = Hidden(root, "effectTitle", { 0, 220, 0 });
    view->effectTitle = title->AddComponent<engine::TweenColor>();
    view->effectBack = Hidden(root, "effectBack");
    auto arrow = Child(root, "effectArrow", { 0, 150, 0 })->AddComponent<engine::TweenPosition>();
    arrow->From = { -10, 150, 0 };
    arrow->To = { 10, 150, 0 };
    view->effectArrow = arrow;
    auto confirm = Button(root, "btnConfirm", { 0, -180, 0 }, view, "OnClickConfirm");
    view->btnConfirm = confirm;
    view->lblConfirm = Label(confirm->ObjectPtr(), "lblConfirm");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

namespace {

// Used for both the header and the list's row, so the columns of the two line up.
std::shared_ptr<DragonStepHelpItem> StepRow(const Obj& object)
{
    auto row = std::make_shared<DragonStepHelpItem>();
    // Placed at half its width and half its height, so that the 800 by 48 background extends right
    // and down from the row's own origin.
    auto back = Sprite(object, "bg", { 400, -STEP_ROW_HEIGHT / 2, 0 }, 800, static_cast<int>(STEP_ROW_HEIGHT));
    back->SetSpriteName(std::string(DragonStepHelpItem::LIGHT));
    row->bg = back;
    // One label for each column, 160 apart from x 80: columns 0, 1 and 2 stand at 80, 240 and 400,
    // halfway down the row.
    for (size_t i = 0; i < DragonStepHelp::CELLS; ++i)
        row->lblData.push_back(Label(object, "lblData" + std::to_string(i), { 80.f + 160.f * static_cast<float>(i), -STEP_ROW_HEIGHT / 2, 0 }));
    object->Attach(row);
    return row;
}

}

void BuildStepHelp(const Obj& root)
{
    auto view = std::make_shared<DragonStepHelp>();
    // Below the window's title, down to its foot, with the close button under the list.
    view->header = StepRow(Child(root, "header", { -400, 240, 0 }));
    // The list starts at 190, just below the header, whose 48 high row ends at 192. Eight rows
    // take 8 * 48 = 384, down to -194, which keeps clear of the close button at -240.
    view->listView = MapListTemplate::Build(root, "listView", { -400, 190, 0 }, ZRListView::Movement::Vertical, 800, STEP_ROW_HEIGHT, 800,
        8 * STEP_ROW_HEIGHT);
    // The row template lives on the shelf, apart from the list, which gets its rows through
    // listItem.
    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(DragonStepHelpItem::TYPE_NAME));
    // The collider covers the row's full 800 by 48, so input is noticed between the labels too.
    rowObject->AddComponent<engine::BoxCollider>()->SetSize({ 800, STEP_ROW_HEIGHT, 0 });
    view->listItem = std::static_pointer_cast<ViewListItem>(StepRow(rowObject));
    Button(root, "btnClose", { 420, -240, 0 }, view, "OnClickClose");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

}
