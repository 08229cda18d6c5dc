/*
 * Builds the tutorial's objects in code and registers them as templates under fixed paths.
 * Register stores one highlight template for each row of HIGHLIGHTS before the view's template,
 * because the view's builder loads the highlight templates back by the same paths. The speech box
 * content takes another way, through PAGES, which both Register and AddTo hand to FrameTemplates.
 * BuildView then makes the view from its registered template.
 */
#include "game/quest/TutorialTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UISprite.h"
#include "game/quest/SmallFteVipAnimation.h"
#include "game/quest/TutorialSpeechBox.h"
#include "game/quest/TutorialSpeechBoxQuickWindow.h"
#include "game/quest/TutorialView.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include <array>
#include <string>

namespace {

using namespace TemplateParts;

// Above every dialog: the speech box's button takes any tap.
constexpr int BUTTON_DEPTH = 900;

// One row gives one highlight template: id ends its path, sprite is its picture, and size is both
// width and height.
struct HighlightKind {
    std::string_view id;
    std::string_view sprite;
    int size;
};
// "Default" serves highlights that name no template until a starter picks another.
constexpr std::array<HighlightKind, 4> HIGHLIGHTS { {
    { "Slot", "tutorial_highlight_slot", 220 },
    { "Default", "tutorial_highlight_arrow", 120 },
    { "AbordableDefault", "tutorial_highlight_finger", 120 },
    { "CircleDefault", "tutorial_highlight_circle", 140 },
} };

// Used for registering and for loading alike, so the two paths cannot drift apart: "Slot" gives
// "Prefabs/UI/Tutorial/Highlight_Slot".
std::string HighlightPath(std::string_view id) { return std::string(TutorialTemplates::HIGHLIGHT) + std::string(id); }

void BuildViewTemplate(const Obj& root)
{
    root->SetLayer(engine::Layers::UI);
    auto view = std::make_shared<TutorialView>();
    for (const auto& kind : HIGHLIGHTS)
        view->HighlightPrefabs.push_back({ std::string(kind.id), engine::Resources::LoadTemplate(HighlightPath(kind.id)), kind.id == "Default" });
    // SpeechBox is set before the view is attached, so the view's Awake finds a box to clear
    // whenever it runs.
    auto box = std::make_shared<TutorialSpeechBox>();
    view->SpeechBox = box;
    root->Attach(view);
    root->Attach(box);
    // The VIP tutorial's star burst, shown by content for a moment.
    auto stars = engine::SceneObject::Create("vipStarAnimation", root);
    stars->SetActive(false);
    stars->AddComponent<SmallFteVipAnimation>();
    // Last: the mediator's constructor hides the view.
    root->AddComponent<__RegisterMediator>();
}

void BuildSpeechBox(const Obj& root)
{
    auto content = std::make_shared<TutorialSpeechBoxQuickWindow>();
    auto text = Label(root, "Label", { 0, -200, 0 });
    // Depths stack as button 900, this text 901 and highlights 902, so the full-screen button
    // covers neither the text nor a highlight.
    text->SetDepth(BUTTON_DEPTH + 1);
    content->Label = text;
    auto button = Button(root, "Button", {}, content, "ClickButton");
    button->Object()->GetComponent<engine::UISprite>()->SetDepth(BUTTON_DEPTH);
    content->Button = button;
    content->lblOk = Label(button->ObjectPtr(), "lblOk", { 0, -300, 0 });
    content->pressAnywhereLabel = Label(button->ObjectPtr(), "pressAnywhereLabel", { 0, -330, 0 });
    // Runs after the children are made, since the recursion reaches only those that exist by then.
    root->SetLayerRecursively(engine::Layers::UI);
    root->Attach(content);
}

constexpr FrameTemplates::Page PAGES[] {
    { TutorialSpeechBoxQuickWindow::CONTENT_ID, &BuildSpeechBox },
};

}

void TutorialTemplates::Register()
{
    for (const auto& kind : HIGHLIGHTS) {
        // The builder runs after this loop pass has ended, so it captures its own copies of name
        // and size.
        const std::string sprite(kind.sprite);
        const int size = kind.size;
        engine::Resources::RegisterTemplate(HighlightPath(kind.id), [sprite, size](const Obj& root) {
            root->SetLayer(engine::Layers::UI);
            auto picture = root->AddComponent<engine::UISprite>();
            picture->SetSpriteName(sprite);
            picture->SetDimensions(size, size);
            picture->SetDepth(BUTTON_DEPTH + 2);
        });
    }
    engine::Resources::RegisterTemplate(std::string(VIEW), BuildViewTemplate);
    FrameTemplates::RegisterPages(PAGES);
}

void TutorialTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}

std::shared_ptr<TutorialView> TutorialTemplates::BuildView(const std::shared_ptr<engine::SceneObject>& parent)
{
    auto tmpl = engine::Resources::LoadTemplate(std::string(VIEW));
    // A missing template gives null here instead of being dereferenced.
    auto object = tmpl ? engine::SceneObject::Instantiate(*tmpl, parent) : nullptr;
    return object ? object->GetComponent<TutorialView>() : nullptr;
}
