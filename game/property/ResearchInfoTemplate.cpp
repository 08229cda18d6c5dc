/*
 * Lays out the research information dialog and stores each widget in the field of ResearchInfoView
 * that later fills it. The positions of the rank labels, the cost block and the requirement marks
 * are only starting values, since the view moves them once it knows the text sizes. Widgets that
 * appear or vanish together share a parent, so the view can switch them with one call. The view is
 * attached after its fields have been set.
 */
#include "game/property/ResearchInfoTemplate.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/city/BuildCost.h"
#include "game/property/ResearchDialogTemplates.h"
#include "game/property/ResearchInfoView.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListViewShadow.h"

using Obj = std::shared_ptr<engine::SceneObject>;

namespace {
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Sprite;
using TemplateParts::Label;

// The background's height matters beyond looks: the view reads it to space the rank row and the
// cost block below the description.
std::shared_ptr<engine::UIProgressBar> Bar(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = Child(parent, name, at);
    auto bar = o->AddComponent<engine::UIProgressBar>();
    bar->Background = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "background", {}, 400, 30));
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "foreground", {}, 400, 30));
    return bar;
}

// A button with a caption, and a container of an icon and a label below the caption.
void PricedButton(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<ResearchInfoView>& view,
    const std::string& method, engine::Weak<engine::UILabel>& caption, engine::Weak<engine::UISprite>& container, engine::Weak<engine::UISprite>& ico,
    engine::Weak<engine::UILabel>& amount)
{
    // The last four reference parameters are outputs, bound to the view's fields. The method
    // string must be one that the view lists in its method table.
    auto button = Button(parent, name, at, view, method);
    // Of the two priced buttons, only the plain study button becomes a tutorial target.
    if (name == "research")
        TutorialHighlightTargetMarker::Place(*button->Object(), "DoResearch");
    // Child names grow from the button's name: "research" gives researchLabel, researchContainer,
    // researchIco and researchAmount. The caption sits 15 above the centre and the box 15 below
    // it.
    caption = Label(button->ObjectPtr(), name + "Label", { 0, 15, 0 });
    auto box = Sprite(button->ObjectPtr(), name + "Container", { 0, -15, 0 }, 150, 30);
    // The view later reads this box's width to arrange the icon and the amount inside it.
    container = box;
    ico = Sprite(box->ObjectPtr(), name + "Ico", {}, 30, 30);
    amount = Label(box->ObjectPtr(), name + "Amount");
}
}

void ResearchInfoTemplate::Build(const Obj& root)
{
    auto view = std::make_shared<ResearchInfoView>();
    auto node = ResearchDialogTemplates::BuildNode(root, "mainResearch", true);
    node->ObjectPtr()->SetLocalPosition({ -400, 200, 0 });
    view->mainResearch = node;

    auto area = Child(root, "scrollView", { -100, 220, 0 });
    auto panel = area->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // Centre and size: the window spans x 0 to 600 and y 0 to -300 within the area. With the area
    // at (-100, 220) that is y 220 down to -80 on the page, where the two edge shadows below are
    // placed.
    panel->SetBaseClipRegion({ 300, -150, 600, 300 });
    auto scroll = area->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    view->scrollView = scroll;
    auto content = Child(area, "content");
    view->content = content;
    auto desc = Label(content, "researchDescLabel", { 0, 0, 0 });
    // The width is fixed and the height follows the text; the view measures that height to place
    // what comes below.
    desc->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    desc->SetWidth(560);
    view->researchDescLabel = desc;
    view->thisRankLabel = Label(content, "thisRankLabel", { 0, -60, 0 });
    view->thisRankProgress = Bar(content, "thisRankProgress", { 0, -90, 0 });
    // The next rank's label and bar share this parent, so both disappear at the highest level. Its
    // x offset of 300 keeps them beside the current rank.
    auto nextRow = Child(content, "next_rank");
    view->next_rank = nextRow;
    view->nextRankLabel = Label(nextRow, "nextRankLabel", { 300, -60, 0 });
    view->nextRankProgress = Bar(nextRow, "nextRankProgress", { 300, -90, 0 });
    // Groups the experience and power gains, which are hidden together when there is no next
    // level.
    auto gains = Child(content, "nextsGO", { 0, -130, 0 });
    view->nextsGO = gains;
    view->nextExpLabel = Label(gains, "nextExpLabel");
    view->nextExpNumberLabel = Label(gains, "nextExpNumberLabel", { 100, 0, 0 });
    view->nextPowerLabel = Label(gains, "nextPowerLabel", { 300, 0, 0 });
    view->nextPowerNumberLabel = Label(gains, "nextPowerNumberLabel", { 400, 0, 0 });
    view->cost = BuildCost::Create(content, { 0, -200, 0 });
    // A sibling of the scrolled area and not its child, so the edges stay still while the content
    // moves.
    auto edge = Child(root, "shadow");
    auto shadow = edge->AddComponent<ZRListViewShadow>();
    shadow->topshadow = Sprite(edge, "topshadow", { 200, 220, 0 }, 600, 20);
    shadow->bottomshadow = Sprite(edge, "bottomshadow", { 200, -80, 0 }, 600, 20);
    view->shadow = shadow;

    auto buttons = Child(root, "buttonsGO", { 0, -180, 0 });
    view->buttonsGO = buttons;
    PricedButton(buttons, "research", { -200, 0, 0 }, view, "OnClickResearch", view->researchLabel, view->timeContainer, view->icoTime,
        view->researchTimeLabel);
    view->lblOriginalTime = Label(buttons, "lblOriginalTime", { -200, -60, 0 });
    PricedButton(buttons, "instantResearch", { 200, 0, 0 }, view, "OnClickInstantResearch", view->instantResearchLabel, view->goldContainer,
        view->icoGold, view->instantResearchGoldLabel);
    auto requirement = Child(root, "requirementGO", { -450, -180, 0 });
    view->requirementGO = requirement;
    view->requirementLabel = Label(requirement, "requirementLabel");
    // Both marks start at the same spot; the view shows one of them at a time and moves it beside
    // the text.
    view->icoLock = Sprite(requirement, "icoLock", {}, 40, 40);
    view->icoMax = Sprite(requirement, "icoMax", {}, 40, 40);
    auto group = Child(root, "workerGroup", { -230, -180, 0 });
    // Hidden until the view finds that this very research is being studied; the job bar is then
    // built inside this group.
    group->SetActive(false);
    view->workerGroup = group;
    auto busy = Label(root, "busyObject", { 0, -240, 0 });
    busy->ObjectPtr()->SetActive(false);
    view->busyObject = busy->ObjectPtr();
    // The view keeps the button's object and not the button, because it only switches it on or
    // off.
    view->detailButton = Button(root, "detailButton", { 400, 200, 0 }, view, "OnClickResearchInfo")->ObjectPtr();
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    // Its window keeps the page root where its last page with a size put it (the per-level
    // table has one): the page gives its own.
    root->AddComponent<ReportLayout>();
    TemplateParts::CentreOnWindow(root);
}
