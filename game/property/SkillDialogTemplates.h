#pragma once
#include <memory>

namespace engine {
class SceneObject;
}
struct PrefabLib;
class SkillNode;

// The built-in templates of the skill dialog, its two tree pages and the skill
// information window. The tree pages draw the skill table's skills of their tree.
struct SkillDialogTemplates final {
    // Nodes of a tree page: this many a column, this far apart.

    static void Register();
    static void AddTo(PrefabLib& lib);
    // A node object named name: icon over its background, level label over its
    // background, grade badge, a tap to OnSkillClick.
    static std::shared_ptr<SkillNode> BuildNode(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name);
};
