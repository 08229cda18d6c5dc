/*
 * Play, Stop and Update drive a small state: a playing flag, a paused flag and the play head in
 * seconds. OnEnable may start the source and OnDisable stops it, while Update moves the head and
 * loops or stops at the clip's end. Plays and stops go to one event list shared by the sources.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioListener.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include <cmath>

namespace engine {

namespace {
constexpr size_t kEventLimit = 1024;
std::vector<AudioSource::Event>& EventLog()
{
    static std::vector<AudioSource::Event> events;
    return events;
}
}

// Copies the settings but not the play state, so a copy begins stopped, with its head and play
// count at zero.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other)
    , m_clip(other.m_clip)
    , m_loop(other.m_loop)
    , m_mute(other.m_mute)
    , m_volume(other.m_volume)
    , m_pitch(other.m_pitch)
    , m_playOnAwake(other.m_playOnAwake)
{
}

const std::vector<AudioSource::Event>& AudioSource::Events() { return EventLog(); }
void AudioSource::ClearEvents() { EventLog().clear(); }

void AudioSource::Record(bool play)
{
    auto& events = EventLog();
    // At 1024 entries the oldest one goes before the new one is added.
    if (events.size() >= kEventLimit)
        events.erase(events.begin());
    SceneObject* o = Object();
    events.push_back({ engine::Time::TimeSinceStart(), m_clip ? m_clip->Name() : std::string(), o ? o->Path() : std::string(), play });
}

void AudioSource::Play()
{
    if (!m_clip) {
        Log::Warning("AudioSource.Play: " + Name() + " has no clip");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource.Play: " + Name() + " is not active and enabled");
        return;
    }
    m_playing = true;
    m_paused = false;
    m_time = 0;
    ++m_playCount;
    Record(true);
}

void AudioSource::Stop()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_paused = false;
    m_time = 0;
    Record(false);
}

void AudioSource::Pause()
{
    if (m_playing)
        m_paused = true;
}

void AudioSource::UnPause() { m_paused = false; }

void AudioSource::OnEnable()
{
    if (m_playOnAwake && m_clip)
        Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update()
{
    if (!m_playing || m_paused || AudioListener::Paused() || !m_clip)
        return;
    // A negative pitch also moves the head forward; a pitch of 0 holds it still.
    m_time += engine::Time::UnscaledDeltaTime() * std::fabs(m_pitch);
    float length = m_clip->Length();
    if (m_time < length)
        return;
    if (m_loop && length > 0) {
        // Keeps the overshoot: a head at 2.3 in a 2 second clip goes on from 0.3. A looping clip
        // of length 0 stops instead.
        m_time = std::fmod(m_time, length);
        return;
    }
    Stop();
}

}
