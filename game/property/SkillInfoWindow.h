#pragma once
#include "engine/Math.h"
#include "game/property/SkillNode.h"
#include "game/property/SkillProxy.h"
#include "game/property/SkillTreeView.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
}

// The information window of a touched skill ("skillinfo_window_content", in the top
// window): the effect now and at the next level with the learn button, or, for a locked
// skill, the prerequisite skills.
class SkillInfoWindow final : public engine::Cloneable<SkillInfoWindow, ZRContent> {
public:
    // Prerequisite nodes stand this far apart, centred on the template's place.
    static constexpr float REQ_SPACING = 120;

    engine::Weak<SkillNode> mainSkill;
    engine::Weak<SkillNode> reqSkillTemplate;
    engine::Weak<engine::UILabel> skillDescLabel;
    engine::Weak<engine::UILabel> requirementLabel;
    engine::Weak<engine::UILabel> researchLabel;
    engine::Weak<engine::UILabel> thisRankLabel;
    engine::Weak<engine::UILabel> nextRankLabel;
    engine::Weak<engine::UIProgressBar> thisRankProgress;
    engine::Weak<engine::UIProgressBar> nextRankProgress;
    engine::Weak<engine::UIButton> researchButton;
    engine::Weak<engine::UILabel> maxlevelLabel;
    engine::Weak<engine::SceneObject> infoGO;
    engine::Weak<engine::SceneObject> requirementGO;
    engine::Weak<engine::SceneObject> skillChangeAnimation;
    std::vector<std::shared_ptr<engine::SceneObject>> reqSkills;
    SkillProxy::SkillPtr nextSkillVO;
    engine::Weak<SkillTreeView> skillTreeView;
    engine::Color resButtonTextColor { engine::Color::White() };

    void initData(const std::shared_ptr<SkillTreeView>& tree);
    void OnClickResearch();
    // "%" for an effect id that is a multiple of 10, else nothing.
    static std::string unitType(int32_t effectId);
    void PlayChangeAnimation();

    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SkillInfoWindow"; }
    bool WantsUpdate() const override { return false; }

private:
    void ShowRequirements(const ZRClient::SkillVO& shown);
    void ShowEffect(const SkillNode& node, const ZRClient::SkillVO& shown);
    void DestroyRequirements();
    bool m_labelGreyed { false };
};

class SkillInfoWindowMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SkillInfoWindowMediator";
    explicit SkillInfoWindowMediator(const std::shared_ptr<SkillInfoWindow>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
};
