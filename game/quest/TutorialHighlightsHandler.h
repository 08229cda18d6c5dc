#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

namespace engine {
class Collider;
}
class TutorialHighlightTargetMarker;

// The tutorial view's highlights: one object from a template of the view over every
// marker a step names, kept over its target every 0.033 s; while the task is not
// abortable every other collider and every scroll view is off until the step ends.
class TutorialHighlightsHandler final : public engine::Component {
public:
    static constexpr float UPDATE_PERIOD = 0.033f;

    // Each collider with the enabled flag it had before the step turned it off.
    std::map<std::weak_ptr<engine::Collider>, bool, std::owner_less<std::weak_ptr<engine::Collider>>> colliderEnabledFlags;
    // Each highlight object with its marker; used under highlightsLock only.
    std::map<std::shared_ptr<engine::SceneObject>, engine::Weak<TutorialHighlightTargetMarker>> highlights;

    // Prepares the current step of the tutorial view.
    void MakeStepReady();
    void UpdateHighlights();
    void Clear();
    static void SetScrollViewsEnabled(bool isEnabled);

    void Start() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "TutorialHighlightsHandler"; }
    bool WantsUpdate() const override { return false; }

private:
    // Re-entrant: placing runs inside the preparation's lock.
    std::recursive_mutex highlightsLock;
};
