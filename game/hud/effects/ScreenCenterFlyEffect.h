#pragma once
#include "engine/Math.h"
#include "game/hud/effects/FlyEffect.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Routine;
}

// Experience and power changes in the middle of the screen after the player record
// changes, then a particle burst from each gained line to the avatar or to the power
// counter; on arrival "collect_xp_effect" or "collect_power_effect" flashes that element.
// Its fly icon template is an ExpPowerFlyIcon.
class ScreenCenterFlyEffect final : public FlyEffect {
public:
    static constexpr engine::Vector3 FROM_POS {};
    static constexpr engine::Vector3 TO_POS {};
    static constexpr engine::Vector3 EXP_LOCAL_POS { -16, -38, 0 };
    static constexpr engine::Vector3 POWER_LOCAL_POS { -16, 12, 0 };
    static constexpr engine::Vector3 MIDDLE_LOCAL_POS { -16, -8, 0 };
    // Seconds the centre icon lives and fades.
    static constexpr float duration = 1.5f;
    static constexpr float SHOW_DELAY = 2.2f;
    static constexpr float ICON_SIZE = 10;
    static constexpr std::string_view XP_PARTICLES = "collect_xp_particles";
    static constexpr std::string_view POWER_PARTICLES = "collect_power_particles";

    // An object with particle emitters, one on its root and more below.
    std::shared_ptr<engine::Template> collectParticle;

    void expPowerFly(int64_t diffExp, int64_t diffPower);
    // A particle flight has ended: the element it reached flashes and the particles go.
    void ScreenCenterEffectTweenFinished(const std::shared_ptr<engine::SceneObject>& ob);
    // A plain flight with every option off.
    std::shared_ptr<FlyIcon> flyTween(engine::Vector3 resPos, engine::Vector3 desPos, const std::string& sprite);

    std::string_view TypeName() const override { return "ScreenCenterFlyEffect"; }

private:
    engine::Routine expPowerFlying(int64_t diffExp, int64_t diffPower, int32_t count);
    engine::Routine collectionExpPower(std::string spriteName, engine::Vector3 position, int32_t i);
};
