#pragma once
#include "engine/tween/UITweener.h"

namespace engine {

// Turns its object's local rotation from From to To (Euler degrees): the angles are
// interpolated, or the rotations themselves (the short way) with QuaternionLerp.
class TweenRotation final : public Cloneable<TweenRotation, UITweener> {
public:
    static std::shared_ptr<TweenRotation> Begin(const std::shared_ptr<SceneObject>& object, float duration, Quaternion rotation);

    Vector3 From {};
    Vector3 To {};
    bool QuaternionLerp { false };

    Quaternion Value() const;
    void SetValue(Quaternion q);
    void SetStartToCurrentValue() override { From = Value().EulerAngles(); }
    void SetEndToCurrentValue() override { To = Value().EulerAngles(); }
    std::string_view TypeName() const override { return "TweenRotation"; }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}
