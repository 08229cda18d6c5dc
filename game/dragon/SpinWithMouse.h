#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class Animator;
}

// Drag to turn the dragon model about its vertical axis; a tap plays a greeting.
class SpinWithMouse final : public engine::Cloneable<SpinWithMouse> {
public:
    // None turns the own transform.
    engine::Weak<engine::SceneObject> target;
    float speed { 1 };
    bool isAnimationPlaying { false };

    void OnDrag(engine::Vector2 delta);
    void OnClick();
    void playDragonAnimation();
    void playDragonIdle();

    std::string_view TypeName() const override { return "SpinWithMouse"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    engine::Weak<engine::SceneObject> m_own;
};

// The greetings a tap plays on a dragon model, each followed by "Idle" after its clip.
namespace DragonGreeting {

inline constexpr const char* TRIGGERS[] = { "Casual_1", "Shake_Hands", "Casual_2", "Head_Pat" };
inline constexpr const char* IDLE = "Idle";

// One trigger picked at random on the animator found under the model; the clip length of
// that name, 0 without an animator (nothing is played then).
float Play(engine::SceneObject* model);
void Idle(engine::SceneObject* model);

}
