/*
 * Brings the current step's text into the shared quick window. MakeStepReady cancels a pending
 * hide, opens the window if needed and hands the text to its content. Clear only schedules the
 * hide for the next frame, so two speeches in a row use one open window. KeepForItsStep leads back
 * to MakeStepReady when the content was destroyed while its step still blocks.
 */
#include "game/quest/TutorialSpeechBox.h"
#include "game/quest/TutorialHighlightsHandler.h"
#include "game/quest/TutorialSpeechBoxQuickWindow.h"
#include "game/quest/TutorialView.h"
#include "ui/popup/QuickWindow.h"
#include <string>

std::shared_ptr<::QuickWindow> TutorialSpeechBox::QuickWindow() { return ::QuickWindow::instance.Get(); }

std::shared_ptr<TutorialSpeechBoxQuickWindow> TutorialSpeechBox::QuickWindowSpeechBox()
{
    auto window = QuickWindow();
    auto* o = window ? window->Object() : nullptr;
    return o ? o->GetComponentInChildren<TutorialSpeechBoxQuickWindow>(true) : nullptr;
}

std::shared_ptr<engine::UIButton> TutorialSpeechBox::Button()
{
    auto box = QuickWindowSpeechBox();
    return box ? box->Button.Get() : nullptr;
}

void TutorialSpeechBox::MakeStepReady()
{
    auto view = TutorialView::instance.Get();
    if (!view || view->currentStep.SpeechText.empty())
        return;
    auto window = QuickWindow();
    // A hide left running would close the window on the new step's text one frame later.
    if (window && clearCoroutineInstance.Valid())
        window->StopCoroutine(clearCoroutineInstance);
    clearCoroutineInstance = {};
    if (window && !window->IsShowUI())
        window->Show(std::string(TutorialSpeechBoxQuickWindow::CONTENT_ID), std::any());
    auto box = QuickWindowSpeechBox();
    if (!box)
        return;
    // The full-screen button appears only when no highlight is clickable, so that it does not
    // cover the target to be tapped.
    box->Show(TutorialSpeechBoxQuickWindow::Settings { view->currentStep.SpeechText, !view->currentStep.HasClickableHighlight() }, false);
}

void TutorialSpeechBox::Clear()
{
    auto window = QuickWindow();
    auto* o = window ? window->Object() : nullptr;
    if (!o || !o->ActiveInHierarchy())
        return;
    clearCoroutineInstance = window->StartCoroutine(HideNextFrame(window));
}

engine::Routine TutorialSpeechBox::HideNextFrame(engine::Weak<::QuickWindow> weak)
{
    co_await engine::NextFrame();
    // The window may have gone during the wait, or its content may have changed; without a speech
    // box in it, it is left open.
    if (auto window = weak.Get(); window && QuickWindowSpeechBox())
        window->Hide();
}

bool TutorialSpeechBox::StepBlocksFor(const std::string& text)
{
    auto view = TutorialView::instance.Get();
    auto* o = view ? view->Object() : nullptr;
    if (!o || !o->ActiveInHierarchy() || text.empty() || view->currentStep.SpeechText != text)
        return false;
    auto handler = view->HighlightsHandler();
    // A non-empty flag map means that colliders were turned off and Clear has not run since.
    return handler && !handler->colliderEnabledFlags.empty();
}

void TutorialSpeechBox::KeepForItsStep(const std::string& text)
{
    auto* o = Object();
    if (!o || !o->ActiveInHierarchy() || IsDestroyed() || !StepBlocksFor(text))
        return;
    StartCoroutine(ShowAgainNextFrame(std::static_pointer_cast<TutorialSpeechBox>(shared_from_this()), text));
}

engine::Routine TutorialSpeechBox::ShowAgainNextFrame(engine::Weak<TutorialSpeechBox> weak, std::string text)
{
    co_await engine::NextFrame();
    auto self = weak.Get();
    auto box = QuickWindowSpeechBox();
    // Checked again after the wait: the step may have ended or another box may have appeared
    // within that frame.
    if (self && StepBlocksFor(text) && (!box || box->IsDestroyed()))
        self->MakeStepReady();
}
