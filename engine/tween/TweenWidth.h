#pragma once
#include "engine/tween/UITweener.h"

namespace engine {

// Sizes its object's widget from From to To pixels wide (rounded half to even).
class TweenWidth final : public Cloneable<TweenWidth, UITweener> {
public:
    static std::shared_ptr<TweenWidth> Begin(const std::shared_ptr<SceneObject>& object, float duration, int width);

    int From { 100 };
    int To { 100 };

    int Value() const;
    void SetValue(int width);
    void SetStartToCurrentValue() override { From = Value(); }
    void SetEndToCurrentValue() override { To = Value(); }
    std::string_view TypeName() const override { return "TweenWidth"; }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}
