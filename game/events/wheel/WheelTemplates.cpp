/*
 * Builds the wheel game dialog in code and offers it as a page under its content id.
 * BuildWheelGame creates the view first, then makes each part under the root and stores a weak
 * reference to it in the view, with Slice called once per wheel slice. Buttons and tweens reach
 * the view through method names given as strings. The finished view is attached to the root near
 * the end, followed by the mediator registration.
 */
#include "game/events/wheel/WheelTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIPanel.h"
#include "game/events/wheel/WheelGame.h"
#include "game/events/wheel/WheelPanel.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/TweenNumber.h"
#include "ui/widgets/UIHelpContent.h"
#include <cmath>
#include <string>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr float SLICE_RADIUS = 150;
constexpr float LAMP_WIDTH = 400;

// Adds a tween that is switched off, so it does not play when the dialog is built; whoever wants
// the motion has to enable it.
template <typename T>
std::shared_ptr<T> Idle(const Obj& object)
{
    auto tween = object->AddComponent<T>();
    tween->SetEnabled(false);
    return tween;
}

// Adds one entry to jackpots and one to rewardListItems, so the same index in both lists means the
// same slice as long as the calls come in rising order from 0.
void Slice(WheelGame& view, const Obj& wheel, int index)
{
    // The factor is an eighth of a turn in radians, measured from the top: index 0 lies at (0,
    // 150), index 1 near (106, 106), index 2 at (150, 0). It has to agree with SLICES and with the
    // 45 degrees of WheelPanel's eachTriangleAngle.
    const float angle = 0.785398163f * static_cast<float>(index);
    auto o = Child(wheel, std::to_string(index), { SLICE_RADIUS * std::sin(angle), SLICE_RADIUS * std::cos(angle), 0 });
    auto marker = Sprite(o, "jackpot", {}, 60, 60);
    marker->SetSpriteName("wheel_jackpot");
    auto fade = Idle<engine::TweenAlpha>(marker->ObjectPtr());
    fade->From = 0;
    fade->To = 1;
    view.jackpots.emplace_back(marker->ObjectPtr());
    auto itemObject = Child(o, "item");
    auto reward = std::make_shared<RewardListItem>();
    reward->ico_item = Picture(itemObject, "ico", {}, 60);
    reward->lblNumber = Label(itemObject, "number", { 0, -35, 0 });
    // The view's list is weak, so the object must hold the reward before the local pointer goes
    // out of scope.
    itemObject->Attach(reward);
    auto itemFade = Idle<engine::TweenAlpha>(itemObject);
    itemFade->From = 0;
    itemFade->To = 1;
    view.rewardListItems.emplace_back(reward);
}

