#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string>
#include <string_view>

class QuickWindow;
class TutorialSpeechBoxQuickWindow;
namespace engine {
class UIButton;
}

// The tutorial view's speech box: shows a step's text in the quick window and hides it
// one frame after the step, unless the next step's text comes first.
class TutorialSpeechBox final : public engine::Cloneable<TutorialSpeechBox> {
public:
    // The pending hide started by Clear, on the quick window.
    engine::RoutineHandle clearCoroutineInstance;

    TutorialSpeechBox() = default;
    TutorialSpeechBox(const TutorialSpeechBox& other) : Cloneable(other) { }

    static std::shared_ptr<::QuickWindow> QuickWindow();
    static std::shared_ptr<TutorialSpeechBoxQuickWindow> QuickWindowSpeechBox();
    static std::shared_ptr<engine::UIButton> Button();

    void MakeStepReady();
    void Clear();
    // The box was taken away with the quick window (a change of scene closes every
    // window): while its step still waits for its tap and blocks every other control, the
    // next frame shows it again, so the one control the step leaves does not go with it.
    void KeepForItsStep(const std::string& text);

    std::string_view TypeName() const override { return "TutorialSpeechBox"; }
    bool WantsUpdate() const override { return false; }

private:
    static engine::Routine HideNextFrame(engine::Weak<::QuickWindow> window);
    static engine::Routine ShowAgainNextFrame(engine::Weak<TutorialSpeechBox> box, std::string text);
    // The step the view shows speaks this text and holds the other colliders off.
    static bool StepBlocksFor(const std::string& text);
};
