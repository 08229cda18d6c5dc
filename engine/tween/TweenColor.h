#pragma once
#include "engine/tween/UITweener.h"

namespace engine {

// Tints what its object shows from From to To: a widget's colour, else a sprite
// renderer's, else the renderer's material colour.
class TweenColor final : public Cloneable<TweenColor, UITweener> {
public:
    static std::shared_ptr<TweenColor> Begin(const std::shared_ptr<SceneObject>& object, float duration, Color color);

    Color From { Color::White() };
    Color To { Color::White() };

    Color Value() const;
    void SetValue(Color c);
    void SetStartToCurrentValue() override { From = Value(); }
    void SetEndToCurrentValue() override { To = Value(); }
    std::string_view TypeName() const override { return "TweenColor"; }

protected:
    void OnUpdate(float factor, bool isFinished) override { SetValue(Color::Lerp(From, To, factor)); }
};

}
