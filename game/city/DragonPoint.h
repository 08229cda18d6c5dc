/*
 * Holds the timing and the state of the perch loop, shared between the delayed calls, the path
 * callback and the lair that supplies the model.
 */
#pragma once
#include "engine/Math.h"
#include "game/city/SpecialBuilding.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class TweenRotation;
}
class PathMoving3D;

// Where the hatched dragon perches over the city: idle and random animations, and after
// 23 of them a flight along its path, banking in the turns, before it lands again.
class DragonPoint final : public engine::Cloneable<DragonPoint, SpecialBuilding> {
public:
    static constexpr float RANDOM_ANI_REPEAT_SPACE = 8.0f;
    static constexpr float CROSS_FADE_DURATION = 0.2f;
    // Share of a clip's length after which the next one fades in.
    static constexpr float ANI_TIME_PERCENT = 0.88f;
    static constexpr int32_t RANDOM_ANI_TIMES = 23;
    static constexpr float TAKE_OFF_DELAY = 4;
    static constexpr float FLY_START_DELAY = 2;

    engine::Weak<engine::SceneObject> dragonSlot;
    // Animator of the current model; the lair empties and refills it when it swaps the dragon.
    engine::Weak<engine::Animator> dragonAni;
    engine::Weak<PathMoving3D> dragonMoving;
    engine::Weak<engine::SceneObject> dragonShadow;
    // Rest rotation of the moving object, which carries the model.
    engine::Quaternion dragonRotation {};
    engine::Vector3 resSelfRotation { 0, 180, 0 };
    // Turns the moving object back to dragonRotation when the perch loop starts; null when that
    // object has no such tween.
    engine::Weak<engine::TweenRotation> revolution;
    // Random clips played since StartPlayAnimation last reset it.
    int32_t randomAniRepeatCount { 0 };

    void StartPlayAnimation(bool isPlayIdle);
    void RandomPlayDragonAnimation();
    void PlayDragonIdle();
    void PlayDragonMoving();
    void PlayFlyStart();
    void PlayFlyAround();
    void PlayFlyDown();
    // Needs dragonMoving; without a mover it does nothing.
    void PathMovingChanged(int32_t node);
    bool IsFlying() const;
    void OpenDialog() override;

    std::string_view TypeName() const override { return "DragonPoint"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetUp() override;

private:
    void CrossFade(const std::string& state);
    float ClipLength(std::string_view clip) const;
    std::shared_ptr<engine::TweenRotation> ModelTween() const;
};
