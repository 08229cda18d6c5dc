#pragma once
#include "engine/tween/UITweener.h"

namespace engine {

// Sizes its object's widget from From to To pixels high (rounded half to even).
class TweenHeight final : public Cloneable<TweenHeight, UITweener> {
public:
    static std::shared_ptr<TweenHeight> Begin(const std::shared_ptr<SceneObject>& object, float duration, int height);

    int From { 100 };
    int To { 100 };

    int Value() const;
    void SetValue(int height);
    void SetStartToCurrentValue() override { From = Value(); }
    void SetEndToCurrentValue() override { To = Value(); }
    std::string_view TypeName() const override { return "TweenHeight"; }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}
