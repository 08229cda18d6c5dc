#pragma once
#include "engine/Component.h"
#include <memory>

namespace engine {
class ShakeTweener;
}

// Shakes its object about z now and then: a short shake after every pause of delay
// seconds, for as long as the object lives; upright while it pauses.
class TweenShake final : public engine::Cloneable<TweenShake> {
public:
    static constexpr float AMOUNT = 15;
    static constexpr float TIME = 0.3f;

    float delay { 5 };

    TweenShake() = default;
    // A copy starts its own shake.
    TweenShake(const TweenShake& other) : Cloneable(other), delay(other.delay) { }

    std::string_view TypeName() const override { return "TweenShake"; }
    void Start() override { Shake(); }
    void Update() override;

private:
    // One pause and one shake; the next is asked for when it completes.
    void Shake();
    std::shared_ptr<engine::ShakeTweener> m_shake;
};
