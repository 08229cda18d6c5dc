#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/EventDelegate.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ReferenceMap;

// The widget toolkit's tween: a component that moves a factor 0..1 over Duration
// seconds (after Delay) in its Update and hands the shaped value to its subclass.
// Style Once stops at the end (the component disables itself and the finished
// callbacks run once); Loop starts over; PingPong turns round at each end. The factor
// goes through the Method, then the AnimationCurve (linear by default).
class UITweener : public Component {
public:
    void RemapReferences(const ReferenceMap& map) override;
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    // The tween whose finished callbacks are running; null otherwise.
    static UITweener* Current();

    // Gets or adds a T on the object and sets it up to play once forward from the
    // start over duration seconds, with the default curve and no finished receiver.
    template <typename T>
    static std::shared_ptr<T> Begin(const std::shared_ptr<SceneObject>& object, float duration)
    {
        if (IsNull(object))
            return nullptr;
        auto t = object->GetOrAddComponent<T>();
        t->PrepareBegin(duration);
        return t;
    }

    float Duration { 1 };
    float Delay { 0 };
    Style TweenStyle { Style::Once };
    Method TweenMethod { Method::Linear };
    bool SteeperCurves { false };
    // Unscaled frame time (the default) or the scaled one.
    bool IgnoreTimeScale { true };
    // Which group a UIPlayTween plays.
    int TweenGroup { 0 };
    engine::AnimationCurve AnimationCurve { engine::AnimationCurve::Linear(0, 0, 1, 1) };
    // A receiver by message: its object gets SendMessage(CallWhenFinished, this tween).
    Weak<SceneObject> EventReceiver;
    std::string CallWhenFinished;

    // Run in order each time a Once tween reaches its end; one-shot entries once.
    EventDelegate::List OnFinished;
    void AddOnFinished(std::function<void()> callback, bool oneShot = false) { EventDelegate::Add(OnFinished, { std::move(callback), oneShot }); }
    // By method name on a component (through its method table).
    void AddOnFinished(const std::shared_ptr<Component>& target, std::string method, bool oneShot = false)
    {
        EventDelegate::Add(OnFinished, { target, std::move(method), oneShot });
    }
    void SetOnFinished(std::function<void()> callback) { EventDelegate::Set(OnFinished, std::move(callback)); }
    void SetOnFinished(const std::shared_ptr<Component>& target, std::string method) { EventDelegate::Set(OnFinished, { target, std::move(method) }); }

    float TweenFactor() const { return m_factor; }
    void SetTweenFactor(float f) { m_factor = Mathf::Clamp01(f); }
    Direction GetDirection() const { return AmountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }
    // Factor change per second, signed by the direction.
    float AmountPerDelta() const;
    // Enabled and on an active object: the tween is advancing.
    bool IsRunning() const { return IsActiveAndEnabled(); }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction (the end when reversed), applied now;
    // the delay waits again.
    void ResetToBeginning();
    // Turns the direction round and plays.
    void Toggle();
    // Applies a factor now (as the frame would, without the callbacks).
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() { }
    virtual void SetEndToCurrentValue() { }

    const MethodTable& Methods() const override;
    void Start() override;
    void Update() override;
    void OnDisable() override { m_started = false; }

protected:
    UITweener() = default;
    UITweener(const UITweener& other);
    // The shaped factor (0 at From, 1 at To; curves may overshoot).
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    // Begin with no duration lands on the end at once.
    void JumpToEndIfInstant();

private:
    void PrepareBegin(float duration);
    void Tick();
    void Finish();
    float Shape(float factor) const;

    bool m_started { false };
    float m_startTime { 0 };
    float m_factor { 0 };
    float m_amountPerDelta { 1000 };
};

}
