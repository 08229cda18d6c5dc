/*
 * Drives a tween's delay, position over all its loops, direction and callbacks. Update turns frame
 * time into a position, and Goto does the rest: it starts the tween on first use, splits the
 * position with Locate, has ApplyLoop write the value, then fires step and completion callbacks.
 * Rewind, Restart, Complete and Kill also go through Goto, so they can fire the same callbacks as
 * normal play. A callback may kill the tween, which is why Goto and Update test m_active more than
 * once.
 */
#include "engine/tween/Tween.h"
#include "engine/Guard.h"
#include "engine/tween/TweenManager.h"
#include <cmath>
#include <limits>

namespace engine {

Tween& Tween::SetDelay(float seconds)
{
    m_delay = seconds < 0 ? 0 : seconds;
    // Once the tween has started, a new delay only matters to a later Rewind or Restart.
    if (!m_started)
        m_delayLeft = m_delay;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    // Any negative count is stored as -1, meaning endless, and 0 is treated as one loop.
    m_loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetEase(engine::Ease ease)
{
    m_ease = ease;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    m_autoKill = autoKill;
    return *this;
}

Tween& Tween::SetId(std::string id)
{
    m_id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* target)
{
    m_target = target;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale)
{
    m_ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    m_relative = relative;
    return *this;
}

Tween& Tween::OnStart(Callback c)
{
    m_onStart = std::move(c);
    return *this;
}

Tween& Tween::OnUpdate(Callback c)
{
    m_onUpdate = std::move(c);
    return *this;
}

Tween& Tween::OnStepComplete(Callback c)
{
    m_onStep = std::move(c);
    return *this;
}

Tween& Tween::OnComplete(Callback c)
{
    m_onComplete = std::move(c);
    return *this;
}

Tween& Tween::OnKill(Callback c)
{
    m_onKill = std::move(c);
    return *this;
}

Tween& Tween::OnUpdate(const std::shared_ptr<SceneObject>& receiver, std::string method)
{
    m_updateReceiver = receiver;
    m_updateMethod = std::move(method);
    return *this;
}

Tween& Tween::OnComplete(const std::shared_ptr<SceneObject>& receiver, std::string method, std::any arg)
{
    // The callback holds the receiver weakly, so a waiting tween does not keep the object alive;
    // if it is gone, the message is skipped.
    Weak<SceneObject> weak(receiver);
    m_onComplete = [weak, method = std::move(method), arg = std::move(arg)] {
        if (auto r = weak.Get())
            r->SendMessage(method, arg);
    };
    return *this;
}

void Tween::SetOwner(const std::shared_ptr<SceneObject>& owner)
{
    m_owner = owner;
    // Remembered separately so that OwnerLost can tell an owner that has gone from one that was
    // never set.
    m_hasOwner = owner != nullptr;
    m_target = owner.get();
}

bool Tween::OwnerLost() const { return m_hasOwner && !m_owner; }

float Tween::Duration(bool includeLoops) const
{
    if (!includeLoops)
        return m_duration;
    if (m_loops < 0)
        return std::numeric_limits<float>::infinity();
    return m_duration * static_cast<float>(m_loops);
}

int Tween::CompletedLoops() const
{
    // A zero-length tween has no position to count loops from, so completion decides.
    if (m_duration <= 0)
        return m_complete ? std::max(1, m_loops) : 0;
    int done = static_cast<int>(std::floor(m_position / m_duration));
    return m_loops > 0 && done > m_loops ? m_loops : done;
}

void Tween::Fire(const Callback& c, const char* what)
{
    if (!c)
        return;
    // Keeps the tween alive if the callback drops the last other reference, which requires the
    // tween to be owned by a shared_ptr. The copy below protects the callable in case the callback
    // replaces its own slot.
    auto keep = shared_from_this();
    auto copy = c;
    Guarded(what, copy);
}

// With duration 2 and 3 loops, position 5 gives loop 2 at offset 1. Position 6 gives loop 2 at
// offset 2, not loop 3 at 0, so the finished tween shows the end of its last loop.
void Tween::Locate(float position, int& loop, float& inLoop) const
{
    float full = Duration(true);
    if (m_duration <= 0) {
        loop = m_loops > 0 ? m_loops - 1 : 0;
        inLoop = 0;
        return;
    }
    if (m_loops > 0 && position >= full) {
        loop = m_loops - 1;
        inLoop = m_duration;
        return;
    }
    loop = static_cast<int>(std::floor(position / m_duration));
    inLoop = position - static_cast<float>(loop) * m_duration;
}

void Tween::Goto(float position, bool andPlay)
{
    if (!m_active)
        return;
    float full = Duration(true);
    // An endless tween has no upper limit, so only negative positions are cut off.
    position = std::isfinite(full) ? std::clamp(position, 0.f, full) : std::max(0.f, position);
    if (!m_started) {
        // Set before Startup and OnStart so that a callback calling Goto does not start the tween
        // again.
        m_started = true;
        m_delayLeft = 0;
        Startup();
        Fire(m_onStart, "tween OnStart");
        if (!m_active)
            return;
    }
    int oldLoop = 0, loop = 0;
    float oldIn = 0, inLoop = 0;
    Locate(m_position, oldLoop, oldIn);
    Locate(position, loop, inLoop);
    m_position = position;
    // Loops count from 0, so the second, fourth and so on run backwards.
    bool mirrored = m_loopType == LoopType::Yoyo && loop % 2 == 1;
    // A zero-length tween sits at its end once reached.
    if (m_duration <= 0)
        ApplyLoop(0, loop, position <= 0 && m_backwards);
    else
        ApplyLoop(inLoop, loop, mirrored);
    if (m_onUpdate)
        Fire(m_onUpdate, "tween OnUpdate");
    if (!m_updateMethod.empty())
        if (auto r = m_updateReceiver.Get())
            r->SendMessage(m_updateMethod, CurrentValue());
    if (!m_active)
        return;
    bool reachedEnd = std::isfinite(full) && position >= full;
    // The last loop's step is left to the completion block below, so it is not reported twice.
    if (loop != oldLoop && !reachedEnd)
        Fire(m_onStep, "tween OnStepComplete");
    if (reachedEnd && !m_complete) {
        m_complete = true;
        Fire(m_onStep, "tween OnStepComplete");
        Fire(m_onComplete, "tween OnComplete");
    } else if (!reachedEnd) {
        // Moving away from the end rearms completion, so reaching it again fires the callbacks
        // again.
        m_complete = false;
    }
    if (andPlay)
        m_playing = true;
}

void Tween::Update(float scaledDelta, float unscaledDelta)
{
    if (!m_active || !m_playing || m_nested)
        return;
    float dt = m_ignoreTimeScale ? unscaledDelta : scaledDelta;
    if (!m_backwards && m_delayLeft > 0) {
        m_delayLeft -= dt;
        if (m_delayLeft > 0)
            return;
        // Time beyond the delay is not lost: with 0.1 left and a step of 0.25, the tween moves by
        // 0.15.
        dt = -m_delayLeft;
        m_delayLeft = 0;
    }
    float full = Duration(true);
    Goto(m_position + (m_backwards ? -dt : dt));
    if (!m_active)
        return;
    if (!m_backwards && std::isfinite(full) && m_position >= full) {
        m_playing = false;
        if (m_autoKill)
            Kill();
    } else if (m_backwards && m_position <= 0) {
        // Stopping at the start does not kill the tween, even with auto-kill, so it can be played
        // forward again.
        m_playing = false;
    }
}

// A killed tween stays stopped, because m_active is false by then.
void Tween::Play() { m_playing = m_active; }
void Tween::Pause() { m_playing = false; }
void Tween::TogglePause() { m_playing ? Pause() : Play(); }

void Tween::PlayForward()
{
    m_backwards = false;
    Play();
}

void Tween::PlayBackwards()
{
    m_backwards = true;
    Play();
}

void Tween::Rewind()
{
    // Goto would start an unstarted tween and fire OnStart, so such a tween only has its delay
    // reset.
    if (m_started)
        Goto(0);
    m_playing = false;
    m_delayLeft = m_delay;
}

void Tween::Restart(bool includeDelay)
{
    m_backwards = false;
    if (m_started)
        Goto(0);
    m_delayLeft = includeDelay ? m_delay : 0;
    Play();
}

void Tween::Complete()
{
    float full = Duration(true);
    // An endless tween has no end to jump to, so the call does nothing.
    if (!m_active || !std::isfinite(full))
        return;
    Goto(full);
    m_playing = false;
    if (m_autoKill)
        Kill();
}

void Tween::Kill(bool complete)
{
    if (!m_active)
        return;
    // Has to run before m_active is cleared, because Goto ignores an inactive tween.
    if (complete && std::isfinite(Duration(true)))
        Goto(Duration(true));
    m_active = false;
    m_playing = false;
    Fire(m_onKill, "tween OnKill");
}

}
