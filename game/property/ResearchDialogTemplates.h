#pragma once
#include <memory>
#include <string>

namespace engine {
class SceneObject;
}
struct PrefabLib;
class ResearchNode;

// The built-in templates of the research board, its seven tree pages and the research
// information dialog, and the job circle the nodes use. A tree page draws the research
// table's researches of its kind.
struct ResearchDialogTemplates final {
    static constexpr int ICON_SIZE = 100;

    static void Register();
    static void AddTo(PrefabLib& lib);
    // A node object: icon over its background, level label over its background, grade
    // badge, an optional name label, a tap to OnResearchClick.
    static std::shared_ptr<ResearchNode> BuildNode(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name, bool withName);
};
