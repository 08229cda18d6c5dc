/*
 * Runs the play state and clock of a particle system without simulating single particles. Play,
 * Stop, Pause and Clear go through ForEach, which applies one change to this system or to the
 * whole object tree. Update advances the clock, and IsAlive compares it with the time noted at
 * Stop to tell whether emitted particles would still exist.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"

namespace engine {

// State, clock and counters are left at their initial values, so a copy of a playing system begins
// stopped.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable(other)
    , m_startColor(other.m_startColor)
    , m_startSize(other.m_startSize)
    , m_startDelay(other.m_startDelay)
    , m_startLifetime(other.m_startLifetime)
    , m_startSpeed(other.m_startSpeed)
    , m_duration(other.m_duration)
    , m_loop(other.m_loop)
    , m_playOnAwake(other.m_playOnAwake)
    , m_emission(other.m_emission)
    , m_speed(other.m_speed)
{
}

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& f)
{
    SceneObject* o = Object();
    if (!withChildren || !o) {
        f(*this);
        return;
    }
    // The engine reaches inactive children's systems too.
    for (auto& ps : o->GetComponentsInChildren<ParticleSystem>(true))
        f(*ps);
}

void ParticleSystem::Play(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.m_state == State::Playing)
            return;
        // Only a stopped system restarts at 0; a paused one resumes from its old time. Both add to
        // the play count.
        if (ps.m_state == State::Stopped) {
            ps.m_time = 0;
            ps.m_stoppedAt = -1;
        }
        ps.m_state = State::Playing;
        ++ps.m_playCount;
    });
}

void ParticleSystem::Stop(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.m_state == State::Stopped)
            return;
        ps.m_state = State::Stopped;
        ps.m_stoppedAt = ps.m_time;
    });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.m_state == State::Playing)
            ps.m_state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps.m_stoppedAt = -1;
        ++ps.m_clearCount;
    });
}

bool ParticleSystem::IsAlive() const
{
    if (m_state != State::Stopped)
        return true;
    // Stopped at 3 with a lifetime of 5, the system stays alive until the clock reaches 8. A
    // negative m_stoppedAt means no particles remain.
    return m_stoppedAt >= 0 && m_time - m_stoppedAt < m_startLifetime;
}

void ParticleSystem::OnEnable()
{
    if (m_playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    m_state = State::Stopped;
    m_stoppedAt = -1;
}

void ParticleSystem::Update()
{
    if (m_state == State::Paused)
        return;
    if (m_state == State::Stopped && !IsAlive())
        return;
    // The clock also runs after a stop while particles live, otherwise IsAlive would never turn
    // false.
    m_time += engine::Time::DeltaTime() * m_speed;
    // With the default delay 0, duration 5 and lifetime 5, a system that does not loop ends at 10.
    if (m_state == State::Playing && !m_loop && m_time >= m_startDelay + m_duration + m_startLifetime) {
        m_state = State::Stopped;
        m_stoppedAt = -1;
    }
}

}
