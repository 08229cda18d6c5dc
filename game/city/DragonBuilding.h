#pragma once
#include "engine/Routine.h"
#include "game/city/SpecialBuilding.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
}
class DragonPoint;
class DragonVO;

// The dragon's lair in the city: the egg of the default dragon with its hatch countdown,
// or, once it has hatched, the dragon's level with the dragon perched at the city's
// dragon point.
class DragonBuilding final : public engine::Cloneable<DragonBuilding, SpecialBuilding> {
public:
    static constexpr float COUNTDOWN_PERIOD = 1;

    using DragonHandler = std::function<void(const std::shared_ptr<DragonVO>&)>;
    // The hatching show's times from its start.
    static constexpr float GLOW_OFF_AT = 3, BIRTH_AT = 4.2f, HATCHED_AT = 6, GROW_AT = 8, TAP_BACK_AT = 9;

    std::shared_ptr<DragonVO> dragon;
    // The type whose model the dragon point carries.
    int32_t preDragonType { -1 };
    // A model check is due on the next frame.
    bool isShowDragon { false };
    engine::Weak<DragonPoint> dragonPoint;
    DragonHandler ClickHandler;
    DragonHandler OpenDragonEggHandler;
    // The egg, with its box collider and alpha tween.
    engine::Weak<engine::SceneObject> mesh;
    engine::Weak<engine::SceneObject> eggGlowEffect, dragonBirthEffect;
    engine::Weak<engine::SceneObject> countDownGroup;
    engine::Weak<engine::UILabel> lblCountDown, lblLevel;
    // The tap hint over an egg that can be opened or hatched.
    engine::Weak<engine::SceneObject> hand;

    // Keeps the dragon; no dragon hides the lair.
    void Show(std::shared_ptr<DragonVO> shown);
    using BaseBuilding::UpdateStatus;
    void UpdateStatus();
    void ShowDragonEgg();
    void ShowDragon();
    void updatetime();
    void OpenDialog() override;
    void ShowTransforming();

    std::string_view TypeName() const override { return "DragonBuilding"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    void Update() override;

protected:
    void SetUp() override;

private:
    // The city's dragon point object; null without a city.
    std::shared_ptr<engine::SceneObject> PointObject() const;
    void LoadModel();
    // The dragon point's component, found on first use.
    std::shared_ptr<DragonPoint> Perch();
    engine::Routine Transforming();
};
