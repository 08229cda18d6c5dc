#pragma once
#include "engine/SceneObject.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}

// The view of one research: a node of a research tree, the head of the research dialog
// and the research rows of a building's details. So far what those read of it.
class ResearchNode final : public engine::Cloneable<ResearchNode> {
public:
    static constexpr std::string_view TYPE_NAME = "ResearchNode";

    // May be absent.
    engine::Weak<engine::UILabel> name;
    // The research id as decimal text.
    std::string ID;
    int32_t Level { 0 };

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
