#pragma once
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include <cmath>
#include <functional>

namespace engine {

// A tween of one value: read once when it starts (or given), written every step.
class Tweener : public Tween {
protected:
    explicit Tweener(float duration) { SetBaseDuration(duration); }
};

namespace tween_detail {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Mix(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return { a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a }; }
}

// A value of type T (float, Vector2, Vector3, Color) through a getter and a setter.
template <typename T>
class TweenerOf final : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts the end value once the start is known (rotations take the short way).
    using EndAdjust = std::function<T(T start, T end)>;

    TweenerOf(Getter getter, Setter setter, T end, float duration, const std::shared_ptr<SceneObject>& owner = nullptr)
        : Tweener(duration)
        , m_getter(std::move(getter))
        , m_setter(std::move(setter))
        , m_endSetting(end)
    {
        if (owner)
            SetOwner(owner);
    }
    // Starts from a given value rather than the getter's.
    TweenerOf& From(T start)
    {
        m_fromSetting = start;
        m_hasFrom = true;
        return *this;
    }
    TweenerOf& AdjustEnd(EndAdjust adjust)
    {
        m_adjust = std::move(adjust);
        return *this;
    }
    T StartValue() const { return m_start; }
    T EndValue() const { return m_end; }
    T Value() const { return m_current; }

protected:
    void Startup() override
    {
        m_start = m_hasFrom ? m_fromSetting : (m_getter ? m_getter() : T {});
        m_end = Relative() ? tween_detail::Add(m_start, m_endSetting) : m_endSetting;
        if (m_adjust && !Relative())
            m_end = m_adjust(m_start, m_end);
        m_current = m_start;
    }
    void ApplyLoop(float inLoop, int loop, bool mirrored) override
    {
        if (OwnerLost())
            return;
        float d = BaseDuration();
        float t = d > 0 ? inLoop / d : (mirrored ? 0.f : 1.f);
        if (d > 0 && mirrored)
            t = 1 - t;
        float k = Eased(t);
        if (GetLoopType() == LoopType::Incremental)
            k += static_cast<float>(loop);
        m_current = tween_detail::Mix(m_start, m_end, k);
        if (m_setter)
            m_setter(m_current);
    }
    std::any CurrentValue() const override { return m_current; }

private:
    Getter m_getter;
    Setter m_setter;
    EndAdjust m_adjust;
    T m_endSetting {};
    T m_fromSetting {};
    bool m_hasFrom { false };
    T m_start {};
    T m_end {};
    T m_current {};
};

// Shakes a vector property (position or Euler angles) around its start value: the
// offset swings Vibrato times a loop with an amplitude that falls from Strength to 0,
// so each loop ends where it began.
class ShakeTweener final : public Tweener {
public:
    ShakeTweener(TweenerOf<Vector3>::Getter getter, TweenerOf<Vector3>::Setter setter, Vector3 strength, float duration, int vibrato,
                 const std::shared_ptr<SceneObject>& owner)
        : Tweener(duration)
        , m_getter(std::move(getter))
        , m_setter(std::move(setter))
        , m_strength(strength)
        , m_vibrato(vibrato < 1 ? 1 : vibrato)
    {
        if (owner)
            SetOwner(owner);
        SetEase(engine::Ease::Linear);
    }
    Vector3 Strength() const { return m_strength; }
    int Vibrato() const { return m_vibrato; }
    Vector3 Value() const { return m_current; }

protected:
    void Startup() override { m_current = m_start = m_getter ? m_getter() : Vector3 {}; }
    void ApplyLoop(float inLoop, int, bool) override
    {
        if (OwnerLost())
            return;
        float d = BaseDuration();
        float t = d > 0 ? Eased(inLoop / d) : 1.f;
        constexpr float kTwoPi = 6.28318530717959f;
        float swing = std::sin(t * static_cast<float>(m_vibrato) * kTwoPi) * (1 - t);
        m_current = m_start + m_strength * swing;
        if (m_setter)
            m_setter(m_current);
    }
    std::any CurrentValue() const override { return m_current; }

private:
    TweenerOf<Vector3>::Getter m_getter;
    TweenerOf<Vector3>::Setter m_setter;
    Vector3 m_strength;
    int m_vibrato;
    Vector3 m_start {};
    Vector3 m_current {};
};

}
