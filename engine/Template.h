#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class SceneObject;

// An object template (the built-in resources' prefabs): a builder that fills a fresh
// root object with its children and components. Instantiate names the copy
// name + "(Clone)".
struct Template final {
    std::string name;
    std::function<void(const std::shared_ptr<SceneObject>& root)> build;
};

}
