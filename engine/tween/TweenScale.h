/*
 * Interpolates an object's local scale on each axis separately, reading the start from the object
 * and writing every step back to it.
 */
#pragma once
#include "engine/tween/UITweener.h"

namespace engine {

// Scales its object's local scale from From to To.
class TweenScale final : public Cloneable<TweenScale, UITweener> {
public:
    static std::shared_ptr<TweenScale> Begin(const std::shared_ptr<SceneObject>& object, float duration, Vector3 scale);

    Vector3 From { 1, 1, 1 };
    Vector3 To { 1, 1, 1 };

    Vector3 Value() const
    {
        SceneObject* o = Object();
        // Without an object the scale reads as one, the same as the default From and To.
        return o ? o->LocalScale() : Vector3::One();
    }
    void SetValue(Vector3 v)
    {
        if (SceneObject* o = Object())
            o->SetLocalScale(v);
    }
    void SetStartToCurrentValue() override { From = Value(); }
    void SetEndToCurrentValue() override { To = Value(); }
    std::string_view TypeName() const override { return "TweenScale"; }

protected:
    // From 1 to 3, factor 0.5 gives 2.
    void OnUpdate(float factor, bool isFinished) override { SetValue(From + (To - From) * factor); }
};

}
