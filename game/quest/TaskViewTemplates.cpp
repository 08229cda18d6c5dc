/*
 * Builds the quest dialog's object tree in code and stores its parts in the fields of TaskView and
 * the row classes. BuildContent makes the view first, because the helpers for the tabs, the timed
 * block and the help page write into it and name its methods as click handlers. The kingdom,
 * recommended and timed rows share BuildRowParts and then add their own labels and sprites. The
 * finished view is attached to the root last, followed by the mediator registration. Register and
 * AddTo both pass on the one PAGES table.
 */
#include "game/quest/TaskViewTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "game/quest/AllianceTaskItem.h"
#include "game/quest/TaskItem.h"
#include "game/quest/TaskRecommendItem.h"
#include "game/quest/TaskRewardItem.h"
#include "game/quest/TaskView.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListViewShadow.h"
#include <string>

namespace {

using namespace TemplateParts;

// Lengths are in the dialog's local units. A row is a body of BODY_HEIGHT or RECOMMEND_BODY_HEIGHT
// with a reward panel of GRID_HEIGHT right under it, so an opened plain row takes 120 + 130 = 250.
constexpr float ROW_WIDTH = 700, BODY_HEIGHT = 120, RECOMMEND_BODY_HEIGHT = 160, GRID_HEIGHT = 130;
constexpr int REWARD_CELLS = 4;
constexpr float CELL_WIDTH = 150;
constexpr float PANEL_SECONDS = 0.2f, FLIP_SECONDS = 0.2f, FLY_SECONDS = 0.5f, SPIN_SECONDS = 0.5f;

// Row objects have their origin at the top left corner with y pointing up, so the box is centred
// half a width right and half a height down: 700 by 120 gives (350, -60).
void Box(const Obj& o, float width, float height)
{
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ width, height, 0 });
    box->SetCenter({ width / 2, -height / 2, 0 });
}

// The handler is given as a string, which the compiler can't check. Renaming a method of the
// target means changing the name here as well.
std::shared_ptr<engine::UIButton> ClickOn(const Obj& o, const std::shared_ptr<engine::Component>& target, const std::string& method)
{
    auto button = o->AddComponent<engine::UIButton>();
    engine::EventDelegate::Add(button->OnClick, { target, method });
    return button;
}

// A part of a reward cell flies up, fades and grows when it is claimed.
void FlyTweens(const Obj& o, TaskRewardItem::Tweens& t)
{
    // The flight starts from where the part stands now, so the part must be placed before this
    // call. The number label at y -50, for example, rises to 30.
    auto position = o->AddComponent<engine::TweenPosition>();
    position->From = o->LocalPosition();
    position->To = o->LocalPosition() + engine::Vector3 { 0, 80, 0 };
    auto alpha = o->AddComponent<engine::TweenAlpha>();
    alpha->From = 1;
    alpha->To = 0;
    auto scale = o->AddComponent<engine::TweenScale>();
    scale->From = { 1, 1, 1 };
    scale->To = { 1.5f, 1.5f, 1 };
    // All three tweens get the same duration, so they end together when started together. They
    // stay disabled so that nothing flies off while the cell is merely shown.
    for (engine::UITweener* tween : { static_cast<engine::UITweener*>(position.get()), static_cast<engine::UITweener*>(alpha.get()),
             static_cast<engine::UITweener*>(scale.get()) }) {
        tween->Duration = FLY_SECONDS;
        tween->SetEnabled(false);
    }
    t.position = position;
    t.alpha = alpha;
    t.scale = scale;
}

std::shared_ptr<TaskRewardItem> BuildCell(const Obj& panel, int index)
{
    // Cells are spaced by their centres: x is 80, 230, 380 and 530 for indexes 0 to 3, which fits
    // the row width of 700. Names count from 1, so index 0 is "reward1".
    auto o = Child(panel, "reward" + std::to_string(index + 1), { 80 + CELL_WIDTH * static_cast<float>(index), -GRID_HEIGHT / 2, 0 });
    auto cell = std::make_shared<TaskRewardItem>();
    cell->icoBg = Sprite(o, "icoBg", {}, 90, 90);
    auto ico = Picture(o, "ico", {}, 80);
    cell->ico = ico;
    FlyTweens(ico->ObjectPtr(), cell->icoTweens);
    cell->quality = Picture(o, "quality", {}, 90);
    cell->icoResBg = Sprite(o, "icoResBg", {}, 90, 90);
    auto res = Sprite(o, "icoRes", {}, 70, 70);
    cell->icoRes = res;
    FlyTweens(res->ObjectPtr(), cell->icoResTweens);
    auto number = Label(o, "number", { 0, -50, 0 });
    cell->number = number;
    FlyTweens(number->ObjectPtr(), cell->numberTweens);
    // Of the cell's nine tweens only this one is bound to OnAnimationFinished, so one claim
    // reports its end once instead of once for each part.
    cell->numberTweens.position.Get()->AddOnFinished(cell, "OnAnimationFinished");
    o->Attach(cell);
    return cell;
}

