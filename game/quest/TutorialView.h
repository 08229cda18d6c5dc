#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Template;
}

// The tutorial's overlay: the step it shows, its highlight and its speech box. So far
// the state that clearing resets and its highlight templates; the tutorial subsystem
// draws it.
class TutorialView final : public engine::Cloneable<TutorialView> {
public:
    // A highlight template; the one marked default serves highlights that name none.
    struct HighlightPrefab {
        std::string ID;
        std::shared_ptr<engine::Template> Prefab;
        bool IsDefault { false };
    };

    // The overlay in the scene; empty while there is none.
    inline static engine::Weak<TutorialView> instance;

    int32_t step { 0 };
    std::string highlight;
    std::string speech;
    std::vector<HighlightPrefab> HighlightPrefabs;

    // No step, no highlight, no speech box.
    void Clear();

    void Awake() override;
    void OnDestroy() override;
    std::string_view TypeName() const override { return "TutorialView"; }
    bool WantsUpdate() const override { return false; }
};
