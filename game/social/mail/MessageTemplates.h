#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace engine {
class SceneObject;
}

// The mailbox's list templates, one a mail type, under the paths the mailbox loads them from.
struct MessageTemplates final {
    // A mail type and the builder of its list template.
    using Template = std::pair<int64_t, void (*)(const std::shared_ptr<engine::SceneObject>&)>;

    static std::string PathOf(int64_t type);
    // Each type's builder under its path.
    static void Register(std::span<const Template> templates);
};
