#pragma once
#include "core/mvc/Mediator.h"
#include "game/city/SpecialBuilding.h"
#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UIPanel;
class UISprite;
}

// The event centre of the city: a tap opens the event window; a shaking "new" mark while
// something new waits, and now and then a speech bubble with a hint.
class ActivityBuilding final : public engine::Cloneable<ActivityBuilding, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/Building/activity/activity";
    static constexpr float TIP_SECONDS = 10;
    static constexpr float ARROW_X = -9.6f;
    static constexpr int32_t TIP_PADDING_X = 18;
    static constexpr int32_t TIP_PADDING_Y = 20;

    // Left open: nothing raises it.
    std::function<void(bool)> UpdateCityTipHandler;
    engine::Weak<engine::UIPanel> lightPanel;
    engine::Weak<engine::UISprite> tip;
    std::array<engine::Weak<engine::SceneObject>, 4> objArray;
    engine::Weak<engine::UISprite> sprite;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::SceneObject> effect;
    engine::Weak<engine::SceneObject> tipObj;
    engine::Weak<engine::UILabel> lblTips;
    engine::Weak<engine::UISprite> tipBG;
    engine::Weak<engine::SceneObject> arrow;

    void CheckState();
    void ShowTip();
    void HideTip();
    void TweenComplete();
    void OpenDialog() override;
    void UpdateColor(engine::Color color) override;
    void ShowActivityEffect();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityBuilding"; }
    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetUp() override;

private:
    bool BubbleShown() const;
    void StopShake();
};

// Refreshes the building's mark when the seen state changes or the city shows again.
class ActivityBuildingMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "ActivityBuildingMediator";
    explicit ActivityBuildingMediator(const std::shared_ptr<ActivityBuilding>& view) : Mediator(NAME, std::any(view)), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    engine::Weak<ActivityBuilding> m_view;
};
