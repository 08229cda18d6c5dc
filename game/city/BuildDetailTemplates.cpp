/*
 * Builds the construct and upgrade dialog's page as a tree of scene objects and hands the widgets
 * to one BuildDetail view. BuildDetailPage lays the page out and calls the small builders for the
 * bars, the rewards and the price boxes. Under the root lie the clipped scroll area with its edge
 * shadows, the group with the two build buttons, and a hidden group with a note and a go-to
 * button. The view is attached to the root once its fields are set. PAGES ties the page to its
 * content id for both Register and AddTo.
 */
#include "game/city/BuildDetailTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildCost.h"
#include "game/city/BuildDetail.h"
#include "game/city/BuildEffect.h"
#include "game/city/BuildInfoEffectTemplate.h"
#include "game/city/BuildReward.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/widgets/ExtProgressbar.h"

namespace {
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Sprite;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;

// Both layers of a bar come from here with the same 500 by 24 foreground and no place of their
// own, so their fills are read against one common length.
std::shared_ptr<engine::UIProgressBar> Layer(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto bar = o->AddComponent<engine::UIProgressBar>();
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "foreground", {}, 500, 24));
    return bar;
}

// The effect bars: the two-layer bar every row is copied from, hidden.
void BuildEffects(const Obj& content, BuildDetail& view)
{
    // The infoEffect panel is put at this same place in the content, so moving one usually means
    // looking at the other.
    auto o = Child(content, "effect", { -250, -250, 0 });
    auto effect = std::make_shared<BuildEffect>();
    auto barObject = Child(o, "bar");
    auto bar = barObject->AddComponent<ExtProgressbar>();
    bar->fixSlider = Layer(barObject, "fixSlider");
    bar->slider = Layer(barObject, "slider");
    bar->lblTitle = Label(barObject, "lblTitle", { 0, 20, 0 });
    bar->lblFixValue = Label(barObject, "lblFixValue", { 200, 20, 0 });
    bar->lblValue = Label(barObject, "lblValue", { 400, 20, 0 });
    // This bar is a pattern, not a row: BuildEffect::SetData switches on the copies it makes and
    // turns this one off again when it ends.
    barObject->SetActive(false);
    effect->bar = bar;
    o->Attach(effect);
    view.effect = effect;
}

// Just the block as a whole is moved into place; the icons and labels inside it get no offsets of
// their own here.
void BuildRewards(const Obj& content, BuildDetail& view)
{
    auto o = Child(content, "reward", { -250, -200, 0 });
    auto reward = std::make_shared<BuildReward>();
    reward->icoExp = Sprite(o, "icoExp", { 0, 0, 0 }, 30, 30);
    reward->lblExp = Label(o, "lblExp");
    reward->lblExpNumber = Label(o, "lblExpNumber");
    reward->icoPower = Sprite(o, "icoPower", {}, 30, 30);
    reward->lblPower = Label(o, "lblPower");
    reward->lblPowerNumer = Label(o, "lblPowerNumer");
    o->Attach(reward);
    view.reward = reward;
}

// The gold or time box: its icon and its label.
std::shared_ptr<engine::UISprite> PriceBox(const Obj& parent, const std::string& name, engine::Vector3 at, engine::Weak<engine::UISprite>& icon,
    const std::string& iconName, engine::Weak<engine::UILabel>& label, const std::string& labelName)
{
    // icon and label are results: they are written straight into the view's own fields, while the
    // box itself is returned for the caller to store.
    auto box = Sprite(parent, name, at, 140, 36);
    icon = Sprite(box->ObjectPtr(), iconName, {}, 30, 30);
    label = Label(box->ObjectPtr(), labelName);
    return box;
}

// The scrolled details' height, above the buttons.
constexpr float DETAILS_HEIGHT = 450;

