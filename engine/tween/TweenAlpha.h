#pragma once
#include "engine/tween/UITweener.h"

namespace engine {

// Fades what its object shows from From to To: a widget's alpha, else a panel's, else
// a sprite renderer's colour alpha, else the renderer's material colour alpha.
class TweenAlpha final : public Cloneable<TweenAlpha, UITweener> {
public:
    static std::shared_ptr<TweenAlpha> Begin(const std::shared_ptr<SceneObject>& object, float duration, float alpha);

    float From { 1 };
    float To { 1 };

    float Value() const;
    void SetValue(float alpha);
    void SetStartToCurrentValue() override { From = Value(); }
    void SetEndToCurrentValue() override { To = Value(); }
    std::string_view TypeName() const override { return "TweenAlpha"; }

protected:
    void OnUpdate(float factor, bool isFinished) override { SetValue(From + (To - From) * factor); }
};

}
