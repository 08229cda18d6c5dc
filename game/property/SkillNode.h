#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
}

// One skill of a tree picture (or of the information window): icon, level text, grade
// badge and the lines to its prerequisites, each line named after the prerequisite's id
// or "own". A tap passes the node up as "showSkillInfoWindow".
class SkillNode final : public engine::Cloneable<SkillNode> {
public:
    static constexpr std::string_view OWN_LINE = "own";
    static constexpr std::string_view SHOW_SKILL_INFO = "showSkillInfoWindow";

    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UISprite> grade;
    engine::Weak<engine::UILabel> level;
    std::vector<engine::Weak<engine::SceneObject>> lines;

    std::string ID;
    int32_t Level { 0 };
    int32_t Type { 0 };
    bool isSkillLock { false };
    int32_t maxLevel { 0 };
    engine::Weak<engine::UISprite> icoBG;
    engine::Weak<engine::UISprite> levelBG;

    // isCondition: a prerequisite node of the information window, which shows the level
    // alone.
    void set(const std::string& id, int32_t level, bool isCondition);
    void OnSkillClick();
    void HandleOnRenderCallback(const std::shared_ptr<engine::Material>& material);

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SkillNode"; }
    bool WantsUpdate() const override { return false; }

private:
    void setLevelText(bool isCondition);
    void setGrade();
    void showLines();
    void hideLines();
    std::shared_ptr<engine::SceneObject> Line(std::string_view name) const;

    bool m_renderBound { false };
};
