#pragma once
#include "engine/Math.h"
#include <memory>
#include <string>

struct PrefabLib;
namespace engine {
class Component;
class SceneObject;
class UIButton;
class UISlider;
}

// The built-in templates of the troop dialogs: the training screen with its rows, the
// troop information, the dismiss dialog and the healing screen.
struct TroopTemplates final {
    // How long each half of the lower panel's flip takes.
    static constexpr float FLIP_SECONDS = 0.15f;

    static void Register();
    static void AddTo(PrefabLib& lib);
    // A slider bar width x 20 with its foreground. One that answers its changes (method on
    // target) can be dragged.
    static std::shared_ptr<engine::UISlider> Slider(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name, engine::Vector3 at,
        const std::shared_ptr<engine::Component>& target = nullptr, const std::string& method = {}, int width = 400);
    // A square button of the given side calling method on target: the steppers beside a
    // count's slider.
    static std::shared_ptr<engine::UIButton> Stepper(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name, engine::Vector3 at,
        const std::shared_ptr<engine::Component>& target, const std::string& method, int side = 60);
};
