/*
 * Animates a bare number that is kept in the tween itself, so it can be read with Value() or
 * received through OnValue.
 */
#pragma once
#include "engine/tween/UITweener.h"
#include <functional>

namespace engine {

// A plain number from From to To, handed to OnValue on every step.
class TweenValue final : public Cloneable<TweenValue, UITweener> {
public:
    static std::shared_ptr<TweenValue> Begin(const std::shared_ptr<SceneObject>& object, float duration, float to)
    {
        auto t = UITweener::Begin<TweenValue>(object, duration);
        if (!t)
            return nullptr;
        // Starts from the last number this tween produced, which is 0 if it has not stepped yet.
        t->From = t->m_value;
        t->To = to;
        t->JumpToEndIfInstant();
        return t;
    }

    float From { 0 };
    float To { 1 };
    std::function<void(float)> OnValue;

    float Value() const { return m_value; }
    void SetStartToCurrentValue() override { From = m_value; }
    void SetEndToCurrentValue() override { To = m_value; }
    std::string_view TypeName() const override { return "TweenValue"; }

protected:
    void OnUpdate(float factor, bool isFinished) override
    {
        // Stored before the call, so a callback that reads Value() sees the new number. From 0 to
        // 8, factor 0.25 gives 2.
        m_value = From + (To - From) * factor;
        if (OnValue)
            OnValue(m_value);
    }

private:
    float m_value { 0 };
};

}
