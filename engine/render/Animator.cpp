/*
 * Runs a controller's state machine on plain data. Setters change the parameters and log to a
 * bounded history; Update advances the clock, then takes at most one transition or, failing that,
 * the exit of a finished clip. Every change of state by Play, CrossFade or Update goes through
 * Enter, which also sets the clock. States and clips are looked up by name each time, so a missing
 * one gives null, and a length of 0.
 */
#include "engine/render/Animator.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include <algorithm>

namespace engine {

namespace {
// Beyond this many events the oldest is dropped for each new one.
constexpr size_t kHistoryLimit = 256;
}

const AnimationClip* AnimatorController::FindClip(const std::string& name) const
{
    auto it = std::find_if(m_clips.begin(), m_clips.end(), [&](const AnimationClip& c) { return c.name == name; });
    return it == m_clips.end() ? nullptr : &*it;
}

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const
{
    auto it = std::find_if(m_states.begin(), m_states.end(), [&](const State& s) { return s.name == name; });
    return it == m_states.end() ? nullptr : &*it;
}

// A copy shares the controller and takes the speed, but starts in the first state with its clock
// at 0 and with no parameters, triggers or history.
Animator::Animator(const Animator& other)
    : Cloneable(other)
    , m_controller(other.m_controller)
    , m_speed(other.m_speed)
{
    if (m_controller && !m_controller->States().empty())
        m_state = m_controller->States().front().name;
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    m_controller = std::move(controller);
    // Pending triggers go with the old controller, while bools, numbers, speed and history stay.
    m_triggers.clear();
    m_state.clear();
    m_stateTime = 0;
    if (m_controller && !m_controller->States().empty())
        m_state = m_controller->States().front().name;
}

void Animator::Record(const char* kind, const std::string& name, float value)
{
    if (m_history.size() >= kHistoryLimit)
        m_history.erase(m_history.begin());
    m_history.push_back({ kind, name, value });
}

void Animator::SetTrigger(const std::string& name)
{
    // Recorded before the duplicate check: setting a trigger twice gives two events but one
    // pending trigger.
    Record("trigger", name, 1);
    if (std::find(m_triggers.begin(), m_triggers.end(), name) == m_triggers.end())
        m_triggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(m_triggers, name); }

bool Animator::IsTriggerSet(const std::string& name) const { return std::find(m_triggers.begin(), m_triggers.end(), name) != m_triggers.end(); }

void Animator::SetBool(const std::string& name, bool v)
{
    Record("bool", name, v ? 1.f : 0.f);
    m_bools[name] = v;
}

bool Animator::GetBool(const std::string& name) const
{
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

void Animator::SetInteger(const std::string& name, int v)
{
    Record("int", name, static_cast<float>(v));
    m_numbers[name] = static_cast<float>(v);
}

// Integers and floats share one map, so a float of 2.7 set under a name reads here as 2.
int Animator::GetInteger(const std::string& name) const { return static_cast<int>(GetFloat(name)); }

void Animator::SetFloat(const std::string& name, float v)
{
    Record("float", name, v);
    m_numbers[name] = v;
}

float Animator::GetFloat(const std::string& name) const
{
    auto it = m_numbers.find(name);
    return it == m_numbers.end() ? 0.f : it->second;
}

void Animator::Enter(const std::string& state, float normalizedTime)
{
    m_state = state;
    // m_state must be set first, as the length is that of the new state's clip. Entering a 2
    // second clip at 0.5 sets the clock to 1 second; without a clip it is 0.
    m_stateTime = normalizedTime * CurrentClipLength();
}

void Animator::Play(const std::string& state, float normalizedTime)
{
    // Recorded before the state is checked, so the history also holds requests for unknown states.
    Record("play", state, normalizedTime);
    if (!m_controller || !m_controller->FindState(state)) {
        Log::Error("Animator.Play: " + Name() + " has no state '" + state + "'");
        return;
    }
    Enter(state, normalizedTime);
}

void Animator::CrossFade(const std::string& state, float seconds)
{
    Record("crossfade", state, seconds);
    if (!m_controller || !m_controller->FindState(state)) {
        Log::Error("Animator.CrossFade: " + Name() + " has no state '" + state + "'");
        return;
    }
    m_lastFade = seconds;
    Enter(state, 0);
}

const AnimationClip* Animator::CurrentClip() const
{
    if (!m_controller)
        return nullptr;
    const auto* state = m_controller->FindState(m_state);
    return state ? m_controller->FindClip(state->clip) : nullptr;
}

float Animator::CurrentClipLength() const
{
    const AnimationClip* clip = CurrentClip();
    return clip ? clip->length : 0.f;
}

float Animator::NormalizedTime() const
{
    float length = CurrentClipLength();
    // The clock does not wrap for looping clips: 5 seconds into a 2 second clip gives 2.5.
    return length > 0 ? m_stateTime / length : 0.f;
}

void Animator::Update()
{
    if (!m_controller)
        return;
    m_stateTime += engine::Time::DeltaTime() * m_speed;
    // The controller's order decides: the first transition that fires ends the update. An empty
    // from matches whatever state is current.
    for (const auto& t : m_controller->Transitions()) {
        if (!t.from.empty() && t.from != m_state)
            continue;
        auto trigger = std::find(m_triggers.begin(), m_triggers.end(), t.parameter);
        bool fires = trigger != m_triggers.end() || GetBool(t.parameter);
        // Checked before the trigger is used up, so a transition to an unknown state leaves it
        // pending for a later one.
        if (!fires || !m_controller->FindState(t.to))
            continue;
        // A trigger fires once and is removed; a bool stays set and can fire again at the next
        // update.
        if (trigger != m_triggers.end())
            m_triggers.erase(trigger);
        Enter(t.to, 0);
        return;
    }
    const auto* state = m_controller->FindState(m_state);
    const AnimationClip* clip = CurrentClip();
    // Reached only when no transition fired. Time past the end is not carried over: a 1 second
    // clip left at 1.02 starts the next state at 0.
    if (state && clip && !clip->loop && !state->exitTo.empty() && m_stateTime >= clip->length)
        Enter(state->exitTo, 0);
}

}
