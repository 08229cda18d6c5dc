/*
 * Plays named sounds on channels, keeping a registry of live ones in m_sounds that the other
 * methods work through. PlaySound finds a clip, gives it an audio source and registers it
 * unstarted; Update later starts it, notices its end, unregisters it and raises SoundComplete.
 * StopSound is the one place where entries leave the registry, and it also releases the source and
 * the current music track. Mute flags are kept per channel and pushed to the registered sources
 * whenever they may have changed. Awake must have run before Find or Instance can give the player.
 */
#include "content/sound/SoundManager.h"
#include "content/bundles/Bundles.h"
#include "content/sound/SoundChannel.h"
#include "engine/Application.h"
#include "engine/Guard.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/PlayerPrefs.h"
#include <algorithm>
#include <stdexcept>

namespace {
// Weak, so this reference does not keep the player alive; Awake sets it and OnDestroy clears it.
engine::Weak<SoundManager> g_instance;
constexpr float kResumeWindow = 1.0f;

// A text shorter than the prefix does not match; an empty prefix matches every text.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
}

SoundManager* SoundManager::Find() { return g_instance.Get().get(); }

SoundManager& SoundManager::Instance()
{
    auto* instance = Find();
    if (!instance)
        throw std::runtime_error("you should put it on gameobject in scene!");
    return *instance;
}

void SoundManager::Awake()
{
    // A second player, for instance from loading the start scene again, destroys its own object
    // and leaves the first one in place.
    if (auto existing = g_instance.Get(); existing && existing.get() != this) {
        engine::SceneObject::Destroy(ObjectPtr());
        return;
    }
    g_instance = std::static_pointer_cast<SoundManager>(shared_from_this());
    if (auto object = ObjectPtr()) {
        object->GetOrAddComponent<engine::AudioListener>();
        engine::SceneObject::DontDestroyOnLoad(object);
    }
}

void SoundManager::OnDestroy()
{
    // A duplicate rejected by Awake passes here too, and it must not clear the reference to the
    // surviving player.
    if (g_instance.Get().get() == this)
        g_instance.Reset();
}

void SoundManager::OnApplicationPause(bool paused)
{
    if (paused)
        return;
    m_resumingFromPause = true;
    m_resumedAt = engine::Time::TimeSinceStart();
}

// True from the resume until just before the window closes: 0.9 s after it yes, 1.0 s after it no.
// The flag is needed because m_resumedAt starts at 0, which would otherwise make the first second
// of the clock look like a resume.
bool SoundManager::resumingFromPause() const
{
    return m_resumingFromPause && engine::Time::TimeSinceStart() - m_resumedAt < kResumeWindow;
}

bool SoundManager::HasChannel(std::string_view channel) const { return m_channelMuteStatus.find(channel) != m_channelMuteStatus.end(); }

// A channel without an entry counts as not muted.
bool SoundManager::IsChannelMuted(std::string_view channel) const
{
    auto it = m_channelMuteStatus.find(channel);
    return it != m_channelMuteStatus.end() && it->second;
}

std::vector<std::shared_ptr<SoundManager::Sound>> SoundManager::Sounds() const
{
    std::vector<std::shared_ptr<Sound>> out;
    for (const auto& [sound, row] : m_sounds)
        out.push_back(sound);
    return out;
}

// The pointer goes into the vector, so it is good only until m_sounds next changes.
SoundManager::Entry* SoundManager::Registered(const Sound* sound)
{
    auto it = std::find_if(m_sounds.begin(), m_sounds.end(), [&](const Entry& e) { return e.first.get() == sound; });
    return it == m_sounds.end() ? nullptr : &*it;
}

void SoundManager::ReadSwitch(std::string_view key, std::string_view channel)
{
    // A missing key leaves the channel's flag as it was; a stored 0 mutes and any other value
    // unmutes, replacing what SetChannelMuteStatus set.
    if (engine::PlayerPrefs::HasKey(key))
        m_channelMuteStatus[std::string(channel)] = engine::PlayerPrefs::GetInt(key, 1) == 0;
}

void SoundManager::ApplyMuteSwitches()
{
    for (auto& [sound, row] : m_sounds)
        if (row.audioSource)
            row.audioSource->SetMute(IsChannelMuted(sound->channelName));
}

