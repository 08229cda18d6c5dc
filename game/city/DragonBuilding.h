#pragma once
#include "game/city/SpecialBuilding.h"
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
}
class DragonVO;

// The dragon's lair in the city: the egg of the default dragon with its hatch countdown,
// or, once it has hatched, the dragon's level with the dragon perched at the city's
// dragon point.
class DragonBuilding final : public engine::Cloneable<DragonBuilding, SpecialBuilding> {
public:
    static constexpr float COUNTDOWN_PERIOD = 1;

    std::shared_ptr<DragonVO> dragon;
    // The egg.
    engine::Weak<engine::SceneObject> mesh;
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

    std::string_view TypeName() const override { return "DragonBuilding"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;

private:
    // The city's dragon point object; null without a city.
    std::shared_ptr<engine::SceneObject> DragonPoint() const;
};
