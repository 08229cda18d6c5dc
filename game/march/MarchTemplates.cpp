/*
 * Builds the scout dialog's page in code and offers it to the frame system. One table pairs the
 * content id with its builder and feeds both the page registration and the prefab library, so an
 * entry added there reaches both.
 */
#include "game/march/MarchTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "game/march/ScoutView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include <string>

namespace {

using TemplateParts::Label;

// Captions on the left, their values beside them, the time under them, then the
// description and the button.
void ScoutPage(const TemplateParts::Obj& root)
{
    auto view = std::make_shared<ScoutView>();
    view->lblPosition = Label(root, "lblPosition", { -200, 110, 0 });
    view->lblPositionValue = Label(root, "lblPositionValue", { 0, 110, 0 });
    view->lblCost = Label(root, "lblCost", { -200, 70, 0 });
    view->lblCostValue = Label(root, "lblCostValue", { 0, 70, 0 });
    view->lblTime = Label(root, "lblTime", { 0, 30, 0 });
    auto desc = Label(root, "lblDesc", { 0, -20, 0 });
    // The width is fixed and the height follows the text, so a long description wraps into more
    // lines instead of widening the page.
    desc->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    desc->SetWidth(440);
    view->lblDesc = desc;
    auto button = TemplateParts::Button(root, "btnScout", { 0, -110, 0 }, view, "OnScout");
    view->btnScout = button;
    view->lblScout = Label(button->ObjectPtr(), "lblScout");
    // The view is attached once its fields are set, and the mediator component is added after it.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

constexpr FrameTemplates::Page PAGES[] {
    { ContentID::SCOUT_VIEW, &ScoutPage },
};

}

void MarchTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void MarchTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
