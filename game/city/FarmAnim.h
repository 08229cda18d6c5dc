#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class Animator;
}

// The workers on a field building: they work (mine or cut) for a while, then idle, and
// back, each spell a few whole random seconds longer than its base.
class FarmAnim final : public engine::Cloneable<FarmAnim> {
public:
    enum class AnimState { idle = 0, mining = 1, cutting = 2 };

    AnimState state { AnimState::idle };
    engine::Weak<engine::Animator> animator;
    float walkTime { 30 };
    float idleTime { 5 };
    AnimState currentState { AnimState::idle };

    static std::string_view TriggerOf(AnimState s);
    void UpdateState();

    std::string_view TypeName() const override { return "FarmAnim"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void Begin();
    void Fire();
};
