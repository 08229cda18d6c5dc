/*
 * Interpolates a position in a straight line between two points, with one flag choosing the space
 * for both reading and writing.
 */
#pragma once
#include "engine/tween/UITweener.h"

namespace engine {

// Moves its object from From to To: local position, or world position with WorldSpace.
class TweenPosition final : public Cloneable<TweenPosition, UITweener> {
public:
    static std::shared_ptr<TweenPosition> Begin(const std::shared_ptr<SceneObject>& object, float duration, Vector3 position,
                                                 bool worldSpace = false);

    Vector3 From {};
    Vector3 To {};
    // From and To are plain numbers in this space; changing the flag does not convert them.
    bool WorldSpace { false };

    Vector3 Value() const;
    void SetValue(Vector3 v);
    void SetStartToCurrentValue() override { From = Value(); }
    void SetEndToCurrentValue() override { To = Value(); }
    std::string_view TypeName() const override { return "TweenPosition"; }

protected:
    // The factor is not clamped here: from 0 to 10, 1.1 gives 11.
    void OnUpdate(float factor, bool isFinished) override { SetValue(From + (To - From) * factor); }
};

}
