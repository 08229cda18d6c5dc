/*
 * Holds the step on show and turns taps into its completion or into leaving the task.
 * MakeStepReady stores the step and readies box and highlights; Update then watches the mouse
 * while target markers report their own clicks. Both ways of completing meet in StartCompleting,
 * whose routine blocks input for a frame, clears the step and raises OnCompleteStep.
 */
#include "game/quest/TutorialView.h"
#include "content/LanguageManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/quest/TutorialHighlightsHandler.h"
#include "game/quest/TutorialSpeechBox.h"
#include "game/quest/TutorialViewMediator.h"

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<TutorialView, TutorialViewMediator>();
}

std::shared_ptr<TutorialHighlightsHandler> TutorialView::HighlightsHandler() const { return highlightsHandler.Get(); }

void TutorialView::SetIsInteractivityEnabled(bool enabled)
{
    isInteractivityEnabled = enabled;
    for (const auto& camera : engine::UICamera::List()) {
        camera->UseTouch = enabled;
        camera->UseMouse = enabled;
    }
}

void TutorialView::Awake()
{
    (void)registered;
    instance = std::static_pointer_cast<TutorialView>(shared_from_this());
    if (auto* o = Object()) {
        highlightsHandler = o->AddComponent<TutorialHighlightsHandler>();
        // A negative x scale mirrors the whole overlay for right-to-left languages.
        if (LanguageManager::isGameLangRTL())
            o->SetLocalScale({ -1, 1, 1 });
    }
    if (auto box = SpeechBox.Get())
        box->Clear();
}

void TutorialView::OnDestroy()
{
    // A newer view may have taken the slot in its Awake, so only the current holder empties it.
    if (instance.Get().get() == this)
        instance.Reset();
}

void TutorialView::RemapReferences(const engine::ReferenceMap& map) { map.Remap(SpeechBox); }

void TutorialView::MakeStepReady(const TutorialStepVO& step)
{
    isStepReady = true;
    currentStep = step;
    // The box first: the handler spares its button only when it already shows.
    if (auto box = SpeechBox.Get())
        box->MakeStepReady();
    if (auto handler = highlightsHandler.Get())
        handler->MakeStepReady();
}

void TutorialView::HighlightsHandlerMakeStepReady()
{
    auto handler = highlightsHandler.Get();
    if (!handler)
        return;
    // isReady is set before the delay ends, so a second call within the 0.1 s goes straight to the
    // handler.
    if (!isReady) {
        isReady = true;
        handler->Invoke("MakeStepReady", 0.1f);
        return;
    }
    handler->MakeStepReady();
}

void TutorialView::Clear()
{
    // A cleared step takes no taps until the next one is ready.
    isStepReady = false;
    currentStep = {};
    if (auto handler = highlightsHandler.Get())
        handler->Clear();
    if (auto box = SpeechBox.Get())
        box->Clear();
}

void TutorialView::CompleteCurrentStep()
{
    if (isStepReady)
        StartCompleting();
}

void TutorialView::CompleteCurrentStepOnNotification() { StartCompleting(); }

void TutorialView::StartCompleting()
{
    auto* o = Object();
    if (!o || !o->ActiveInHierarchy() || isCompleting)
        return;
    // Set before the routine starts, so a tap and a notification in the same frame complete the
    // step once.
    isCompleting = true;
    StartCoroutine(CompleteRoutine(std::static_pointer_cast<TutorialView>(shared_from_this())));
}

engine::Routine TutorialView::CompleteRoutine(std::weak_ptr<TutorialView> weak)
{
    if (auto view = weak.lock()) {
        view->isStepReady = false;
        view->SetIsInteractivityEnabled(false);
    }
    co_await engine::NextFrame();
    // Locked afresh, since the routine holds no strong reference over the frame and the view may
    // be gone.
    auto view = weak.lock();
    if (!view)
        co_return;
    view->isCompleting = false;
    view->SetIsInteractivityEnabled(true);
    // Clearing comes before raising: a listener may show the next step at once, and a later Clear
    // would wipe it.
    view->Clear();
    view->OnCompleteStep.Raise(*view);
}

void TutorialView::HandleMouseClick()
{
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    const bool released = engine::Input::GetMouseButtonUp(0);
    // Only a step with highlights, none of them clickable, is completed by a tap anywhere. The
    // press arms it and the release completes it, even when both fall in one frame.
    if (pressed && isStepReady && currentStep.Highlights && !currentStep.HasClickableHighlight())
        completeStepOnMouseButtonUp = true;
    if (released && completeStepOnMouseButtonUp) {
        completeStepOnMouseButtonUp = false;
        CompleteCurrentStep();
    }
    if (pressed)
        lastClickWasClickableHighlight = false;
    // The highlights are passed as a copy taken now, because completing the step may have emptied
    // currentStep a frame later.
    if (released && IsTaskAbordable)
        StartCoroutine(HandleClickAbort(std::static_pointer_cast<TutorialView>(shared_from_this()), currentStep.Highlights));
}

// One frame later, so that the toolkit's click on a target is taken first.
engine::Routine TutorialView::HandleClickAbort(std::weak_ptr<TutorialView> weak, std::optional<std::vector<TutorialStepVO::HighlightVO>> highlights)
{
    co_await engine::NextFrame();
    auto view = weak.lock();
    if (view && highlights && !view->lastClickWasClickableHighlight)
        view->OnTaskAbort.Raise();
}

void TutorialView::OnClickHighlightTargetMarker(const TutorialHighlightTargetMarker& marker, bool isPreClick)
{
    if (!currentStep.Highlights)
        return;
    for (const auto& highlight : *currentStep.Highlights) {
        if (!highlight.Clickable || highlight.TargetID != marker.ID)
            continue;
        // Set for a pre-click too, which keeps HandleClickAbort from leaving the task; only the
        // full click completes the step.
        lastClickWasClickableHighlight = true;
        if (!isPreClick)
            CompleteCurrentStep();
        return;
    }
}
