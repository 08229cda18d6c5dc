#pragma once
#include "engine/Math.h"
#include <memory>
#include <string>

namespace engine {
class SceneObject;
}
class BuildInfoEffect;

// The building effect panel as the building dialogs lay it out: four effect rows 60 apart,
// the troop panel and the four resource rows, each panel hidden until a fill shows it.
struct BuildInfoEffectTemplate final {
    static std::shared_ptr<BuildInfoEffect> Build(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name, engine::Vector3 at);
};
