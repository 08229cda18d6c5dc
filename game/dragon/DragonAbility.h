#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
class DragonAbilityTalentItem;
class DragonSkillVO;
class DragonTalentVO;
class DragonVO;

// A dragon's skills as a list and its talents in the fixed row of talent items, each with
// the requirement that unlocks it ("dragon_ability"). Filled once when it opens.
class DragonAbility final : public BaseListView {
public:
    std::vector<std::shared_ptr<DragonSkillVO>> skillList;
    std::vector<std::shared_ptr<DragonTalentVO>> talentList;
    std::vector<engine::Weak<DragonAbilityTalentItem>> talentItems;
    engine::Weak<engine::UILabel> skillTitle;
    engine::Weak<engine::UILabel> talentTitle;

    // Talent items beyond the dragon's talents keep what the template shows.
    void SetData(const std::shared_ptr<DragonVO>& dragon);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override { return static_cast<int>(skillList.size()); }

    std::string_view TypeName() const override { return "DragonAbility"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class DragonAbilityMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonAbilityMediator";
    explicit DragonAbilityMediator(const std::shared_ptr<DragonAbility>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // The dragon's name as the title, its skills and talents in the view.
    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<DragonAbility> m_view;
};
