/*
 * Builds the HUD's regions in code. BuildRegions calls one builder per region; each makes a named
 * child of the parent, creates the region's component, hangs widgets below it and stores them in
 * the component's fields. Buttons take their target component and a handler name as text, so the
 * component has to exist before its buttons, and it is attached to its object once the fields are
 * filled. The tweens added here start disabled, and several parts start inactive, to be switched
 * on later.
 */
#include "game/hud/HudRegionTemplates.h"
#include "engine/Resources.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/EventDelegate.h"
#include "engine/tween/UIPlayTween.h"
#include "game/hud/Bottom.h"
#include "game/hud/BottomLeft.h"
#include "game/hud/BottomRight.h"
#include "game/hud/Chrome.h"
#include "game/hud/HideWorkerBar.h"
#include "game/hud/Left.h"
#include "game/hud/Right.h"
#include "game/hud/RightButtonList.h"
#include "game/hud/Top.h"
#include "game/hud/TopLeft.h"
#include "game/hud/TopRight.h"
#include "game/hud/WatchTowerGlow.h"
#include "game/hud/WorkerBar.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/social/chat/ChatTemplates.h"
#include "ui/frame/TemplateParts.h"
#include <string>
#include <tuple>
#include <utility>

namespace HudRegionTemplates {

namespace {

using TemplateParts::Obj;
// Where the march panel rests slid out and shown.
constexpr engine::Vector3 PANEL_OUT { -400, 200, 0 }, PANEL_IN { 0, 200, 0 };

// Fills an empty root with one row of the march panel. It is run through the template registry, so
// it returns nothing and the row's component is found on the root.
void BuildWorkerBar(const Obj& root)
{
    auto bar = std::make_shared<WorkerBar>();
    // The background is itself a button of 300 by 50, so a tap on the row goes to OnClick, while
    // the smaller btn at its right has its own handler, OnButtonClick.
    TemplateParts::Button(root, "bg", {}, bar, "OnClick")->Object()->GetComponent<engine::UISprite>()->SetDimensions(300, 50);
    bar->icoType = TemplateParts::Sprite(root, "icoType", { -130, 0, 0 });
    auto slider = TemplateParts::Child(root, "slider", { 0, -15, 0 })->AddComponent<engine::UISlider>();
    bar->slider = slider;
    // The background is a child of the slider's object and so moves and hides with it.
    bar->sliderbg = TemplateParts::Sprite(slider->ObjectPtr(), "sliderbg", {}, 200, 12);
    bar->lblProgress = TemplateParts::Label(root, "lblProgress", { 0, 8, 0 });
    auto button = TemplateParts::Button(root, "btn", { 120, 0, 0 }, bar, "OnButtonClick");
    bar->btn = button;
    bar->lblBtn = TemplateParts::Label(button->ObjectPtr(), "lblBtn");
    root->Attach(bar);
}

}

// Makes the row available under Left::WORKER_BAR_PATH. The path must be the one the rows are
// loaded by, so it is taken from Left and not repeated here.
void RegisterWorkerBar() { engine::Resources::RegisterTemplate(std::string(Left::WORKER_BAR_PATH), BuildWorkerBar); }

std::shared_ptr<Left> BuildLeft(const Obj& parent)
{
    // The row template is registered before the panel is built, so it is there by the time the
    // panel needs a row.
    RegisterWorkerBar();
    auto root = TemplateParts::Child(parent, "left");
    auto left = std::make_shared<Left>();
    auto body = TemplateParts::Child(root, "workerBarTabel", PANEL_OUT);
    auto slide = body->AddComponent<engine::TweenPosition>();
    // From equals the body's starting position, so the panel does not jump when the slide starts:
    // it travels from x -400 to x 0 in 0.3 seconds, with y staying at 200.
    slide->From = PANEL_OUT;
    slide->To = PANEL_IN;
    slide->Duration = 0.3f;
    slide->SetEnabled(false);
    left->workerBarTabel = slide;
    // The header hangs on root, 40 above the body, and not on the body, so the slide tween does
    // not carry it along. The same holds for the fold button below.
    auto header = TemplateParts::Child(root, "header", { PANEL_OUT.x, PANEL_OUT.y + 40, 0 });
    left->workerBarTabelBg = TemplateParts::Sprite(body, "workerBarTabelBg", {}, 320, Left::BG_EMPTY);
    left->workerBarTabelTitle = TemplateParts::Label(header, "workerBarTabelTitle");
    // The handler is looked up by this text, so the spelling has to stay the same as the name Left
    // registers.
    auto number = TemplateParts::Button(header, "btnNumber", { 120, 0, 0 }, left, "onClickWokerBarNumber");
    left->workerBarTabelNumber = TemplateParts::Label(number->ObjectPtr(), "workerBarTabelNumber");

    auto fold = TemplateParts::Child(root, "hideWorkerButton", { PANEL_OUT.x, PANEL_OUT.y, 0 });
    auto hide = std::make_shared<HideWorkerBar>();
    // This is the button's own sprite, and HideWorkerBar::height() returns its height, so resizing
    // it changes the height reported for the fold button.
    hide->sprite = TemplateParts::Button(fold, "btn", {}, hide, "OnClick")->Object()->GetComponent<engine::UISprite>();
    hide->up = TemplateParts::Sprite(fold, "up", { -60, 0, 0 }, 20, 20);
    hide->down = TemplateParts::Sprite(fold, "down", { 60, 0, 0 }, 20, 20);
    hide->lblTitle = TemplateParts::Label(fold, "lblTitle");
    // The reference back to the panel is weak, so the fold button does not keep the panel alive.
    hide->left = left;
    fold->Attach(hide);
    // This switches the scene object directly and not through HideWorkerBar::SetActive, so no
    // UpdateUI runs while the panel is still being built.
    fold->SetActive(false);
    left->hideWorkerButton = hide;
    root->Attach(left);
    return left;
}

std::shared_ptr<Bottom> BuildBottom(const Obj& parent)
{
    auto root = TemplateParts::Child(parent, "bottom", { 0, -300, 0 });
    auto view = std::make_shared<Bottom>();
    auto group = TemplateParts::Child(root, "arrowGroup", { 0, 60, 0 });
    group->SetActive(false);
    view->arrowGroup = group;
    // The arrow has a parent of its own inside the group, so turning it does not turn the distance
    // label, which hangs on the group.
    auto turn = TemplateParts::Child(group, "arrowParent");
    view->arrow = TemplateParts::Sprite(turn, "arrow")->ObjectPtr();
    view->lblDistance = TemplateParts::Label(group, "lblDistance", { 0, -30, 0 });
    // Above the bottom right's item button, which stands level with the coordinate.
    auto mark = TemplateParts::Child(root, "bookmark", { 200, 70, 0 });
    mark->SetActive(false);
    // The search button is switched off in its own right, so activating the bookmark is not enough
    // to show it.
    TemplateParts::Button(mark, "btnSearch", {}, view, "OnSearch")->Object()->SetActive(false);
    view->bookmark = mark;
    view->lblCoord = TemplateParts::Label(root, "lblCoord");
    TemplateParts::Button(root, "btnArrow", { 0, 60, 0 }, view, "OnArrow");
    auto spinner = TemplateParts::Sprite(root, "loading", { 260, 0, 0 });
    // The spinner starts hidden; view->loading keeps the object and not the sprite, so it can be
    // switched as a whole.
    spinner->Object()->SetActive(false);
    view->loading = spinner->ObjectPtr();
    // These two are empty containers that hold a place for content added later.
    view->mapSearch = TemplateParts::Child(root, "mapSearch", { 200, 0, 0 });
    view->quest = TemplateParts::Child(root, "quest", { 0, 40, 0 });
    // Its rows end on the screen's bottom edge.
    view->bottemChatView = ChatTemplates::BuildBottomChat(TemplateParts::Child(root, "bottemChatView", { 0, -35, 0 }));
    root->Attach(view);
    return view;
}

std::shared_ptr<BottomRight> BuildBottomRight(const Obj& parent)
{
    auto root = TemplateParts::Child(parent, "bottomRight", { 400, -300, 0 });
    auto view = std::make_shared<BottomRight>();
    // Labels and badges are hung on the button's object, so they move and hide together with the
    // button. The alliance and item buttons below follow the same pattern.
    auto mail = TemplateParts::Button(root, "btnMail", {}, view, "OnMail")->ObjectPtr();
    view->lblMail = TemplateParts::Label(mail, "lblMail", { 0, -30, 0 });
    auto mailTip = TemplateParts::Sprite(mail, "mailTipIco", { 30, 30, 0 }, 30, 30);
    // The count label is stored in no field, so code that fills it has to look it up below
    // mailTipIco; keep its name.
    TemplateParts::Label(mailTip->ObjectPtr(), "lblCount");
    view->mailTipIco = mailTip;
    auto alliance = TemplateParts::Button(root, "btnAlliance", { -100, 0, 0 }, view, "OnAlliance")->ObjectPtr();
    view->lblAlliance = TemplateParts::Label(alliance, "lblAlliance", { 0, -30, 0 });
    view->allianceTipIco = TemplateParts::Sprite(alliance, "allianceTipIco", { 30, 30, 0 }, 30, 30);
    // Once enabled, the tint runs from white towards red by lowering green and blue to 0.3.
    auto ico = TemplateParts::Sprite(alliance, "ico")->Object()->AddComponent<engine::TweenColor>();
    ico->From = { 1, 1, 1, 1 };
    ico->To = { 1, 0.3f, 0.3f, 1 };
    ico->SetEnabled(false);
    auto glow = TemplateParts::Child(alliance, "allianceWarEffect");
    glow->SetActive(false);
    view->allianceWarEffect = glow;
    auto items = TemplateParts::Button(root, "btnItems", { -200, 0, 0 }, view, "OnStoreItems")->ObjectPtr();
    view->lblItem = TemplateParts::Label(items, "lblItem", { 0, -30, 0 });
    view->itemTipIco = TemplateParts::Sprite(items, "itemTipIco", { 30, 30, 0 }, 30, 30);
    auto help = TemplateParts::Button(root, "btnAllianceHelp", { 0, 90, 0 }, view, "OnAllianceHelpClick")->ObjectPtr();
    // The help button starts hidden, and its number and number background, being its children, are
    // hidden with it.
    help->SetActive(false);
    view->btnAllianceHelp = help;
    view->lblAllianceHelpNumberBG = TemplateParts::Sprite(help, "lblAllianceHelpNumberBG", { 30, 30, 0 }, 30, 30);
    view->lblAllianceHelpNumber = TemplateParts::Label(help, "lblAllianceHelpNumber", { 30, 30, 0 });
    auto smallGame = TemplateParts::Button(root, "btnSmallGame", { -100, 90, 0 }, view, "OnSmallGame")->ObjectPtr();
    smallGame->SetActive(false);
    view->btnSmallGame = smallGame;
    root->Attach(view);
    return view;
}

std::shared_ptr<Top> BuildTop(const Obj& parent)
{
    // Child positions are relative to this root at (0, 300): goRate's (-550, -370) comes out at
    // (-550, -70) in the parent.
    auto root = TemplateParts::Child(parent, "top", { 0, 300, 0 });
    auto view = std::make_shared<Top>();
    view->fbZoom = TemplateParts::Child(root, "fbZoom");
    // Both zoom buttons share one handler.
    view->fbZoomin = TemplateParts::Button(root, "fbZoomin", { -60, -60, 0 }, view, "OnClickZoom")->ObjectPtr();
    view->fbZoomout = TemplateParts::Button(root, "fbZoomout", { 60, -60, 0 }, view, "OnClickZoom")->ObjectPtr();
    // In the left column below the builder buttons: the top's middle takes the march
    // panel and its right the right list.
    view->goRate = TemplateParts::Button(root, "goRate", { -550, -370, 0 }, view, "OnClickShowRateView")->ObjectPtr();
    // The mask spans 1280 by 80 and starts hidden, so it covers nothing until it is switched on.
    auto mask = TemplateParts::Sprite(root, "topMask", {}, 1280, 80)->ObjectPtr();
    mask->SetActive(false);
    view->topMask = mask;
    view->lblWorldListTitle = TemplateParts::Label(root, "lblWorldListTitle");
    root->Attach(view);
    return view;
}

std::shared_ptr<BottomLeft> BuildBottomLeft(const Obj& parent)
{
    auto root = TemplateParts::Child(parent, "bottomLeft", { -400, -300, 0 });
    auto view = std::make_shared<BottomLeft>();
    auto task = TemplateParts::Button(root, "btnTask", {}, view, "OnQuest");
    view->btnTask = task;
    // Marks the button under a name by which the tutorial can find it; the title below gets a
    // second name.
    TutorialHighlightTargetMarker::Place(*task->Object(), "QuestHUDPortrait");
    view->lblQuest = TemplateParts::Label(task->ObjectPtr(), "lblQuest", { 0, -30, 0 });
    auto point = TemplateParts::Sprite(task->ObjectPtr(), "point", { 30, 30, 0 }, 30, 30)->ObjectPtr();
    // This text and the claimpoint sprite below are kept in no field, so their names and their
    // place under btnTask are what other code can find them by.
    TemplateParts::Label(point, "text");
    TemplateParts::Sprite(task->ObjectPtr(), "claimpoint", { -30, 30, 0 }, 30, 30);
    auto strip = TemplateParts::Child(root, "transQuest", { 200, 0, 0 });
    view->transQuest = strip;
    auto title = TemplateParts::Button(strip, "title", {}, view, "OnQuestLabel")->ObjectPtr();
    TemplateParts::Label(title, "lblQuest");
    TutorialHighlightTargetMarker::Place(*title, "QuestHUDLabel");
    // At 90 degrees about x the title stands edge-on and cannot be seen from the front. The tween
    // ends there after 0.2 seconds and calls OnQuestTweenFinished, a moment when the text can
    // change unnoticed.
    auto flip = title->AddComponent<engine::TweenRotation>();
    flip->To = { 90, 0, 0 };
    flip->Duration = 0.2f;
    flip->SetEnabled(false);
    flip->AddOnFinished(view, "OnQuestTweenFinished");
    auto icon = TemplateParts::Sprite(strip, "icon", { -120, 0, 0 });
    // The claim mark is a child of the icon and starts off, so showing the icon does not show the
    // mark.
    TemplateParts::Sprite(icon->ObjectPtr(), "textClaimpoint", { 20, 20, 0 }, 20, 20)->Object()->SetActive(false);
    auto effect = TemplateParts::Sprite(strip, "effect", {}, 300, 60)->ObjectPtr();
    auto glow = effect->AddComponent<engine::TweenAlpha>();
    // The glow fades in from fully transparent to opaque; the UIPlayTween sits on the same object
    // as this tween.
    glow->From = 0;
    glow->To = 1;
    glow->SetEnabled(false);
    effect->AddComponent<engine::UIPlayTween>();
    view->lblTaskTips = TemplateParts::Label(strip, "lblTaskTips", { 0, -20, 0 });
    view->lblClaimQuest = TemplateParts::Label(strip, "lblClaimQuest", { 0, -20, 0 });
    view->btnSettings = TemplateParts::Button(root, "btnSettings", { 0, 90, 0 }, view, "OnSettings")->ObjectPtr();
    // The GPS button has the same position as btnSettings, so it starts hidden to keep the two
    // from overlapping.
    auto gps = TemplateParts::Button(root, "btnGpsList", { 0, 90, 0 }, view, "OnGPS")->ObjectPtr();
    gps->SetActive(false);
    view->btnGpsList = gps;
    view->lblGpsList = TemplateParts::Label(gps, "lblGpsList");
    root->Attach(view);
    return view;
}

std::shared_ptr<RightButtonList> BuildRightButtonList(const Obj& parent)
{
    // Its first row below the resource bar.
    auto root = TemplateParts::Child(parent, "rightLayout", { 600, -20, 0 });
    auto list = std::make_shared<RightButtonList>();
    // A button is its label's object; pictures and glows are its children.
    const auto button = [&](const char* name, const char* tap) {
        auto label = TemplateParts::Label(root, name);
        // The button is a child of the label, so placing the label places the button, and pictures
        // added to the label later move with it.
        TemplateParts::Button(label->ObjectPtr(), "btn", {}, list, tap);
        return label;
    };
    // The label has just been created under root, so the unchecked Get() calls on it in the next
    // lines find it alive.
    list->iapTimeLabel = button("iapTimeLabel", "OnIap");
    list->iapTexture = TemplateParts::Picture(list->iapTimeLabel.Get()->ObjectPtr(), "iapTexture", {}, 100);
    list->sprIAPEffect = TemplateParts::Sprite(list->iapTimeLabel.Get()->ObjectPtr(), "sprIAPEffect", {}, 120, 120);
    list->eIapTimeLabel = button("eIapTimeLabel", "OnEIap");
    list->eIapTexture = TemplateParts::Picture(list->eIapTimeLabel.Get()->ObjectPtr(), "eIapTexture", {}, 100);
    list->sprEIAPEffect = TemplateParts::Sprite(list->eIapTimeLabel.Get()->ObjectPtr(), "sprEIAPEffect", {}, 120, 120);
    list->iapRandomLabel = button("iapRandomLabel", "OnIapRandom");
    list->iapRandomTexture = TemplateParts::Picture(list->iapRandomLabel.Get()->ObjectPtr(), "iapRandomTexture", {}, 100);
    list->sprIAPRandomEffect = TemplateParts::Sprite(list->iapRandomLabel.Get()->ObjectPtr(), "sprIAPRandomEffect", {}, 120, 120);
    list->lblDailyIapTime = button("lblDailyIapTime", "OnClickDailyIap");
    // The layout leaves these two where the template puts them: the second column's third
    // and fourth rows, below the second offer and the top-up, which are its only others.
    list->iapRandomLabel.Get()->Object()->SetLocalPosition({ RightButtonList::rightX - RightButtonList::layoutSize.x, RightButtonList::topY - 2 * RightButtonList::layoutSize.y, 0 });
    // Rows count down from topY, so three row heights below it is the fourth row; one column width
    // left of rightX is the second column.
    list->lblDailyIapTime.Get()->Object()->SetLocalPosition({ RightButtonList::rightX - RightButtonList::layoutSize.x, RightButtonList::topY - 3 * RightButtonList::layoutSize.y, 0 });
    list->lblEvent = button("lblEvent", "OnOpenEvent");
    list->btnEvent = TemplateParts::Picture(list->lblEvent.Get()->ObjectPtr(), "btnEvent", {}, 100);
    list->lblTopUp = button("lblTopUp", "OnOpenTopUp");
    // The chest and the gift pulse: their picture's parent rocks and swells while the
    // button's colour brightens.
    const auto pulsing = [&](const char* name, const char* pictureName, const char* tap) {
        auto label = TemplateParts::Label(root, name);
        // The extra object between label and picture takes the rocking and swelling, so the
        // label's text stays still.
        auto pulse = TemplateParts::Child(label->ObjectPtr(), "pulse");
        auto rock = pulse->AddComponent<engine::TweenRotation>();
        // One pass swings 16 degrees, from -8 to 8, in 0.4 seconds; ping-pong then plays it
        // backwards, so a full cycle takes 0.8 seconds. The swell below has the same duration,
        // which keeps both in step when they start together.
        rock->From = { 0, 0, -8 };
        rock->To = { 0, 0, 8 };
        rock->Duration = 0.4f;
        rock->TweenStyle = engine::UITweener::Style::PingPong;
        rock->SetEnabled(false);
        auto swell = pulse->AddComponent<engine::TweenScale>();
        swell->To = { 1.1f, 1.1f, 1 };
        swell->Duration = 0.4f;
        swell->TweenStyle = engine::UITweener::Style::PingPong;
        swell->SetEnabled(false);
        auto picture = TemplateParts::Picture(pulse, pictureName, {}, 100);
        // A picture comes without a button, so collider and button are added by hand. The collider
        // matches the picture's size of 100; without it a tap would hit nothing.
        picture->Object()->AddComponent<engine::BoxCollider>()->SetSize({ 100, 100, 0 });
        auto tapped = picture->Object()->AddComponent<engine::UIButton>();
        engine::EventDelegate::Add(tapped->OnClick, { list, tap });
        // This is the resting colour, and the chest and the gift both start with it.
        tapped->SetDefaultColor(RightButtonList::CHEST_UNUSE_COLOR);
        return std::pair { label, picture };
    };
    // The pair holds the label first and the picture second, so the fields must be tied in that
    // order.
    std::tie(list->lblChestTime, list->btnChest) = pulsing("lblChestTime", "btnChest", "OnOpenChest");
    std::tie(list->lblEvaGift, list->btnEvaGift) = pulsing("lblEvaGift", "btnEvaGift", "OnOpenEvaGift");
    // The throne war and the contest share a place (they cross-fade), the dragon below
    // them: the third column's second and third rows, under the watchtower's place.
    constexpr float THIRD_COLUMN = RightButtonList::rightX - 2 * RightButtonList::layoutSize.x;
    list->lblThroneWarTip = button("lblThroneWarTip", "OnThroneWar");
    list->lblThroneWarTip.Get()->Object()->SetLocalPosition({ THIRD_COLUMN, RightButtonList::topY - RightButtonList::layoutSize.y, 0 });
    list->lblKVKTime = button("lblKVKTime", "OnClickKVK");
    // This is deliberately the same place as lblThroneWarTip above, so moving one means moving the
    // other.
    list->lblKVKTime.Get()->Object()->SetLocalPosition({ THIRD_COLUMN, RightButtonList::topY - RightButtonList::layoutSize.y, 0 });
    list->lblDragonTraval = TemplateParts::Label(root, "lblDragonTraval", { THIRD_COLUMN, RightButtonList::topY - 2 * RightButtonList::layoutSize.y, 0 });
    // The button is a child of the travel label and takes its place from it.
    list->btnDragonEye = TemplateParts::Button(list->lblDragonTraval.Get()->ObjectPtr(), "btnDragonEye", {}, list, "OnOpenDragonDialog");
    TutorialHighlightTargetMarker::Place(*list->btnDragonEye.Get()->Object(), "GoDragonDialog");
    auto tower = TemplateParts::Picture(root, "watchTower", {}, 120)->ObjectPtr();
    // Runs from opaque to transparent and back, so the tower is fully visible at the start. The
    // duration comes from WatchTowerGlow, which keeps the tween and that component on one timing.
    auto alarm = tower->AddComponent<engine::TweenAlpha>();
    alarm->From = 1;
    alarm->To = 0;
    alarm->Duration = WatchTowerGlow::PULSE_SECONDS;
    alarm->TweenStyle = engine::UITweener::Style::PingPong;
    alarm->SetEnabled(false);
    auto glow = tower->AddComponent<WatchTowerGlow>();
    tower->AddComponent<engine::BoxCollider>()->SetSize({ 120, 120, 0 });
    // The tower's tap goes to its glow component and not to the list, unlike the other buttons of
    // this region.
    engine::EventDelegate::Add(tower->AddComponent<engine::UIButton>()->OnClick, { glow, "OnWatchTower" });
    list->watchTower = glow;
    root->Attach(list);
    return list;
}

// Makes a region that has a component but no widgets of its own here. T must have a default
// constructor and be a component that a scene object can attach.
template <typename T>
std::shared_ptr<T> Anchor(const Obj& parent, const std::string& name)
{
    auto root = TemplateParts::Child(parent, name);
    auto view = std::make_shared<T>();
    root->Attach(view);
    return view;
}

// Fills the region fields of chrome and returns nothing. The regions become children of the same
// parent, so their positions share one origin.
void BuildRegions(Chrome& chrome, const Obj& parent)
{
    chrome.topLeft = Anchor<TopLeft>(parent, "topLeft");
    chrome.top = BuildTop(parent);
    chrome.topRight = Anchor<TopRight>(parent, "topRight");
    // This call also registers the worker row template, so leaving it out would leave the row path
    // without its builder unless RegisterWorkerBar is called elsewhere.
    chrome.left = BuildLeft(parent);
    chrome.right = Anchor<Right>(parent, "right");
    chrome.rightLayout = BuildRightButtonList(parent);
    chrome.bottomLeft = BuildBottomLeft(parent);
    chrome.bottom = BuildBottom(parent);
    chrome.bottomRight = BuildBottomRight(parent);
}

}
