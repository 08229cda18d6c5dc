#pragma once
#include <memory>
#include <string_view>

namespace engine {
class SceneObject;
}
struct PrefabLib;
class TutorialView;

// The built-in templates of the tutorial: the view with its highlight templates, its
// speech box and its mediator's registration, and the quick window's speech box content.
struct TutorialTemplates final {
    static constexpr std::string_view VIEW = "Prefabs/UI/Tutorial/TutorialView";
    static constexpr std::string_view HIGHLIGHT = "Prefabs/UI/Tutorial/Highlight_";

    static void Register();
    static void AddTo(PrefabLib& lib);
    // The view under parent (the interface root); null when its template is not registered.
    static std::shared_ptr<TutorialView> BuildView(const std::shared_ptr<engine::SceneObject>& parent);
};
