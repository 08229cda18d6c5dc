#pragma once
#include <string>

namespace engine {

class SceneObject;
class SceneManager;

// A text picture of a scene tree: one line an object, indented by depth, with its
// active state, local position and what its components show (label texts).
std::string DumpObject(const SceneObject& object);
std::string DumpScenes(SceneManager& scenes);

}
