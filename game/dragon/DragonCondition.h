#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UITexture;
}
class DragonVO;

// What opens a dragon's egg: a level of another dragon and a count of an item, each with
// an ok or a bad mark, and the hatch button, enabled once both are met ("dragon_condition",
// in the quick window).
class DragonCondition final : public ZRContent {
public:
    std::shared_ptr<DragonVO> dragon;
    engine::Weak<engine::SceneObject> dragonCondition;
    engine::Weak<engine::UITexture> dragonLevelIcon;
    engine::Weak<engine::UILabel> dragonLevelName;
    engine::Weak<engine::UILabel> dragonLevelNum;
    engine::Weak<engine::SceneObject> dragonLevelOk;
    engine::Weak<engine::SceneObject> dragonLevelBad;
    engine::Weak<engine::SceneObject> itemCondition;
    engine::Weak<engine::UITexture> itemIcon;
    engine::Weak<engine::UILabel> itemName;
    engine::Weak<engine::UILabel> itemNum;
    engine::Weak<engine::SceneObject> itemOk;
    engine::Weak<engine::SceneObject> itemBad;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UIButton> btnHatch;
    engine::Weak<engine::UILabel> lblHatch;

    void setData(const std::shared_ptr<DragonVO>& dragonVO);
    // Starts incubating and closes the quick window.
    void OnClickHatch();

    std::string_view TypeName() const override { return "DragonCondition"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void NoConditions();
};

class DragonConditionMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonConditionMediator";
    explicit DragonConditionMediator(const std::shared_ptr<DragonCondition>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<DragonCondition> m_view;
};
