#pragma once
#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include <memory>
#include <vector>

namespace engine {

// Plays a clip, headless: the play head runs on unscaled frame time (sound ignores the
// time scale), a clip that does not loop stops at its end, and every Play and Stop is
// recorded. Switching the source off stops it; switching it on plays when PlayOnAwake.
class AudioSource final : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    std::shared_ptr<AudioClip> Clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
    bool Loop() const { return m_loop; }
    void SetLoop(bool on) { m_loop = on; }
    bool Mute() const { return m_mute; }
    void SetMute(bool on) { m_mute = on; }
    float Volume() const { return m_volume; }
    void SetVolume(float v) { m_volume = v < 0 ? 0 : (v > 1 ? 1 : v); }
    float Pitch() const { return m_pitch; }
    void SetPitch(float p) { m_pitch = p; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool on) { m_playOnAwake = on; }

    // From the start of the clip; nothing without a clip (logged).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return m_playing && !m_paused; }
    // Seconds into the clip.
    float Time() const { return m_time; }
    int PlayCount() const { return m_playCount; }

    struct Event {
        double time;        // game clock
        std::string clip;
        std::string object; // path of the source's object
        bool play;          // false: stopped (by Stop or at the clip's end)
    };
    // The most recent plays and stops of every source (a bounded log).
    static const std::vector<Event>& Events();
    static void ClearEvents();

    std::string_view TypeName() const override { return "AudioSource"; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Record(bool play);

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop { false };
    bool m_mute { false };
    float m_volume { 1 };
    float m_pitch { 1 };
    bool m_playOnAwake { true };
    bool m_playing { false };
    bool m_paused { false };
    float m_time { 0 };
    int m_playCount { 0 };
};

}