// Fills root with the whole page. The view is made first because the buttons take it as the target
// of their handlers.
void BuildDetailPage(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 700;
    auto view = std::make_shared<BuildDetail>();

    // The details scroll between the top edge and the buttons, clipped there as the edge
    // shadows mark.
    auto area = Child(root, "scrollView", { 0, 250, 0 });
    auto clip = area->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given by its centre and size. The area stands at y 250, so a centre of -225
    // and a height of 450 show the span from 250 down to -200, which ends above the buttons'
    // groups at -280.
    clip->SetBaseClipRegion({ 0, -DETAILS_HEIGHT / 2, 1000, DETAILS_HEIGHT });
    auto scroll = area->AddComponent<engine::UIScrollView>();
    // The details scroll up and down; the edge shadows follow that way.
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    view->scrollView = scroll;
    auto content = Child(area, "content");
    view->content = content;
    view->ico = Picture(content, "ico", { 0, -120, 0 }, 240);
    view->lblEffect = Label(content, "lblEffect", { 0, -10, 0 });
    BuildEffects(content, *view);
    BuildRewards(content, *view);
    view->infoEffect = BuildInfoEffectTemplate::Build(content, "infoEffect", { -250, -250, 0 });
    // The cost widget hangs in the content too, so it scrolls along with the picture, the bars and
    // the rewards.
    view->cost = BuildCost::Create(content, { BuildDetailTemplates::COST_X, BuildDetailTemplates::COST_Y, 0 });
    auto edge = Child(root, "shadow");
    auto shadow = edge->AddComponent<ZRListViewShadow>();
    // The shadows sit at y 250 and 250 - 450 = -200, the two ends of the clip region. They are
    // children of the root rather than of the scroll area, so they stay put while the details
    // move.
    shadow->topshadow = Sprite(edge, "topshadow", { 0, 250, 0 }, 800, 20);
    shadow->bottomshadow = Sprite(edge, "bottomshadow", { 0, 250 - DETAILS_HEIGHT, 0 }, 800, 20);
    view->shadow = shadow;

    auto group = Child(root, "group", { 0, -280, 0 });
    view->group = group;
    // The handler is named by a string, so renaming the view's method without changing it here
    // still compiles.
    auto now = Button(group, "btnBuildNow", { -200, 0, 0 }, view, "OnBuildNow");
    view->btnBuildNow = now;
    view->lblBuildNow = Label(now->ObjectPtr(), "lblBuildNow", { 0, 15, 0 });
    view->goldContainer = PriceBox(now->ObjectPtr(), "goldContainer", { 0, -15, 0 }, view->icoGold, "icoGold", view->lblBuildGold, "lblBuildGold");
    auto build = Button(group, "btnBuild", { 200, 0, 0 }, view, "OnBuild");
    view->btnBuild = build;
    // Of the two build buttons this one alone carries the marker; the one for building at once has
    // none.
    TutorialHighlightTargetMarker::Place(*build->Object(), "BuildButton");
    view->lblBuild = Label(build->ObjectPtr(), "lblBuild", { 0, 15, 0 });
    view->timeContainer = PriceBox(build->ObjectPtr(), "timeContainer", { 0, -15, 0 }, view->icoTime, "icoTime", view->lblBuildTime, "lblBuildTime");
    view->lblOriginalTime = Label(group, "lblOriginalTime", { 200, 50, 0 });
    view->labelbusy = Label(group, "labelbusy", { 200, -45, 0 });

    // Takes the same place as the button group above and therefore starts hidden; showing both at
    // once would lay the note over the buttons.
    auto noBuild = Child(root, "noBuildGroup", { 0, -280, 0 });
    view->noBuildGroup = noBuild;
    view->lblNote = Label(noBuild, "lblNote", { -100, 0, 0 });
    auto goTo = Button(noBuild, "btnGoTo", { 250, 0, 0 }, view, "OnGoto");
    view->btnGoTo = goTo;
    view->lblGoto = Label(goTo->ObjectPtr(), "lblGoto");
    noBuild->SetActive(false);

    // The view goes onto the root before the mediator component is added, so that component
    // already has a view beside it.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// One table serves both registration and the prefab library, so a page added here reaches the two
// without further changes.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::BUILDING_DETAIL, &BuildDetailPage },
};

}

void BuildDetailTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void BuildDetailTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
