/*
 * Places child tweens and callback cues at absolute times and plays them as one tween, whose base
 * duration grows as things are added. The inherited Goto finds the loop and calls ApplyLoop, which
 * turns the offset in that loop into a time on the line. Pass then moves the children to that time
 * and fires the cues crossed on the way. Children advance through their own Goto, since
 * Tween::Update skips nested tweens.
 */
#include "engine/tween/Sequence.h"
#include "engine/Log.h"
#include <algorithm>
#include <cmath>

namespace engine {

void Sequence::Grow(float end)
{
    if (end > BaseDuration())
        SetBaseDuration(end);
}

void Sequence::Place(float start, const std::shared_ptr<Tween>& tween)
{
    if (!tween || tween.get() == this || tween->m_nested || tween->m_started) {
        Log::Error("Sequence: a tween can join one sequence, before it has started");
        return;
    }
    tween->m_nested = true;
    // An endless child would give Grow an infinite end.
    if (tween->m_loops < 0)
        tween->m_loops = 1;
    // The delay becomes part of the child's place, so the child must not wait for it again.
    // m_lastStart leaves it out: after an Append at 2 with a delay of 0.5 the child starts at 2.5,
    // but a Join still begins from 2.
    float at = std::max(0.f, start) + tween->m_delay;
    tween->m_delayLeft = 0;
    m_children.push_back({ at, tween });
    m_lastStart = std::max(0.f, start);
    Grow(at + tween->Duration(true));
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween)
{
    Place(BaseDuration(), tween);
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween)
{
    Place(m_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const std::shared_ptr<Tween>& tween)
{
    Place(atPosition, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    Grow(BaseDuration() + std::max(0.f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(BaseDuration(), std::move(callback)); }

Sequence& Sequence::InsertCallback(float atPosition, Callback callback)
{
    float at = std::max(0.f, atPosition);
    m_cues.push_back({ at, std::move(callback) });
    Grow(at);
    return *this;
}

void Sequence::ApplyLoop(float inLoop, int loop, bool mirrored)
{
    float d = BaseDuration();
    float time = mirrored ? d - inLoop : inLoop;
    if (d > 0)
        time = Eased(time / d) * d;
    // Before the first application nothing has been passed, so a cue at 0 fires.
    float last = m_lastApplied ? m_lastTime : -1.f;
    if (m_lastApplied && loop != m_lastLoop) {
        // Finish the loop that ended (its last cues fire), then start the new one.
        bool yoyo = GetLoopType() == LoopType::Yoyo;
        bool endedMirrored = yoyo && m_lastLoop % 2 == 1;
        // An odd yoyo loop runs back towards 0 and so ends there; other loops end at d.
        float end = endedMirrored ? 0.f : d;
        Pass(last, end);
        if (yoyo) {
            last = end;
        } else {
            // Takes the children back to their starts without firing cues. Setting last to -1 then
            // lets a cue at 0 fire again in the new loop.
            RunChildren(0, false);
            last = -1.f;
        }
    }
    m_lastApplied = true;
    m_lastLoop = loop;
    Pass(last, time);
}

void Sequence::Pass(float from, float to)
{
    bool forward = to >= from;
    // Set before children and cues run, so a callback that seeks this sequence measures from the
    // new time.
    m_lastTime = to;
    RunChildren(to, forward);
    for (size_t i = 0; i < m_cues.size(); ++i) {
        float at = m_cues[i].at;
        // The starting end is excluded and the reached end included, so consecutive steps do not
        // fire a cue twice: a cue at 1 fires on 0.9 to 1 but not on 1 to 1.1.
        bool crossed = forward ? (at > from && at <= to) : (at >= to && at < from);
        if (crossed) {
            // The loop uses an index and copies the callback because a callback may add cues,
            // which can reallocate the vector.
            auto cb = m_cues[i].callback;
            Fire(cb, "sequence callback");
        }
    }
}

void Sequence::RunChildren(float time, bool forward)
{
    // A child is applied only when its own position changes, so finished children do
    // not overwrite the one running now.
    auto apply = [&](Child& c) {
        float local = time - c.start;
        // A child not yet reached is left alone, so it does not read its start values too early.
        if (!c.tween->m_started && local < 0)
            return;
        float clamped = std::clamp(local, 0.f, c.tween->Duration(true));
        if (c.tween->m_started && clamped == c.tween->m_position)
            return;
        // Tells a zero-length child which of its two ends to show when it sits at position 0.
        c.tween->m_backwards = !forward;
        c.tween->Goto(clamped);
    };
    if (forward)
        for (size_t i = 0; i < m_children.size(); ++i)
            apply(m_children[i]);
    else
        for (size_t i = m_children.size(); i-- > 0;)
            apply(m_children[i]);
}

}