std::shared_ptr<SoundManager::Sound> SoundManager::PlaySound(std::string_view soundName, std::string_view channelName, int32_t priority, bool loop)
{
    auto object = ObjectPtr();
    if (!object || soundName.empty())
        return nullptr;
    std::string channel(channelName.empty() ? SoundChannel::SOUND_EFFECT : channelName);
    // Makes the channel known to HasChannel without touching a mute flag it already has.
    m_channelMuteStatus.try_emplace(channel, false);

    // Matches are collected first because StopSound erases from m_sounds, which would break a loop
    // running over it.
    std::vector<std::shared_ptr<Sound>> same;
    for (const auto& [sound, row] : m_sounds)
        if (sound->soundName == soundName && sound->channelName == channel)
            same.push_back(sound);
    for (const auto& sound : same)
        StopSound(sound);

    std::string name(soundName);
    auto clip = engine::Resources::Load<engine::AudioClip>(SoundLocationRootPath + name);
    if (!clip) {
        // Bundles are asked for the last path part only: "ui/click" becomes "click" and is loaded
        // as "Sounds/click". The Sound keeps this short name, and the ignored prefixes are tested
        // against it.
        if (auto slash = name.find_last_of('/'); slash != std::string::npos)
            name = name.substr(slash + 1);
        // The answer may come now (the clip is loaded) or with a later download.
        auto arrived = std::make_shared<std::shared_ptr<engine::AudioClip>>();
        // The callback shares ownership of the holder, so an answer that comes after this call has
        // returned still writes to live memory.
        ZR::AssetBundles::Bundles::Instance().LoadAsset(std::static_pointer_cast<SoundManager>(shared_from_this()), "Sounds/" + name,
            typeid(engine::AudioClip), [arrived](const ZR::AssetBundles::AssetObject& asset) { *arrived = asset.As<engine::AudioClip>(); });
        clip = *arrived;
        if (!clip)
            return nullptr;
    }

    auto source = std::make_shared<engine::AudioSource>();
    // Starting is left to Update, which weighs priorities and the ignore flag first.
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetLoop(loop);
    object->Attach(source);

    auto sound = std::make_shared<Sound>();
    sound->soundName = name;
    sound->channelName = channel;
    sound->priority = priority;
    sound->loop = loop;
    sound->audioSource = source;
    const bool resumeDrop = resumingFromPause()
        && std::find(channelsToIgnoreWhenResumingFromPause.begin(), channelsToIgnoreWhenResumingFromPause.end(), channel) != channelsToIgnoreWhenResumingFromPause.end();
    const bool prefixDrop = std::any_of(SoundNamePrefixesToIgnore.begin(), SoundNamePrefixesToIgnore.end(),
        [&](const std::string& prefix) { return StartsWith(sound->soundName, prefix); });
    // An ignored sound is registered all the same, so that the next Update completes and reports
    // it like one that has played out.
    sound->ignore = resumeDrop || prefixDrop;
    m_sounds.emplace_back(sound, SoundRow { source, false });

    // Read after the new entry is in m_sounds, so that ApplyMuteSwitches reaches its source as
    // well.
    ReadSwitch(MUSIC_TOGGLE, SoundChannel::BGM);
    ReadSwitch(SOUND_TOGGLE, SoundChannel::SOUND_EFFECT);
    ApplyMuteSwitches();

    if (channel == SoundChannel::BGM) {
        if (m_currentBGM)
            StopSound(m_currentBGM);
        m_currentBGM = sound;
    }
    return sound;
}

// Null and unregistered sounds are passed over, so stopping twice does no harm. SoundComplete is
// not raised from here.
void SoundManager::StopSound(const std::shared_ptr<Sound>& sound)
{
    if (!sound)
        return;
    auto it = std::find_if(m_sounds.begin(), m_sounds.end(), [&](const Entry& e) { return e.first == sound; });
    if (it == m_sounds.end())
        return;
    // Taken before the erase destroys the entry. The argument may be m_currentBGM itself, which
    // the reset below empties, so nothing after that reset may use it.
    auto source = it->second.audioSource;
    m_sounds.erase(it);
    if (m_currentBGM == sound)
        m_currentBGM.reset();
    if (source) {
        source->Stop();
        engine::SceneObject::Destroy(std::static_pointer_cast<engine::Component>(source));
    }
}

void SoundManager::StopSound(std::string_view soundName)
{
    auto it = std::find_if(m_sounds.begin(), m_sounds.end(), [&](const Entry& e) { return e.first->soundName == soundName; });
    // Passes a copy, because a reference to the entry's own pointer would not survive the erase.
    if (it != m_sounds.end())
        StopSound(std::shared_ptr<Sound>(it->first));
}

void SoundManager::StopAllSound()
{
    auto all = Sounds();
    for (const auto& sound : all)
        StopSound(sound);
}

void SoundManager::SetChannelMuteStatus(std::string_view channel, bool muted)
{
    m_channelMuteStatus[std::string(channel)] = muted;
    ApplyMuteSwitches();
}

void SoundManager::Update()
{
    if (m_resumingFromPause && !resumingFromPause())
        m_resumingFromPause = false;
    // Works on a copy because StopSound and the SoundComplete handler can change m_sounds. Sounds
    // added meanwhile wait for the next Update, and those removed are skipped by the lookup below.
    const auto pass = m_sounds;
    for (const auto& item : pass) {
        const auto& sound = item.first;
        Entry* entry = Registered(sound.get());
        if (!entry)
            continue;
        if (!entry->second.Started && !sound->ignore) {
            // A sound waits while a more important one is registered on its channel: priority 5
            // waits for priority 0, while two of priority 0 play together. One already started is
            // not interrupted by a later, more important one.
            const bool waits = std::any_of(m_sounds.begin(), m_sounds.end(), [&](const Entry& other) {
                return other.first != sound && other.first->channelName == sound->channelName && other.first->priority < sound->priority;
            });
            if (!waits) {
                entry->second.audioSource->Play();
                entry->second.Started = true;
            }
            continue;
        }
        // An ignored sound comes here without Play having been called, so it counts as finished at
        // once.
        if (entry->second.audioSource->IsPlaying())
            continue;
        sound->Complete = true;
        // Unregistered before the event, so the handler no longer finds it in Sounds and can play
        // the same name again.
        StopSound(sound);
        if (SoundComplete)
            engine::Guarded("SoundManager.SoundComplete", [&] { SoundComplete(SoundCompleteEventArgs { sound }); });
    }
}