// The parts every quest row has: touch area, body with its flip, icon, frame, button and
// fold arrow, and the reward panel with its cells below the body.
void BuildRowParts(const Obj& o, const std::shared_ptr<TaskExtendItem>& row, float bodyHeight)
{
    Box(o, ROW_WIDTH, bodyHeight);
    // The row's own widget lies below its button, so a tap on the button reaches it rather
    // than the row's body behind it.
    Area(o, static_cast<int>(ROW_WIDTH), static_cast<int>(bodyHeight));
    row->bodyCollider = o->GetComponent<engine::BoxCollider>();
    ClickOn(o, row, "onClickBody");
    // The body is a child of its own so that the flip turns only what is drawn on it. The touch
    // box and the reward panel belong to the row object and stay put.
    auto body = Child(o, "body");
    row->body = body;
    auto flip = body->AddComponent<engine::TweenRotation>();
    // A quarter turn about the x axis leaves the body edge-on, and thus invisible, when
    // onBodyTweenFinish is called.
    flip->From = { 0, 0, 0 };
    flip->To = { 90, 0, 0 };
    flip->Duration = FLIP_SECONDS;
    flip->SetEnabled(false);
    flip->AddOnFinished(row, "onBodyTweenFinish");
    row->bodyTween = flip;
    auto frame = Sprite(body, "frame", { ROW_WIDTH / 2, -bodyHeight / 2, 0 }, static_cast<int>(ROW_WIDTH), static_cast<int>(bodyHeight));
    row->frame = frame;
    // Heights here are counted from the body's lower edge. A body of 120 puts the icon at y -60
    // and one of 160 at -100, which leaves the extra 40 at the top free for the recommended row's
    // title.
    row->ico = Sprite(body, "ico", { 70, -bodyHeight + 60, 0 }, 90, 90);
    auto button = Button(body, "button", { 590, -bodyHeight + 60, 0 }, row, "onClickButton");
    button->Object()->GetComponent<engine::UISprite>()->SetDepth(1);
    row->button = button;
    row->buttonText = Label(button->ObjectPtr(), "buttonText");
    row->statu = Sprite(body, "statu", { 670, -bodyHeight + 20, 0 }, 24, 24)->ObjectPtr();
    // The panel's origin lies on the body's lower edge, so scaling its y from 0 to 1 unfolds it
    // downwards with the top edge fixed.
    auto panel = Child(o, "reward", { 0, -bodyHeight, 0 });
    row->reward = panel;
    Box(panel, ROW_WIDTH, GRID_HEIGHT);
    row->gridCollider = panel->GetComponent<engine::BoxCollider>();
    auto grow = panel->AddComponent<engine::TweenScale>();
    grow->From = { 1, 0, 1 };
    grow->To = { 1, 1, 1 };
    grow->Duration = PANEL_SECONDS;
    grow->SetEnabled(false);
    grow->AddOnFinished(row, "onRewardTweenFinish");
    row->rewardTween = grow;
    for (int i = 0; i < REWARD_CELLS; ++i)
        row->rewardItems.push_back(BuildCell(panel, i));
    // The panel starts folded away. While it is inactive, its collider takes no touches below the
    // body.
    panel->SetActive(false);
}

// The caller makes the row object, so the plain and the recommended kingdom row can both be built
// here. The caller can add further parts afterwards through row->body.
void BuildKingdomRow(const Obj& root, const std::string& name, const std::shared_ptr<TaskItem>& row, float bodyHeight)
{
    auto o = Child(root, name);
    BuildRowParts(o, row, bodyHeight);
    auto body = row->body.Get();
    row->desc = Label(body, "desc", { 140, -bodyHeight + 80, 0 });
    row->number = Label(body, "number", { 140, -bodyHeight + 40, 0 });
    o->Attach(row);
    // Kept inactive because this is a pattern for rows and not a quest to show.
    o->SetActive(false);
}

