/*
 * Advances a tween's factor by frame time, shapes it and passes it to the subclass's OnUpdate.
 * Start, Update and Play all go through Tick, which fixes the start time on its first step, waits
 * out the delay, then moves the factor and wraps, turns or finishes it by style. Finish disables
 * the component before it runs the callbacks. The sign of m_amountPerDelta holds the direction,
 * while m_started says whether the start time is set.
 */
#include "engine/tween/UITweener.h"
#include "engine/ReferenceMap.h"
#include "engine/Application.h"
#include "engine/tween/Ease.h"
#include <cmath>

namespace engine {

namespace {
// Set only while Finish runs callbacks; it also lets Finish notice that it has been entered again
// for the same tween.
UITweener* g_current = nullptr;
constexpr float kPi = 3.14159265358979f;
}

UITweener* UITweener::Current() { return g_current; }

// The running state keeps its defaults, so a copy made midway starts at factor 0, going forward.
UITweener::UITweener(const UITweener& other)
    : Component(other)
    , Duration(other.Duration)
    , Delay(other.Delay)
    , TweenStyle(other.TweenStyle)
    , TweenMethod(other.TweenMethod)
    , SteeperCurves(other.SteeperCurves)
    , IgnoreTimeScale(other.IgnoreTimeScale)
    , TweenGroup(other.TweenGroup)
    , AnimationCurve(other.AnimationCurve)
    , EventReceiver(other.EventReceiver)
    , CallWhenFinished(other.CallWhenFinished)
    , OnFinished(other.OnFinished)
{
}

const MethodTable& UITweener::Methods() const
{
    static const MethodTable t = MethodTable::Of<UITweener>(Component::Methods(), {
        { "PlayForward", &UITweener::PlayForward },
        { "PlayReverse", &UITweener::PlayReverse },
        { "ResetToBeginning", &UITweener::ResetToBeginning },
        { "Toggle", &UITweener::Toggle },
    });
    return t;
}

// The stored field supplies only the sign and Duration the size, so a changed Duration counts from
// the next step. Duration 0.5 with a negative field gives -2 per second.
float UITweener::AmountPerDelta() const
{
    if (Duration <= 0)
        return 1000;
    float amount = std::fabs(1.f / Duration);
    return m_amountPerDelta < 0 ? -amount : amount;
}

// Delay, TweenMethod and OnFinished are not reset, so a component that was already on the object
// keeps them.
void UITweener::PrepareBegin(float duration)
{
    m_started = false;
    Duration = duration;
    m_factor = 0;
    m_amountPerDelta = std::fabs(AmountPerDelta());
    TweenStyle = Style::Once;
    AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    EventReceiver.Reset();
    CallWhenFinished.clear();
    SetEnabled(true);
}

// Disables the tween directly rather than through Finish, so the finished callbacks do not run.
void UITweener::JumpToEndIfInstant()
{
    if (Duration > 0)
        return;
    Sample(1, true);
    SetEnabled(false);
}

float UITweener::Shape(float factor) const
{
    float v = Mathf::Clamp01(factor);
    switch (TweenMethod) {
    case Method::Linear: break;
    case Method::EaseIn:
        // At 0.5 this gives 1 - sin(pi/4), about 0.29; squaring it for SteeperCurves gives about
        // 0.09.
        v = 1 - std::sin(0.5f * kPi * (1 - v));
        if (SteeperCurves)
            v *= v;
        break;
    case Method::EaseOut:
        v = std::sin(0.5f * kPi * v);
        if (SteeperCurves) {
            v = 1 - v;
            v = 1 - v * v;
        }
        break;
    case Method::EaseInOut: {
        constexpr float twoPi = 2 * kPi;
        v = v - std::sin(v * twoPi) / twoPi;
        if (SteeperCurves) {
            // Each half is mirrored about the middle and steepened alike: an input of 0.25 is
            // about 0.091 after the sine step and about 0.017 after this one.
            v = v * 2 - 1;
            float sign = v < 0 ? -1.f : 1.f;
            v = 1 - std::fabs(v);
            v = 1 - v * v;
            v = sign * v * 0.5f + 0.5f;
        }
        break;
    }
    case Method::BounceIn: v = Eases::Evaluate(Ease::InBounce, v); break;
    case Method::BounceOut: v = Eases::Evaluate(Ease::OutBounce, v); break;
    }
    // An empty curve evaluates to 0, so without the length check such a tween would stay at its
    // start.
    return AnimationCurve.Length() > 0 ? AnimationCurve.Evaluate(v) : v;
}

void UITweener::Sample(float factor, bool isFinished) { OnUpdate(Shape(factor), isFinished); }

void UITweener::Start()
{
    // The first step only fixes the start time, so the tween moves from the next frame's
    // delta on. Play() before Start has done it already.
    if (!m_started)
        Tick();
}

void UITweener::Update() { Tick(); }

void UITweener::Tick()
{
    float delta = IgnoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    float time = IgnoreTimeScale ? engine::Time::UnscaledTime() : engine::Time::TimeSinceStart();
    if (!m_started) {
        delta = 0;
        m_started = true;
        m_startTime = time + Delay;
    }
    if (time < m_startTime)
        return;
    m_factor += Duration <= 0 ? 1.f : AmountPerDelta() * delta;
    if (TweenStyle == Style::Loop) {
        // A factor of 1.25 goes on at 0.25, so the overshoot is not lost.
        if (m_factor > 1)
            m_factor -= std::floor(m_factor);
    } else if (TweenStyle == Style::PingPong) {
        if (m_factor > 1) {
            // The overshoot is reflected: 1.25 becomes 0.75 going back, and below, -0.25 becomes
            // 0.25 going forward.
            m_factor = 1 - (m_factor - std::floor(m_factor));
            m_amountPerDelta = -m_amountPerDelta;
        } else if (m_factor < 0) {
            m_factor = -m_factor;
            m_factor -= std::floor(m_factor);
            m_amountPerDelta = -m_amountPerDelta;
        }
    }
    // Only a step that moved can finish: playing a tween that sits at its end again
    // finishes it on the next frame, not inside Play.
    bool forward = AmountPerDelta() > 0;
    bool atEnd = delta > 0 && (forward ? m_factor >= 1 : m_factor <= 0);
    if (TweenStyle == Style::Once && (Duration <= 0 || atEnd)) {
        // The last step usually overshoots, for example to 1.03; the clamp makes the final sample
        // land on the end itself.
        m_factor = Mathf::Clamp01(m_factor);
        Sample(m_factor, true);
        Finish();
        return;
    }
    Sample(m_factor, false);
}

void UITweener::Finish()
{
    // Must come before the callbacks: one that plays this tween again would otherwise have its
    // restart switched off here.
    SetEnabled(false);
    // A callback can replay this tween and finish it at once; returning here keeps that from
    // running the callbacks within themselves.
    if (g_current == this)
        return;
    UITweener* before = g_current;
    g_current = this;
    // Keeps the tween alive if a callback drops the last other reference to it.
    auto keep = shared_from_this();
    EventDelegate::Execute(OnFinished);
    if (!CallWhenFinished.empty())
        if (auto receiver = EventReceiver.Get())
            receiver->SendMessage(CallWhenFinished, std::any(this));
    g_current = before;
}

void UITweener::Play(bool forward)
{
    m_amountPerDelta = std::fabs(AmountPerDelta());
    if (!forward)
        m_amountPerDelta = -m_amountPerDelta;
    // A disabled tween waits for its delay again; one that is enabled just changes direction from
    // its present factor.
    if (!Enabled()) {
        SetEnabled(true);
        m_started = false;
    }
    if (IsActiveAndEnabled())
        Tick();
}

void UITweener::ResetToBeginning()
{
    m_started = false;
    m_factor = AmountPerDelta() < 0 ? 1.f : 0.f;
    Sample(m_factor, false);
}

void UITweener::Toggle()
{
    // At factor 0 the tween goes forward whatever its direction was; above 0 it turns round. No
    // step is taken here, so movement waits for the next Update.
    m_amountPerDelta = m_factor > 0 ? -AmountPerDelta() : std::fabs(AmountPerDelta());
    SetEnabled(true);
}

void UITweener::RemapReferences(const ReferenceMap& map)
{
    map.Remap(EventReceiver);
    EventDelegate::Remap(OnFinished, map);
}

}
