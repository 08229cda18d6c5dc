/*
 * Builds the job bar's object tree in code: the widgets become children of one root, and the bar
 * component keeps references to those it refreshes later. The bar is created before its buttons
 * because they bind to it, and it is attached to the root last, when its references are set.
 */
#include "game/city/WorkerBarTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "ui/frame/TemplateParts.h"

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;

std::shared_ptr<WorkerSpeedAndCancelBar> WorkerBarTemplate::Build(const std::shared_ptr<engine::SceneObject>& parent, engine::Vector3 at)
{
    auto root = Child(parent, "WorkerSpeedAndCancelBar", at);
    auto bar = std::make_shared<WorkerSpeedAndCancelBar>();

    // Positions count from the root's origin: with a width of 460 the slider starts at x = -230,
    // and the buttons sit at 330 and 510.
    auto sliderObject = Child(root, "progressBar", { -BAR_WIDTH / 2.f, 0, 0 });
    auto background = Child(sliderObject, "background")->AddComponent<engine::UISprite>();
    background->SetDimensions(BAR_WIDTH, BAR_HEIGHT);
    auto foreground = Child(sliderObject, "foreground")->AddComponent<engine::UISprite>();
    foreground->SetDimensions(BAR_WIDTH, BAR_HEIGHT);
    // Progress only: the player does not drag it.
    auto slider = sliderObject->AddComponent<engine::UISlider>();
    slider->Background = std::static_pointer_cast<engine::UIWidget>(background);
    slider->Foreground = std::static_pointer_cast<engine::UIWidget>(foreground);
    bar->progressBar = slider;
    bar->lblTime = Label(root, "lblTime");
    bar->lblDesc = Label(root, "lblDesc", { -BAR_WIDTH / 2.f, 40, 0 });

    // The handler names are keys in the bar's Methods table, so a rename has to change both
    // places.
    auto speedup = Button(root, "btnSpeedup", { BAR_WIDTH / 2.f + 100, 0, 0 }, bar, "OnSpeedUp");
    bar->btnSpeedup = speedup;
    bar->lblSpeedup = Label(speedup->ObjectPtr(), "lblSpeedup");
    bar->btnCancel = Button(root, "btnCancel", { BAR_WIDTH / 2.f + 280, 0, 0 }, bar, "OnCancel");

    root->Attach(bar);
    return bar;
}