std::shared_ptr<AllianceTaskItem> BuildTimedRow(const Obj& root)
{
    auto o = Child(root, "allianceTaskItem");
    auto row = std::make_shared<AllianceTaskItem>();
    // Must come first: the code below reads the body, frame and reward that this call fills in.
    BuildRowParts(o, row, BODY_HEIGHT);
    auto body = row->body.Get();
    // Both fields refer to one sprite, so a change made through bg also shows on frame.
    row->bg = row->frame;
    row->icoBorder = Sprite(body, "icoBorder", { 70, -60, 0 }, 100, 100);
    // The spin sits on a child of its own at the icon's centre, so turning it leaves the icon and
    // its border still. One run is a full turn in SPIN_SECONDS.
    auto spin = Child(body, "refresh", { 70, -60, 0 })->AddComponent<engine::TweenRotation>();
    spin->From = { 0, 0, 0 };
    spin->To = { 0, 0, -360 };
    spin->Duration = SPIN_SECONDS;
    spin->SetEnabled(false);
    row->refreshRotationTween = spin;
    row->taskType = Label(body, "taskType", { 140, -30, 0 });
    // This label and leftTime stand on the same spot, so showing both at once would print one over
    // the other.
    row->time = Label(body, "time", { 140, -80, 0 });
    row->leftTime = Label(body, "leftTime", { 140, -80, 0 });
    auto meter = Child(body, "percent", { 300, -80, 0 });
    auto bar = meter->AddComponent<engine::UIProgressBar>();
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(meter, "foreground", {}, 200, 20));
    row->percent = bar;
    auto panel = row->reward.Get();
    // The back fills the whole panel and the lighter rewardBg is 10 smaller each way, so a darker
    // rim 5 wide remains on each side.
    auto back = Sprite(panel, "rewardBack", { ROW_WIDTH / 2, -GRID_HEIGHT / 2, 0 }, static_cast<int>(ROW_WIDTH), static_cast<int>(GRID_HEIGHT));
    back->SetColor({ 0.6f, 0.6f, 0.6f, 1 });
    row->rewardBack = back;
    auto bg = Sprite(panel, "rewardBg", { ROW_WIDTH / 2, -GRID_HEIGHT / 2, 0 }, static_cast<int>(ROW_WIDTH) - 10, static_cast<int>(GRID_HEIGHT) - 10);
    bg->SetColor({ 0.8f, 0.8f, 0.8f, 1 });
    row->rewardBg = bg;
    o->Attach(row);
    o->SetActive(false);
    return row;
}

// With a fixed width and a top left pivot, longer text wraps and grows downwards only. The label's
// position therefore stays its upper edge, and the next piece can be placed by adding its height.
std::shared_ptr<engine::UILabel> TopLeftText(const Obj& parent, const std::string& name, engine::Vector3 at, int width)
{
    auto label = Label(parent, name, at);
    label->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    label->SetPivot(engine::UIWidget::Pivot::TopLeft);
    label->SetWidth(width);
    return label;
}

