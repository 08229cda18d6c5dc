#pragma once
#include "engine/SceneObject.h"
#include "engine/tween/Ease.h"
#include <any>
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

// One animation of the tween library: a tweener or a sequence. It waits out its delay,
// then runs Loops() times (-1: forever) over Duration() seconds each, forward or
// backward, ticked once a frame by the TweenManager after routines. New tweens play
// at once and are killed when they complete unless auto-kill is off. A tween whose
// owner object is destroyed is killed silently.
// Setters return the tween, so settings chain: t->SetEase(Ease::Linear).SetLoops(2);
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(engine::Ease ease);
    Tween& SetAutoKill(bool autoKill);
    // A name to find and kill it by.
    Tween& SetId(std::string id);
    // The key Kill(target) matches; tweens of an object have the object.
    Tween& SetTarget(const void* target);
    // Runs on unscaled frame time, ignoring the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);

    Tween& OnStart(Callback c);
    Tween& OnUpdate(Callback c);
    Tween& OnStepComplete(Callback c);
    Tween& OnComplete(Callback c);
    Tween& OnKill(Callback c);
    // By method name: the receiver's components get SendMessage(method, arg). OnUpdate
    // passes the tween's current value (float or Vector3) as the argument instead.
    Tween& OnUpdate(const std::shared_ptr<SceneObject>& receiver, std::string method);
    Tween& OnComplete(const std::shared_ptr<SceneObject>& receiver, std::string method, std::any arg = {});

    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start, paused; the delay waits again.
    void Rewind();
    void Restart(bool includeDelay = true);
    // Jumps to the end (callbacks fire) and, with auto-kill, is killed.
    void Complete();
    // Stops for good; with complete, jumps to the end first.
    void Kill(bool complete = false);
    // Moves to a position in seconds (delay excluded, loops included).
    void Goto(float position, bool andPlay = false);

    bool IsActive() const { return m_active; }
    bool IsPlaying() const { return m_active && m_playing; }
    // Playing and past its delay (a restart waits out the delay again).
    bool IsRunning() const { return IsPlaying() && m_delayLeft <= 0; }
    bool IsComplete() const { return m_complete; }
    bool IsBackwards() const { return m_backwards; }
    float Delay() const { return m_delay; }
    float Duration(bool includeLoops = true) const;
    int Loops() const { return m_loops; }
    int CompletedLoops() const;
    float Elapsed() const { return m_position; }
    const std::string& Id() const { return m_id; }
    const void* Target() const { return m_target; }
    bool IgnoresTimeScale() const { return m_ignoreTimeScale; }
    engine::Ease GetEase() const { return m_ease; }
    bool IsNested() const { return m_nested; }

    // The frame's advance, by the manager (or a test).
    void Update(float scaledDelta, float unscaledDelta);
    // The owner is gone: the tween is dead without callbacks.
    bool OwnerLost() const;

protected:
    Tween() = default;
    // First time the tween runs: capture start values.
    virtual void Startup() { }
    // Applies the point inLoop seconds into loop number loop (counting from 0).
    virtual void ApplyLoop(float inLoop, int loop, bool mirrored) = 0;
    // The value OnUpdate by name passes.
    virtual std::any CurrentValue() const { return {}; }
    void SetOwner(const std::shared_ptr<SceneObject>& owner);
    void SetBaseDuration(float seconds) { m_duration = seconds < 0 ? 0 : seconds; }
    float BaseDuration() const { return m_duration; }
    bool Relative() const { return m_relative; }
    LoopType GetLoopType() const { return m_loopType; }
    float Eased(float t) const { return Eases::Evaluate(m_ease, t); }

private:
    friend class Sequence;
    friend class TweenManager;
    void Fire(const Callback& c, const char* what);
    void Locate(float position, int& loop, float& inLoop) const;

    float m_duration { 0 };
    float m_delay { 0 };
    float m_delayLeft { 0 };
    int m_loops { 1 };
    LoopType m_loopType { LoopType::Restart };
    engine::Ease m_ease { engine::Ease::OutQuad };
    bool m_autoKill { true };
    bool m_ignoreTimeScale { false };
    bool m_relative { false };
    std::string m_id;
    const void* m_target { nullptr };
    Weak<SceneObject> m_owner;
    bool m_hasOwner { false };

    float m_position { 0 };
    bool m_started { false };
    bool m_playing { true };
    bool m_backwards { false };
    bool m_complete { false };
    bool m_active { true };
    bool m_nested { false };

    Callback m_onStart, m_onUpdate, m_onStep, m_onComplete, m_onKill;
    Weak<SceneObject> m_updateReceiver;
    std::string m_updateMethod;
};

}
