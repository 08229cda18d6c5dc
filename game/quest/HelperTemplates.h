#pragma once
#include "engine/SceneObject.h"
#include <memory>

struct PrefabLib;
class HelperTip;

// The built-in templates of the advice panel ("help_content") with its row, and the
// adviser's tip bubble the HUD carries beside its advice button.
struct HelperTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
    static std::shared_ptr<HelperTip> BuildHelperTip(const std::shared_ptr<engine::SceneObject>& parent);
};
