#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}
class DragonSkillVO;
class DragonTalentVO;

// A skill: its icon, the level that unlocks it and, when asked, a lock while it is locked.
// The ability view lists them; the upgrade pages show them with the lock.
class DragonAbilitySkillItem final : public engine::Cloneable<DragonAbilitySkillItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "DragonAbilitySkillItem";

    std::shared_ptr<DragonSkillVO> skill;
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UILabel> name;
    engine::Weak<engine::SceneObject> locker;

    using ViewListItem::SetData;
    void SetData(const std::shared_ptr<DragonSkillVO>& skillVO, bool isShowUnlocker);
    void ShowTooltip();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "DragonAbilitySkillItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// A talent: its icon, the stage that unlocks it and, when asked, a lock while it is locked.
class DragonAbilityTalentItem final : public engine::Cloneable<DragonAbilityTalentItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "DragonAbilityTalentItem";

    std::shared_ptr<DragonTalentVO> talent;
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UILabel> name;
    engine::Weak<engine::SceneObject> locker;

    using ViewListItem::SetData;
    void SetData(const std::shared_ptr<DragonTalentVO>& talentVO, bool isShowUnlocker);
    void ShowTooltip();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "DragonAbilityTalentItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
