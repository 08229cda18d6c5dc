/*
 * Builds the HUD's counters, avatar, builder buttons and scene switch as object trees in code.
 * Each public builder makes a named root under the parent, creates its component, fills the
 * component's fields with the children it makes, and attaches the component to the root last, once
 * those fields are set. Buttons and tweens get their callbacks as a component plus a method name
 * in text, so a renamed method must be renamed here too. The small helpers at the top and between
 * the builders hold what several children share: counting labels, flashes, slots and worker bars.
 */
#include "game/quest/HelperTemplates.h"
#include "game/hud/HudTemplates.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/HUDText.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIToggle.h"
#include "engine/input/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/tween/TweenAlpha.h"
#include "game/hud/BuildingWorkerBar.h"
#include "game/hud/LeftButtonList.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRGold.h"
#include "game/hud/ZRResource.h"
#include "game/hud/ZRSwitch.h"
#include "game/hud/effects/StarBombAnimation.h"
#include "engine/tween/TweenRotation.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "ui/frame/TemplateParts.h"
#include "ui/widgets/TweenNumber.h"
#include <array>
#include <string>

namespace HudTemplates {

namespace {

// Where each part stands on the 1280 x 720 screen, from its centre, with its buttons
// whole on it: the resource bar along the top, the gold at the top right, the
// avatar at the top left, the builder buttons below it, the scene switch at the bottom left.
constexpr engine::Vector3 RESOURCE_AT { -120, 340, 0 }, GOLD_AT { 540, 340, 0 }, AVATAR_AT { -550, 290, 0 }, LEFT_LAYOUT_AT { -550, 150, 0 },
                          SCENE_SWITCH_AT { -550, -310, 0 };


using TemplateParts::Obj;
// Both the width of a resource slot and the step between slots, so neighbours touch without
// overlapping. With the bar at x -120 the four centres fall at -120, 30, 180 and 330; the last
// slot ends at 405, short of the gold's background, which starts at 440.
constexpr float SLOT_WIDTH = 150;

// Puts the number tween on the label's own object and wires its two events to methods of the
// owner. The owner keeps the returned tween to start a count; change and finish must name methods
// the owner has.
std::shared_ptr<TweenNumber> Counter(const std::shared_ptr<engine::UILabel>& label, const std::shared_ptr<engine::Component>& owner, const char* change,
    const char* finish)
{
    auto tween = label->Object()->AddComponent<TweenNumber>();
    engine::EventDelegate::Add(tween->onChange, { owner, change });
    engine::EventDelegate::Add(tween->onFinish, { owner, finish });
    return tween;
}

// A pale yellow colour tween on a new child of its own. The end colour stays at the tween's
// default.
std::shared_ptr<engine::TweenColor> CollectFlash(const Obj& parent, const std::string& name)
{
    auto tween = TemplateParts::Child(parent, name)->AddComponent<engine::TweenColor>();
    tween->From = { 1, 1, 0.5f, 1 };
    // Switched off so that building the HUD doesn't play the flash; whoever wants it must enable
    // it.
    tween->SetEnabled(false);
    return tween;
}

// A slot of the bar: its background, icon, label, floating text and toggle.
struct Slot {
    Obj root;
    std::shared_ptr<engine::UILabel> label;
    std::shared_ptr<engine::HUDText> hud;
    std::shared_ptr<engine::UIToggle> toggle;
    Obj bg, ico;
};

// Builds one slot centred at x along the bar. The name serves twice: as the slot's object name
// and, behind "lbl", as its label's, so "Food" gives "lblFood". onTap is the method of owner that
// a tap calls.
Slot MakeSlot(const Obj& bar, const std::string& name, float x, const std::shared_ptr<ZRResource>& owner, const char* onTap)
{
    Slot s;
    s.root = TemplateParts::Child(bar, name, { x, 0, 0 });
    s.bg = TemplateParts::Sprite(s.root, "bg", {}, static_cast<int>(SLOT_WIDTH), 40)->ObjectPtr();
    // Stands 20 units in from the slot's left edge, at -75 + 20 = -55.
    s.ico = TemplateParts::Sprite(s.root, "ico", { -SLOT_WIDTH / 2 + 20, 0, 0 })->ObjectPtr();
    s.label = TemplateParts::Label(s.root, "lbl" + name);
    s.hud = TemplateParts::Child(s.root, "hud")->AddComponent<engine::HUDText>();
    // The slot takes the taps on it, no more: the bar lies along the screen's top edge.
    auto button = TemplateParts::Button(s.root, "btn", {}, owner, onTap);
    button->Object()->GetComponent<engine::UISprite>()->SetDimensions(static_cast<int>(SLOT_WIDTH), 40);
    // The collider is what takes the taps, so it must be resized along with the sprite or the
    // picture and the tappable area would differ.
    button->Object()->GetComponent<engine::BoxCollider>()->SetSize({ SLOT_WIDTH, 40, 0 });
    // The toggle sits on the button's object, and so shares its collider; the "selected" sprite it
    // drives belongs to the slot's root.
    s.toggle = button->Object()->AddComponent<engine::UIToggle>();
    s.toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(TemplateParts::Sprite(s.root, "selected", {}, static_cast<int>(SLOT_WIDTH), 40));
    s.toggle->Set(false, false);
    return s;
}

}

// Lays out four slots from left to right, each tied to its own handler, with the power counter in
// a row beneath them. The view is shared with the slots before it is attached to the bar.
std::shared_ptr<ZRResource> BuildResourceBar(const Obj& parent)
{
    auto bar = TemplateParts::Child(parent, "resource", RESOURCE_AT);
    auto view = std::make_shared<ZRResource>();
    const auto food = MakeSlot(bar, "Food", 0, view, "OnFood");
    const auto wood = MakeSlot(bar, "Wood", SLOT_WIDTH, view, "OnWood");
    const auto stone = MakeSlot(bar, "Stone", 2 * SLOT_WIDTH, view, "OnStone");
    const auto ore = MakeSlot(bar, "Ore", 3 * SLOT_WIDTH, view, "OnOre");
    view->lblFood = food.label, view->hudFood = food.hud, view->toggleFood = food.toggle;
    view->lblWood = wood.label, view->hudWood = wood.hud, view->toggleWood = wood.toggle;
    view->lblStone = stone.label, view->hudStone = stone.hud, view->toggleStone = stone.toggle;
    view->lblOre = ore.label, view->hudOre = ore.hud, view->toggleOre = ore.toggle;
    // The "store" fields take the Stone slot's parts. Stone and ore also hand over their
    // background and icon and get a lock sprite, which food and wood do not.
    view->storebg = stone.bg, view->storeico = stone.ico;
    view->storeLockIco = TemplateParts::Sprite(stone.root, "lock")->ObjectPtr();
    view->orebg = ore.bg, view->oreico = ore.ico;
    view->oreLockIco = TemplateParts::Sprite(ore.root, "lock")->ObjectPtr();
    // Hangs 50 below the slots, at y 290 on the screen.
    auto power = TemplateParts::Child(bar, "power", { 0, -50, 0 });
    view->powerbg = TemplateParts::Sprite(power, "powerbg", {}, 200, 40);
    view->imgSword = TemplateParts::Sprite(power, "imgSword", { -80, 0, 0 });
    auto label = TemplateParts::Label(power, "lblPower");
    view->lblPower = label;
    view->powerTweenNumber = Counter(label, view, "OnPowerChange", "OnPowerChangeFinish");
    // The effects field is a list; it is given a single flash here.
    view->collectPowerEffects = { CollectFlash(power, "collectPower") };
    bar->Attach(view);
    return view;
}

// The gold counter, with a plus button that calls OnGold. Only the button takes taps, not the rest
// of the background.
std::shared_ptr<ZRGold> BuildGold(const Obj& parent)
{
    auto root = TemplateParts::Child(parent, "gold", GOLD_AT);
    auto view = std::make_shared<ZRGold>();
    view->bg = TemplateParts::Sprite(root, "bg", {}, 200, 40);
    view->goldico = TemplateParts::Sprite(root, "goldico", { -60, 0, 0 });
    auto plus = TemplateParts::Button(root, "plus", { 80, 0, 0 }, view, "OnGold")->Object()->GetComponent<engine::UISprite>();
    // A 40-wide button centred at 80 covers 60 to 100, flush with the right end of the 200-wide
    // background. With the root at 540 that end is 640, the screen's edge, so a wider button would
    // be cut off.
    plus->SetDimensions(40, 40);
    plus->Object()->GetComponent<engine::BoxCollider>()->SetSize({ 40, 40, 0 });
    view->plus = plus;
    auto label = TemplateParts::Label(root, "lblGold");
    view->lblGold = label;
    view->goldTweenNumber = Counter(label, view, "OnGoldChange", "OnGoldChangeFinish");
    root->Attach(view);
    return view;
}

namespace {

// The avatar's star burst: one ring that plays once; the burst shows for 1.75 times it.
constexpr float BURST_CLIP_LENGTH = 1;

// Adds the "circle" child that plays the ring. The clip, the state and the child all carry the
// same name, and the state refers to its clip by that name.
std::shared_ptr<engine::Animator> BurstAnimator(const Obj& bomb)
{
    // Built on the first call and shared by all animators made here afterwards, so a change to
    // this controller would reach each of them.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("bomb_animation");
        c->AddClip({ "circle", BURST_CLIP_LENGTH, false });
        c->AddState({ "circle", "circle", {} });
        return c;
    }();
    auto animator = TemplateParts::Child(bomb, "circle")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

}

// Builds the portrait with its level, bars, VIP corner, buff button and effects. Later children
// are placed relative to the avatar's centre, and those of the VIP corner relative to the "vip"
// object.
std::shared_ptr<ZRAvatar> BuildAvatar(const Obj& parent)
{
    auto root = TemplateParts::Child(parent, "avatar", AVATAR_AT);
    auto view = std::make_shared<ZRAvatar>();
    view->avatarIco = TemplateParts::Picture(root, "avatarIco", {}, 100);
    // The marker goes on the button's object, not on the root, so the tutorial's target is the
    // part that takes the tap.
    TutorialHighlightTargetMarker::Place(*TemplateParts::Button(root, "btnAvatar", {}, view, "OnClickAvatar")->Object(), "AvatarButton");
    view->lblLevel = TemplateParts::Label(root, "lblLevel", { -40, -40, 0 });
    view->sliderExp = TemplateParts::Child(root, "sliderExp", { 0, -60, 0 })->AddComponent<engine::UIProgressBar>();
    view->sliderStamina = TemplateParts::Child(root, "sliderStamina", { 0, -70, 0 })->AddComponent<engine::UIProgressBar>();
    auto vip = TemplateParts::Child(root, "vip", { 80, -40, 0 });
    TutorialHighlightTargetMarker::Place(*TemplateParts::Button(vip, "btnVIP", {}, view, "OnClickVIP")->Object(), "VipButton");
    // Both VIP labels get the same gold tint and a pulse that grows them by a tenth and back. The
    // last line of the loop picks the field by name; it compares through string_view because
    // comparing two char pointers would compare addresses, not text.
    for (const char* name : { "lblVIP", "lblVIPNumber" }) {
        auto label = TemplateParts::Label(vip, name);
        label->SetColor({ 1, 0.85f, 0.2f, 1 });
        auto pulse = label->Object()->AddComponent<engine::TweenScale>();
        pulse->From = { 1, 1, 1 };
        pulse->To = { 1.1f, 1.1f, 1 };
        pulse->TweenStyle = engine::UITweener::Style::PingPong;
        // Only the style is set, so the colour tween runs between its default colours.
        label->Object()->AddComponent<engine::TweenColor>()->TweenStyle = engine::UITweener::Style::PingPong;
        (std::string_view(name) == "lblVIP" ? view->lblVIP : view->lblVIPNumber) = label;
    }
    view->objVIPFlag = TemplateParts::Sprite(vip, "objVIPFlag")->ObjectPtr();
    auto bomb = TemplateParts::Child(root, "bomb_animation");
    // Hidden until the burst is wanted; its component and animator are added while it is inactive.
    bomb->SetActive(false);
    bomb->AddComponent<StarBombAnimation>()->animatorCircle = BurstAnimator(bomb);
    view->bomb_animation = bomb;
    view->skillStatus = TemplateParts::Sprite(root, "skillStatus", { 40, 40, 0 }, 24, 24);
    view->collectXPEffects = { CollectFlash(root, "collectXP") };
    TemplateParts::Button(root, "btnBuffs", { 120, 0, 0 }, view, "OnClickBuffs");
    // The two buff icons lie on the same spot over the button, and neither is hidden here, so
    // choosing between them is left to the view.
    view->buffOn = TemplateParts::Sprite(root, "buffOn", { 120, 0, 0 })->ObjectPtr();
    view->buffOff = TemplateParts::Sprite(root, "buffOff", { 120, 0, 0 })->ObjectPtr();
    // A ring that fills round the full circle. It starts at 0, empty, until the view sets an
    // amount.
    auto ring = TemplateParts::Sprite(root, "player_exp", {}, 110, 110);
    ring->SetType(engine::UISprite::Type::Filled);
    ring->SetFillDirection(engine::UISprite::FillDirection::Radial360);
    ring->SetFillAmount(0);
    view->player_exp = ring;
    view->ashItem = TemplateParts::Picture(root, "ashItem", { 160, 0, 0 }, 48);
    root->Attach(view);
    return view;
}

namespace {

// One builder's button with its time label and effects, y units from the layout's centre. The free
// and the paid worker use the same layout and differ only in name and height.
std::shared_ptr<BuildingWorkerBar> BuildWorkerBar(const Obj& parent, const std::string& name, float y)
{
    auto root = TemplateParts::Child(parent, name, { 0, y, 0 });
    auto bar = std::make_shared<BuildingWorkerBar>();
    TemplateParts::Button(root, "btn", {}, bar, "OnJob");
    bar->lblTime = TemplateParts::Label(root, "lblTime", { 0, -30, 0 });
    // The life time part is off in two ways: its object is inactive and its tween is disabled.
    // Showing it takes both, after which it fades in from 0 to 1 over 0.3 seconds and calls
    // OnTweenComplete on the bar.
    auto life = TemplateParts::Child(root, "lblLifeTimeObj", { 120, 0, 0 });
    life->SetActive(false);
    auto fade = life->AddComponent<engine::TweenAlpha>();
    fade->From = 0;
    fade->To = 1;
    fade->Duration = 0.3f;
    fade->SetEnabled(false);
    fade->AddOnFinished(bar, "OnTweenComplete");
    // The field holds the tween, not the object; the object is reached through it.
    bar->lblLifeTimeObj = fade;
    bar->lblLifeTimeBg = TemplateParts::Sprite(life, "bg");
    bar->lblLifeTime = TemplateParts::Label(life, "lblLifeTime");
    bar->animator = TemplateParts::Child(root, "animator")->AddComponent<engine::Animator>();
    // The tag and the invite effect below start hidden, while the sleeping animation's object is
    // left active.
    auto tag = TemplateParts::Label(root, "free", { 0, 30, 0 });
    tag->Object()->SetActive(false);
    bar->free = tag;
    bar->sleepingAnimation = TemplateParts::Child(root, "sleepingAnimation");
    auto invite = TemplateParts::Child(root, "activie_effect");
    invite->SetActive(false);
    bar->activie_effect = invite;
    root->Attach(bar);
    return bar;
}

}

// Stacks the free worker above the paid one: the layout stands at y 150, so they fall at 150 and
// 40. The two chain animators are separate children of the layout, not parts of the bars, and get
// no controller here.
std::shared_ptr<LeftButtonList> BuildLeftButtonList(const Obj& parent)
{
    auto root = TemplateParts::Child(parent, "leftLayout", LEFT_LAYOUT_AT);
    auto list = std::make_shared<LeftButtonList>();
    list->freeBuildingWorker = BuildWorkerBar(root, "freeBuildingWorker", 0);
    list->payBuildingWorker = BuildWorkerBar(root, "payBuildingWorker", -110);
    list->animatorFreeWorker = TemplateParts::Child(root, "chainFree")->AddComponent<engine::Animator>();
    list->animatorPayWorker = TemplateParts::Child(root, "chainPay")->AddComponent<engine::Animator>();
    root->Attach(list);
    return list;
}

// Stacks three things upwards from the bottom left: the two scene buttons on one spot at y -310,
// the world list button at -240 and the helper at -170.
std::shared_ptr<ZRSwitch> BuildSceneSwitch(const Obj& parent)
{
    auto root = TemplateParts::Child(parent, "sceneSwitch", SCENE_SWITCH_AT);
    auto view = std::make_shared<ZRSwitch>();
    // Each button is named for the scene that shows it and leads to the other one.
    view->btnCity = TemplateParts::Button(root, "btnCity", {}, view, "SwitchMap");
    view->btnMap = TemplateParts::Button(root, "btnMap", {}, view, "SwitchCity");
    // The markers are named for where a tap leads, the buttons for the scene they show in, so
    // btnCity carries the marker for the world.
    TutorialHighlightTargetMarker::Place(*view->btnCity.Get()->Object(), "SwitchToWorldButton");
    TutorialHighlightTargetMarker::Place(*view->btnMap.Get()->Object(), "SwitchToCityButton");
    view->btnWorldList = TemplateParts::Button(root, "btnWorldList", { 0, 70, 0 }, view, "SwitchWorldList");
    // A child of the button, so it shows and hides with it.
    view->lblWorldList = TemplateParts::Label(view->btnWorldList.Get()->ObjectPtr(), "lblWorldList");
    auto tip = TemplateParts::Sprite(root, "activityTip", { 60, 30, 0 }, 24, 24);
    tip->Object()->SetActive(false);
    view->activityTip = tip;
    auto helper = TemplateParts::Button(root, "btnHelper", { 0, 140, 0 }, view, "OnHelper");
    view->btnHelper = helper;
    auto effect = TemplateParts::Child(helper->ObjectPtr(), "helpRotation");
    effect->SetActive(false);
    // Turns about z towards 360 degrees and starts over, for as long as its object is active. The
    // object starts hidden, as do the activity tip and the idle worker label.
    auto spin = effect->AddComponent<engine::TweenRotation>();
    spin->To = { 0, 0, 360 };
    spin->TweenStyle = engine::UITweener::Style::Loop;
    view->helpRotation = spin;
    auto idle = TemplateParts::Label(helper->ObjectPtr(), "lblIdleWorker", { 40, 20, 0 });
    idle->Object()->SetActive(false);
    view->lblIdleWorker = idle;
    HelperTemplates::BuildHelperTip(helper->ObjectPtr());
    root->Attach(view);
    return view;
}

}
