/*
 * Builds one level-up panel in code and offers it in two forms, chosen by a flag: a dialog page
 * with a mediator component, and a HUD panel that starts above its resting place with a panel
 * depth of its own. One builder fills both, so a layout change reaches dialog and HUD alike. The
 * HUD form is registered under a path and later loaded by that same path, so registration has to
 * come first; otherwise the caller gets null.
 */
#include "game/player/PlayerTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerLevelupItem.h"
#include "game/player/PlayerLevelupView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"

using engine::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

namespace {
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;

// Where the HUD's panel waits while hidden; it slides to the HUD's centre.
constexpr engine::Vector3 HUD_HIDDEN_AT { 0, 800, 0 };
constexpr float SLIDE_SECONDS = 0.3f;
constexpr int PANEL_WIDTH = 600, PANEL_HEIGHT = 560;
constexpr int HUD_PANEL_DEPTH = 1;

// One reward cell: its fields are set before it wakes.
Obj BuildCell(const Obj& parent)
{
    auto root = Child(parent, "itemPrefab");
    auto cell = std::make_shared<PlayerLevelupItem>();
    cell->quality = Picture(root, "quality", {}, 90);
    cell->ico = Picture(root, "ico", {}, 80);
    cell->name = Label(root, "name", { 0, -60, 0 });
    cell->number = Label(root, "number", { 30, -30, 0 });
    root->Attach(cell);
    return root;
}

void BuildLevelup(const Obj& root, bool hud)
{
    auto view = std::make_shared<PlayerLevelupView>();
    Child(root, "bg")->AddComponent<engine::UISprite>()->SetDimensions(PANEL_WIDTH, PANEL_HEIGHT);
    // The parts are placed from the panel's top left corner, and the panel stands on its
    // centre: at the HUD's centre the claim button would hang below the screen.
    const auto frame = Child(root, "frame", { -PANEL_WIDTH / 2.0f, PANEL_HEIGHT / 2.0f, 0 });
    view->levelStringLabel = Label(frame, "levelStringLabel", { 228, -40, 0 });
    view->icoTexture = Picture(frame, "icoTexture", { 100, -160, 0 }, 120);
    view->levelLabel = Label(frame, "levelLabel", { 100, -240, 0 });
    view->powerLabel = Label(frame, "powerLabel", { 230, -120, 0 });
    view->powerValueLabel = Label(frame, "powerValueLabel", { 400, -120, 0 });
    view->skillPointLabel = Label(frame, "skillPointLabel", { 230, -170, 0 });
    view->skillPointValueLabel = Label(frame, "skillPointValueLabel", { 400, -170, 0 });
    view->monsterSkillPointLabel = Label(frame, "monsterSkillPointLabel", { 230, -220, 0 });
    view->monsterSkillPointValueLabel = Label(frame, "monsterSkillPointValueLabel", { 400, -220, 0 });
    view->rewardTitleLabel = Label(frame, "rewardTitleLabel", { 228, -330, 0 });
    view->itemPrefab = BuildCell(frame);

    // With the frame's offset of (-300, 280), the button at (228, -530) lands at (-72, -250) from
    // the root, 30 units above the panel's bottom edge at -280.
    auto claim = Child(frame, "btnClaim", { 228, -530, 0 });
    auto bg = claim->AddComponent<engine::UISprite>();
    bg->SetDimensions(PlayerLevelupView::CLAIM_MIN_WIDTH, 60);
    view->claimBg = bg;
    auto box = claim->AddComponent<engine::BoxCollider>();
    // Same size as the sprite; the two have to change together, or the clickable area no longer
    // matches the picture.
    box->SetSize({ static_cast<float>(PlayerLevelupView::CLAIM_MIN_WIDTH), 60, 0 });
    view->claimBox = box;
    auto button = claim->AddComponent<engine::UIButton>();
    // The handler is given by name, so the compiler does not notice when the view's method is
    // renamed without this string.
    engine::EventDelegate::Add(button->OnClick, { view, "clickClose" });
    view->lblClaim = Label(claim, "lblClaim", {});

    auto tween = root->AddComponent<engine::TweenPosition>();
    tween->To = {};
    tween->Duration = SLIDE_SECONDS;
    // Left disabled so that building the panel does not start the slide. For the HUD that slide is
    // a drop from y 800 to 0 in 0.3 seconds.
    tween->SetEnabled(false);
    engine::EventDelegate::Add(tween->OnFinished, { view, "OnTweenFinish" });
    view->tweenPos = tween;

    if (hud) {
        root->SetLocalPosition(HUD_HIDDEN_AT);
        // Over the HUD's buttons it slides in front of, which have no panel of their own.
        root->AddComponent<engine::UIPanel>()->SetDepth(HUD_PANEL_DEPTH);
    }
    // The view goes on once its references are filled, as the reward cell does; the mediator
    // component follows it, on the dialog only.
    root->Attach(view);
    if (!hud)
        root->AddComponent<__RegisterMediator>();
}

constexpr FrameTemplates::Page PAGES[] {
    { ContentID::PLAYERLEVELUPVIEW_CONTENT, [](const Obj& root) { BuildLevelup(root, false); } },
};

}

void PlayerTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
    engine::Resources::RegisterTemplate(std::string(HUD_LEVELUP), [](const Obj& root) { BuildLevelup(root, true); });
}

// Only the dialog page goes into the library; the HUD form is registered in Register alone.
void PlayerTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }

std::shared_ptr<PlayerLevelupView> PlayerTemplates::BuildHudLevelup(const Obj& parent)
{
    const auto tmpl = engine::Resources::LoadTemplate(std::string(HUD_LEVELUP));
    if (!tmpl)
        return nullptr;
    // Each call makes a new copy under parent, and the view returned belongs to that copy, not to
    // the template.
    auto root = SceneObject::Instantiate(*tmpl, parent);
    auto view = root->GetComponent<PlayerLevelupView>();
    // The floating layer holds it hidden until a level-up shows it.
    root->SetActive(false);
    return view;
}
