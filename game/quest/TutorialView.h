#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/city/HandlerList.h"
#include "game/quest/TutorialStepVO.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Template;
}
class TutorialHighlightTargetMarker;
class TutorialHighlightsHandler;
class TutorialSpeechBox;

// The tutorial's overlay over any screen: shows the step the proxy triggered with its
// speech box and highlights, blocks the rest while the task is not abortable, and
// notices the taps that complete the step or leave the task.
class TutorialView final : public engine::Cloneable<TutorialView> {
public:
    // A highlight template; the one marked default serves highlights that name none.
    struct HighlightPrefab {
        std::string ID;
        std::shared_ptr<engine::Template> Prefab;
        bool IsDefault { false };
    };

    // The one view in the scene; empty while there is none.
    inline static engine::Weak<TutorialView> instance;

    bool IsTaskAbordable { false };
    bool lastClickWasClickableHighlight { false };
    // The highlights were prepared once through the delayed path.
    bool isReady { false };
    bool isStepReady { false };
    // All empty when no step is shown.
    TutorialStepVO currentStep;
    engine::Weak<TutorialSpeechBox> SpeechBox;
    // Raised once per completed step, with the view as sender.
    HandlerList<TutorialView&> OnCompleteStep;
    bool completeStepOnMouseButtonUp { false };
    HandlerList<> OnTaskAbort;
    std::vector<HighlightPrefab> HighlightPrefabs;

    TutorialView() = default;
    // A copy has no listeners and no state of a step.
    TutorialView(const TutorialView& other) : Cloneable(other), SpeechBox(other.SpeechBox), HighlightPrefabs(other.HighlightPrefabs) { }

    const TutorialStepVO& CurrentStep() const { return currentStep; }
    std::shared_ptr<TutorialHighlightsHandler> HighlightsHandler() const;

    bool IsInteractivityEnabled() const { return isInteractivityEnabled; }
    // Touch and mouse of every UI camera.
    void SetIsInteractivityEnabled(bool enabled);

    void MakeStepReady(const TutorialStepVO& step);
    // The first time in the view's life 0.1 s later, at once afterwards.
    void HighlightsHandlerMakeStepReady();
    void Clear();
    // Only while the view is active and the step ready (so one tap completes one step):
    // one frame without input, then the step is cleared and OnCompleteStep raised.
    void CompleteCurrentStep();
    // The step's completion notification: completes a step that still waits as well.
    void CompleteCurrentStepOnNotification();
    void OnClickHighlightTargetMarker(const TutorialHighlightTargetMarker& marker, bool isPreClick);

    void Awake() override;
    void Update() override { HandleMouseClick(); }
    // Hiding ends a running completion's routine.
    void OnDisable() override { isCompleting = false; }
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "TutorialView"; }

private:
    void HandleMouseClick();
    void StartCompleting();
    static engine::Routine CompleteRoutine(std::weak_ptr<TutorialView> view);
    static engine::Routine HandleClickAbort(std::weak_ptr<TutorialView> view, std::optional<std::vector<TutorialStepVO::HighlightVO>> highlights);

    engine::Weak<TutorialHighlightsHandler> highlightsHandler;
    bool isInteractivityEnabled { true };
    // A completion runs: its frame passes before any other may start.
    bool isCompleting { false };
};