void BuildWheelGame(const Obj& root)
{
    // The handler names passed below are plain strings. Renaming a method in WheelGame without
    // changing its string here breaks the link, and the compiler does not notice.
    auto view = std::make_shared<WheelGame>();
    view->helpContent = TemplateParts::HelpPanel(root);

    auto lamp = Child(root, "panelHorseRaceLamp", { 0, 260, 0 });
    auto strip = lamp->AddComponent<engine::UIPanel>();
    // Clipping cuts a long winners line at the edges of the 400 by 40 strip instead of letting it
    // run across the dialog.
    strip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    strip->SetBaseClipRegion({ 0, 0, LAMP_WIDTH, 40 });
    view->panelHorseRaceLamp = strip;
    view->lblHorseRaceLamp = Label(lamp, "lblHorseRaceLamp");

    view->lblJackpotName = Label(root, "lblJackpotName", { 0, 220, 0 });
    auto value = Label(root, "lblJackpotValue", { 0, 190, 0 });
    value->Object()->AddComponent<TweenNumber>();
    view->lblJackpotValue = value;
    auto changed = Label(root, "lblJackpotChanged", { 120, 190, 0 });
    // The change label rises 40 units while it fades out. The finish callback hangs on the fade
    // alone, so the fade's length decides when onJackpotChangedFinish is called.
    auto rise = Idle<engine::TweenPosition>(changed->ObjectPtr());
    rise->From = { 120, 190, 0 };
    rise->To = { 120, 230, 0 };
    auto fade = Idle<engine::TweenAlpha>(changed->ObjectPtr());
    fade->From = 1;
    fade->To = 0;
    fade->AddOnFinished(view, "onJackpotChangedFinish");
    changed->Object()->SetActive(false);
    view->lblJackpotChanged = changed;

    auto holder = Child(root, "wheelPanel", { -150, -20, 0 });
    // The panel sits on the holder and turns its child, so the slices move while the holder stays
    // still. Its spin messages travel upwards from here, which is how they reach the view on the
    // root.
    auto panel = holder->AddComponent<WheelPanel>();
    auto wheel = Child(holder, "wheel");
    panel->wheel = wheel;
    view->wheelPanel = panel;
    for (int i = 0; i < WheelTemplates::SLICES; ++i)
        Slice(*view, wheel, i);
    // The wheel is the single entry here, so a refresh animates all slices together through the
    // scale tween added next.
    view->refreshAnimations.emplace_back(wheel);
    Idle<engine::TweenScale>(wheel)->To = { 1.1f, 1.1f, 1 };

    auto balance = Child(root, "balance", { 220, 120, 0 });
    view->spAddBalanceBG = Sprite(balance, "spAddBalanceBG", {}, 120, 40);
    view->lblCurrBalance = Label(balance, "lblCurrBalance");
    view->spAddBalanceIcon = Sprite(balance, "spAddBalanceIcon", { -60, 0, 0 }, 30, 30);
    auto add = Sprite(balance, "spAddBalanceBtn", { 100, 0, 0 }, 40, 40);
    view->spAddBalanceBtn = add;
    Button(add->ObjectPtr(), "btn", {}, view, "onClickAddBalance");

    auto spin = Button(root, "spinBtn", { 220, -120, 0 }, view, "onClickSpin");
    view->lblSpinName = Label(spin->ObjectPtr(), "lblSpinName", { 0, 10, 0 });
    view->lblSpinBalance = Label(spin->ObjectPtr(), "lblSpinBalance", { 10, -15, 0 });
    view->spSpinBalanceIcon = Sprite(spin->ObjectPtr(), "spSpinBalanceIcon", { -30, -15, 0 }, 24, 24);
    // Shares its place and its handler with spinBtn, so the two must be shown one at a time. It
    // starts hidden, which leaves the paid button as the initial state.
    auto free = Button(root, "freeBtn", { 220, -120, 0 }, view, "onClickSpin");
    view->lblFree = Label(free->ObjectPtr(), "lblFree", { 0, 10, 0 });
    view->lblFreeSpin = Label(free->ObjectPtr(), "lblFreeSpin", { 0, -15, 0 });
    free->Object()->SetActive(false);

    auto second = Button(root, "secJackpotBtn", { 220, 40, 0 }, view, "onClickSlice");
    view->lbl2ndJackpotCount = Label(second->ObjectPtr(), "lbl2ndJackpotCount");
    view->go2ndJackpotSingle = Child(second->ObjectPtr(), "single");
    view->go2ndJackpotDouble = Child(second->ObjectPtr(), "double");

    auto refresh = Button(root, "btnRefresh", { 220, -200, 0 }, view, "onClickRefresh");
    view->btnRefresh = refresh;
    // The arrows turn, not the button: its tap area stays where it is drawn.
    auto arrows = Sprite(refresh->ObjectPtr(), "icon", { -50, 0, 0 }, 40, 40);
    auto turn = arrows->ObjectPtr()->AddComponent<engine::TweenRotation>();
    // One full turn ends at the angle it began with, so the loop restarts without a visible jump.
    turn->To = { 0, 0, -360 };
    turn->TweenStyle = engine::UITweener::Style::Loop;
    view->trRefreshButton = turn;
    view->lblNextRefreshTime = Label(root, "lblNextRefreshTime", { 220, -240, 0 });
    view->lblTip = Label(root, "lblTip", { 220, -270, 0 });
    view->lblNextTime = Label(root, "lblNextTime", { 0, -280, 0 });
    view->helpButton = Button(root, "helpButton", { 380, 260, 0 }, view, "onClickHelp");
    auto npc = Child(root, "npc", { -420, -200, 0 });
    // The figure already stands at the end position. Enabling the tween brings it in from 200
    // units further left.
    auto slide = Idle<engine::TweenPosition>(npc);
    slide->From = { -620, -200, 0 };
    slide->To = { -420, -200, 0 };
    view->npcTween = slide;

    // Attached after the parts above are linked, so code that runs on attaching finds those
    // references filled.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Both Register and AddTo read this table, so a page added here reaches the two of them.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::WHEEL_GAME_CONTENT, &BuildWheelGame },
};

}

void WheelTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void WheelTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