void BuildHelpPage(const Obj& block, const std::shared_ptr<TaskView>& view)
{
    auto page = Child(block, "allianceTaskHelpContent", { 0, -60, 0 });
    view->allianceTaskHelpContent = page;
    auto border = Child(page, "allianceTaskHelpBorder");
    auto clip = border->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The first two numbers are the centre and the last two the size, so the window spans y from 0
    // down to -440 and x from -330 to 330.
    clip->SetBaseClipRegion({ 0, -220, 660, 440 });
    border->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Vertical);
    view->allianceTaskHelpBorder = border;
    view->helpTitleText = Label(border, "helpTitleText", { 0, 0, 0 });
    view->helpTitleBg = Sprite(border, "helpTitleBg", { 0, 0, 0 }, 100, 50);
    auto content = Child(border, "helpContent", { -320, -40, 0 });
    view->helpContent = content;
    TopLeftText(content, "content1", {}, 640);
    // Each grade yields three names: "rare" gives the object "ico_rare", the sprite
    // "ico_task_rare" and the label "task_type_rare". The icons all start at the same place, as do
    // the three texts, because text heights are not known yet; they overlap until they are laid
    // out.
    for (const char* grade : { "master", "experts", "rare", "unusual", "normal", "base", "special" }) {
        auto icon = Sprite(content, std::string("ico_") + grade, { 40, 0, 0 }, 60, 60);
        icon->SetSpriteName(std::string("ico_task_") + grade);
        Label(icon->ObjectPtr(), std::string("task_type_") + grade, { 60, 0, 0 });
    }
    TopLeftText(content, "content2", {}, 640);
    TopLeftText(content, "content3", {}, 640);
    auto area = content->AddComponent<engine::BoxCollider>();
    // The height starts at 0 because it depends on the laid out text. Until it is set, the area
    // has no surface to tap or drag.
    area->SetSize({ 640, 0, 0 });
    view->helpTouchArea = area;
    // A tap on the page calls the same method as the help button.
    ClickOn(content, view, "OnClickHelpButton");
    auto shadow = Child(page, "helpShadow")->AddComponent<ZRListViewShadow>();
    shadow->topshadow = Sprite(shadow->ObjectPtr(), "topshadow", { 0, 20, 0 }, 640, 20);
    shadow->bottomshadow = Sprite(shadow->ObjectPtr(), "bottomshadow", { 0, -420, 0 }, 640, 20);
    view->helpShadow = shadow;
    page->SetActive(false);
}

void BuildTimedBlock(const Obj& root, const std::shared_ptr<TaskView>& view)
{
    auto block = Child(root, "allianceTaskObject", { 0, 250, 0 });
    view->allianceTaskObject = block;
    // The free text and the refresh text lie on the same point of the button, with the gold text
    // 20 below. The free label is thus an alternative to the refresh label and must not show
    // together with it.
    auto refresh = Button(block, "refreshButton", { 280, 0, 0 }, view, "onClickRefreshButton");
    view->allianceTaskRefreshButtonText = Label(refresh->ObjectPtr(), "allianceTaskRefreshButtonText");
    view->allianceTaskGoldText = Label(refresh->ObjectPtr(), "allianceTaskGoldText", { 0, -20, 0 });
    view->allianceTaskFreeButtonText = Label(refresh->ObjectPtr(), "allianceTaskFreeButtonText");
    view->allianceTaskLefttimeText = Label(block, "allianceTaskLefttimeText", { 60, 0, 0 });
    view->allianceTaskWillFreeText = Label(block, "allianceTaskWillFreeText", { -100, 0, 0 });
    view->allianceTaskTipText = Label(block, "allianceTaskTipText", { -200, -40, 0 });
    view->allianceTaskHelpButton = Button(block, "allianceTaskHelpButton", { -320, 0, 0 }, view, "OnClickHelpButton");
    BuildHelpPage(block, view);
    // Hidden at first, since TaskView starts on the kingdom tab, which has no timed refresh.
    block->SetActive(false);
}

// Describes one tab by pointers to the TaskView members that receive its parts, so a single loop
// can fill the fields of all tabs. number and numberBg are null for a tab without a counter.
struct Tab {
    const char* name;
    engine::Weak<engine::UILabel> TaskView::*label;
    engine::Weak<engine::SceneObject> TaskView::*point;
    engine::Weak<engine::UILabel> TaskView::*number;
    engine::Weak<engine::UISprite> TaskView::*numberBg;
    const char* numberName;
    const char* method;
};

