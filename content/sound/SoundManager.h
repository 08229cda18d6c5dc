#pragma once
#include "engine/Component.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AudioSource;
}

// The one sound player, a component on an object of the start scene that survives
// scene loads. Plays a sound by name on a channel with an audio source of its own,
// the clip found among the built-in resources or else in the content bundles
// ("Sounds/" + name); keeps one music track on "bgm"; applies the channel mute
// switches, read from the preferences on every play; reports the end of each sound.
class SoundManager final : public engine::Component {
public:
    // The preference keys of the switches: 1 on, 0 off.
    static constexpr std::string_view MUSIC_TOGGLE = "music_toggle";
    static constexpr std::string_view SOUND_TOGGLE = "sound_toggle";

    struct Sound {
        std::string soundName;
        std::string channelName;
        int32_t priority { 0 }; // lower is more important
        bool loop { false };
        bool Complete { false };
        std::shared_ptr<engine::AudioSource> audioSource;
        bool ignore { false }; // dropped without playing
    };
    struct SoundRow {
        std::shared_ptr<engine::AudioSource> audioSource;
        bool Started { false };
    };
    struct SoundCompleteEventArgs {
        std::shared_ptr<Sound> sound;
    };

    // Throws "you should put it on gameobject in scene!" when there is no player.
    static SoundManager& Instance();
    // The player, or null while the scene has none: for callers that go on in silence.
    static SoundManager* Find();

    // Set in the scene: prefix of the built-in sound resources.
    std::string SoundLocationRootPath;
    // Sounds started on these channels within 1 s after the application resumes are dropped.
    std::vector<std::string> channelsToIgnoreWhenResumingFromPause;
    std::vector<std::string> SoundNamePrefixesToIgnore;
    // Raised with every sound that ended by itself.
    std::function<void(const SoundCompleteEventArgs&)> SoundComplete;

    // The sound, starting in the next frame; nothing while its clip is still being
    // downloaded (a later call plays it). No channel means "sound_effect".
    std::shared_ptr<Sound> PlaySound(std::string_view soundName, std::string_view channelName = {}, int32_t priority = 0, bool loop = false);
    void StopSound(const std::shared_ptr<Sound>& sound);
    // The first registered sound of that name.
    void StopSound(std::string_view soundName);
    void StopAllSound();
    void SetChannelMuteStatus(std::string_view channel, bool muted);
    bool HasChannel(std::string_view channel) const;

    bool IsChannelMuted(std::string_view channel) const;
    // The registered sounds (waiting or playing), oldest first.
    std::vector<std::shared_ptr<Sound>> Sounds() const;
    const std::shared_ptr<Sound>& currentBGMSoundInstance() const { return m_currentBGM; }
    bool resumingFromPause() const;

    std::string_view TypeName() const override { return "SoundManager"; }
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    using Entry = std::pair<std::shared_ptr<Sound>, SoundRow>;
    Entry* Registered(const Sound* sound);
    void ApplyMuteSwitches();
    void ReadSwitch(std::string_view key, std::string_view channel);

    std::vector<Entry> m_sounds;
    std::map<std::string, bool, std::less<>> m_channelMuteStatus;
    std::shared_ptr<Sound> m_currentBGM;
    bool m_resumingFromPause { false };
    float m_resumedAt { 0 };
};