void BuildTabs(const Obj& root, const std::shared_ptr<TaskView>& view)
{
    const Tab tabs[] = {
        { "kingdomTab", &TaskView::kingdomLabel, &TaskView::kingdomPoint, nullptr, nullptr, "", "OnClickKingdomButton" },
        { "allianceTab", &TaskView::allianceLabel, &TaskView::alliancePoint, &TaskView::lblAllianceNumber, &TaskView::lblAllianceNumberBg,
            "lblAllianceNumber", "OnClickAllianceButton" },
        { "personalTab", &TaskView::personalLabel, &TaskView::personalPoint, &TaskView::lblPersonalNumber, &TaskView::lblPersonalNumberBg,
            "lblPersonalNumber", "OnClickPersonalButton" },
        { "vipTab", &TaskView::vipLabel, &TaskView::vipPoint, &TaskView::lblVipNumber, &TaskView::lblVipNumberBg, "lblVipNumber", "OnClickVipButton" },
    };
    // Tab centres fall at -270, -90, 90 and 270. At 170 wide, each leaves a gap of 10 to the next.
    float x = -270;
    for (const Tab& tab : tabs) {
        auto o = Child(root, tab.name, { x, 320, 0 });
        x += 180;
        o->AddComponent<engine::UISprite>()->SetDimensions(170, 60);
        o->AddComponent<engine::BoxCollider>()->SetSize({ 170, 60, 0 });
        o->AddComponent<engine::UIToggle>();
        ClickOn(o, view, tab.method);
        Sprite(o, "Background", {}, 170, 60);
        (*view).*tab.label = Label(o, std::string(tab.name) + "Label");
        auto dot = Sprite(o, "point", { 75, 25, 0 }, 20, 20);
        (*view).*tab.point = dot->ObjectPtr();
        dot->ObjectPtr()->SetActive(false);
        // Only number is tested, yet numberBg is used as well, so a table entry must set both or
        // neither.
        if (tab.number) {
            (*view).*tab.numberBg = Sprite(o, std::string(tab.numberName) + "Bg", { 60, 25, 0 }, 30, 26);
            (*view).*tab.number = Label(o, tab.numberName, { 60, 25, 0 });
        }
    }
}

void BuildContent(const Obj& root)
{
    auto layout = root->AddComponent<ReportLayout>();
    layout->width = 760;
    layout->height = 760;
    auto view = std::make_shared<TaskView>();
    BuildTabs(root, view);
    auto list = Child(root, "scrollView", { -350, 200, 0 });
    auto panel = list->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is centred on half its size, so it starts at the list's origin: from y 200 in the
    // dialog down to -320, and from x -350 to 350.
    panel->SetBaseClipRegion({ ROW_WIDTH / 2, -TaskView::KINGDOM_TASK_SCROLLVIEW_HEIGHT / 2, ROW_WIDTH, TaskView::KINGDOM_TASK_SCROLLVIEW_HEIGHT });
    list->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Vertical);
    view->scrollView = list->GetComponent<engine::UIScrollView>();
    view->itemBorder = Child(list, "itemBorder");
    // The shadows are a sibling of the list and not its child, so they stay at the window's edges
    // while rows scroll. Sharing the list's origin lets the bottom shadow use the view height
    // directly as its offset.
    auto shadow = Child(root, "listShadow", { -350, 200, 0 })->AddComponent<ZRListViewShadow>();
    shadow->topshadow = Sprite(shadow->ObjectPtr(), "topshadow", { ROW_WIDTH / 2, 0, 0 }, static_cast<int>(ROW_WIDTH), 20);
    shadow->bottomshadow = Sprite(shadow->ObjectPtr(), "bottomshadow", { ROW_WIDTH / 2, -TaskView::KINGDOM_TASK_SCROLLVIEW_HEIGHT, 0 },
        static_cast<int>(ROW_WIDTH), 20);
    view->listShadow = shadow;
    auto empty = Child(root, "emptyWarning", { 0, -50, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "lblEmptyWarning", { 0, -40, 0 });
    empty->SetActive(false);
    BuildTimedBlock(root, view);
    auto kingdom = std::make_shared<TaskItem>();
    // The row patterns hang under the root and not under the scroll view, which keeps them out of
    // the list's own children.
    BuildKingdomRow(root, "taskItem", kingdom, BODY_HEIGHT);
    view->taskItem = kingdom;
    auto recommended = std::make_shared<TaskRecommendItem>();
    BuildKingdomRow(root, "taskRecommendItem", recommended, RECOMMEND_BODY_HEIGHT);
    auto body = recommended->body.Get();
    // Both parts sit at y -20, in the middle of the top strip of 40 that the taller body adds.
    recommended->title = Label(body, "title", { 20, -20, 0 });
    recommended->star = Sprite(body, "star", { 0, -20, 0 }, 30, 30);
    view->taskRecommendItem = recommended;
    view->allianceTaskItem = BuildTimedRow(root);
    // Attached only after its fields are filled, so the view is never on the dialog half wired.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    CentreOnWindow(root);
}

// A further page needs just one entry here, because registration and the library both read this
// table.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::TASKVIEW_CONTENT, &BuildContent },
};

}

void TaskViewTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void TaskViewTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
