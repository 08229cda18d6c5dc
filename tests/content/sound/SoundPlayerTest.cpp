/*
 * Drives the sound player under a manual clock and checks what it registers, mutes, holds back and
 * reports. The fixture registers clips as built-in resources, puts a player on a scene object and
 * collects the sounds handed to the SoundComplete callback. A test calls PlaySound, which returns
 * a handle at once, and then steps the application, because playback starts in a later frame.
 * Resources and the bundle registry are shared by the whole process, so the fixture clears them
 * around the tests.
 */
#include "content/bundles/Bundles.h"
#include "content/sound/SoundChannel.h"
#include "content/sound/SoundConstants.h"
#include "content/sound/SoundManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/CoreTempFolder.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The player on its own object, with built-in clips under "Audio/": music of 60 s,
// effects of 0.5 s. A frame is 0.1 s.
class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Resources::Clear();
        app.GetClock().SetFrameLength(0.1);
        for (auto name : { SoundConstants::LOADING, SoundConstants::CITY, SoundConstants::MAP })
            Clip(std::string(name), 60);
        for (auto name : { SoundConstants::TAP, SoundConstants::SWITCH, SoundConstants::TOASTER, SoundConstants::FIGHTING })
            Clip(std::string(name), 0.5f);
        object = engine::SceneObject::Create("SoundManager");
        player = object->AddComponent<SoundManager>();
        // Set before any play: the clips are registered under the same prefix, so the name
        // "sfx_tap" is found as "Audio/sfx_tap".
        player->SoundLocationRootPath = "Audio/";
        // The callback keeps shared pointers, so a sound can still be inspected here after the
        // player has dropped it from its list.
        player->SoundComplete = [this](const SoundManager::SoundCompleteEventArgs& e) { completed.push_back(e.sound); };
    }
    void TearDown() override
    {
        // A lookup that fails leaves a reference in the bundle registry, as the last test shows;
        // the reset keeps it from the next test.
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        engine::Resources::Clear();
    }
    static void Clip(const std::string& name, float length)
    {
        engine::Resources::Register<engine::AudioClip>("Audio/" + name, std::make_shared<engine::AudioClip>(name, length));
    }
    // Flattens the player's list to "channel:sound" strings in list order, so one comparison
    // covers content, order and leftover duplicates.
    std::vector<std::string> Registered() const
    {
        std::vector<std::string> names;
        for (const auto& s : player->Sounds())
            names.push_back(s->channelName + ":" + s->soundName);
        return names;
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // application and outlives it, and the references to the object and the player go first.
    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> object;
    std::shared_ptr<SoundManager> player;
    std::vector<std::shared_ptr<SoundManager::Sound>> completed;
};

TEST_F(SoundPlayerTest, ThereIsOnePlayerAndItOutlivesSceneLoads)
{
    EXPECT_EQ(&SoundManager::Instance(), player.get());
    EXPECT_TRUE(object->GetComponent<engine::AudioListener>());
    auto second = engine::SceneObject::Create("another")->AddComponent<SoundManager>();
    // The duplicate is looked at after a full frame, by when it must be gone while the first
    // player is still the instance.
    app.Step();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(&SoundManager::Instance(), player.get());
    EXPECT_EQ(SoundManager::Find(), player.get());
    // The player goes with its object even though the fixture still holds a shared pointer to it.
    // From then on Find gives null, while Instance throws.
    engine::SceneObject::DestroyImmediate(object);
    EXPECT_EQ(SoundManager::Find(), nullptr);
    try {
        SoundManager::Instance();
        FAIL() << "no player, no instance";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "you should put it on gameobject in scene!");
    }
}

TEST_F(SoundPlayerTest, ASoundStartsInTheNextFrameOnTheDefaultChannel)
{
    auto tap = player->PlaySound(SoundConstants::TAP);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->channelName, SoundChannel::SOUND_EFFECT);
    // The source exists as soon as PlaySound returns, but it is idle until a frame has run.
    EXPECT_FALSE(tap->audioSource->IsPlaying());
    app.Step();
    EXPECT_TRUE(tap->audioSource->IsPlaying());
    EXPECT_EQ(tap->audioSource->Clip()->Name(), "sfx_tap");
}

TEST_F(SoundPlayerTest, OneMusicTrackAtATimeAndOneSoundOfANamePerChannel)
{
    // The arguments after the name are the channel, the priority and the loop flag.
    auto loading = player->PlaySound(SoundConstants::LOADING, SoundChannel::BGM, 0, true);
    app.Step();
    // The second track stops the first at once, with no frame in between, and is already the
    // current one.
    auto city = player->PlaySound(SoundConstants::CITY, SoundChannel::BGM, 0, true);
    EXPECT_FALSE(loading->audioSource->IsPlaying());
    EXPECT_EQ(player->currentBGMSoundInstance(), city);
    player->PlaySound(SoundConstants::TAP);
    auto tap = player->PlaySound(SoundConstants::TAP);
    // The same name on another channel is another sound.
    player->PlaySound(SoundConstants::TAP, "ui");
    // Three entries remain of five plays: the loading track and the first tap have been replaced.
    EXPECT_EQ(Registered(), (std::vector<std::string> { "bgm:mx_city", "sound_effect:sfx_tap", "ui:sfx_tap" }));
    // The later call wins, so the entry is the handle from the second tap.
    EXPECT_EQ(player->Sounds()[1], tap);
    EXPECT_TRUE(completed.empty());
}

TEST_F(SoundPlayerTest, TheMuteSwitchesAreReadFromThePreferencesOnEveryPlay)
{
    struct Case {
        const char* what;
        int music;  // -1: never stored
        int effects;
        bool musicMuted, effectsMuted;
    } cases[] = {
        { "nothing stored", -1, -1, false, false },
        { "effects off", -1, 0, false, true },
        { "effects on", -1, 1, false, false },
        { "music off", 0, -1, true, false },
        { "both off", 0, 0, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored values and channel mutes would otherwise carry over from the previous case.
        engine::PlayerPrefs::DeleteAll();
        player->SetChannelMuteStatus(SoundChannel::BGM, false);
        player->SetChannelMuteStatus(SoundChannel::SOUND_EFFECT, false);
        // With -1 nothing is written, so the player meets a missing key, which must count as
        // switched on.
        if (c.music >= 0)
            engine::PlayerPrefs::SetInt(SoundManager::MUSIC_TOGGLE, c.music);
        if (c.effects >= 0)
            engine::PlayerPrefs::SetInt(SoundManager::SOUND_TOGGLE, c.effects);
        auto music = player->PlaySound(SoundConstants::MAP, SoundChannel::BGM, 0, true);
        auto effect = player->PlaySound(SoundConstants::SWITCH);
        EXPECT_EQ(music->audioSource->Mute(), c.musicMuted);
        EXPECT_EQ(effect->audioSource->Mute(), c.effectsMuted);
    }
    // A switch turned on in the settings reaches the sounds already playing at the next play.
    engine::PlayerPrefs::SetInt(SoundManager::SOUND_TOGGLE, 0);
    auto first = player->PlaySound(SoundConstants::TOASTER);
    engine::PlayerPrefs::SetInt(SoundManager::SOUND_TOGGLE, 1);
    // The tap shares the default channel with the toaster, so its play, which reads the stored 1,
    // also lifts the mute from the toaster's source.
    player->PlaySound(SoundConstants::TAP);
    EXPECT_FALSE(first->audioSource->Mute());
}

TEST_F(SoundPlayerTest, AMutedChannelKeepsPlayingSilently)
{
    auto music = player->PlaySound(SoundConstants::CITY, SoundChannel::BGM, 0, true);
    // Empty braces select the default channel. Both sounds loop, so neither can end during the
    // test.
    auto effect = player->PlaySound(SoundConstants::FIGHTING, {}, 0, true);
    app.Step();
    player->SetChannelMuteStatus(SoundChannel::BGM, true);
    EXPECT_TRUE(music->audioSource->Mute());
    EXPECT_FALSE(effect->audioSource->Mute());
    EXPECT_TRUE(music->audioSource->IsPlaying());
    player->SetChannelMuteStatus(SoundChannel::BGM, false);
    EXPECT_FALSE(music->audioSource->Mute());
    // The left side runs first, so this also proves that asking about an unknown channel does not
    // create it. Playing on it does.
    EXPECT_TRUE(player->IsChannelMuted("never") == false && !player->HasChannel("never"));
    player->PlaySound(SoundConstants::TAP, "never");
    EXPECT_TRUE(player->HasChannel("never"));
    EXPECT_FALSE(player->IsChannelMuted("never"));
}

TEST_F(SoundPlayerTest, ASoundWaitsWhileAMoreImportantOneIsOnItsChannel)
{
    // A lower number is more important: 0 holds back 2 on the same channel, while 5 starts at once
    // because nothing else is on "ui".
    auto important = player->PlaySound(SoundConstants::TOASTER, {}, 0);
    auto minor = player->PlaySound(SoundConstants::TAP, {}, 2);
    auto elsewhere = player->PlaySound(SoundConstants::SWITCH, "ui", 5);
    app.Step();
    EXPECT_TRUE(important->audioSource->IsPlaying());
    EXPECT_TRUE(elsewhere->audioSource->IsPlaying());
    EXPECT_FALSE(minor->audioSource->IsPlaying());
    // Long enough for the 0.5 s toaster to end and the tap to start, yet short enough that the
    // tap, also 0.5 s, is still playing.
    app.StepFor(0.7); // the toaster has ended
    EXPECT_TRUE(important->Complete);
    EXPECT_TRUE(minor->audioSource->IsPlaying());
}

TEST_F(SoundPlayerTest, OnlySoundsThatEndByThemselvesAreReported)
{
    auto once = player->PlaySound(SoundConstants::TAP);
    auto looped = player->PlaySound(SoundConstants::FIGHTING, {}, 0, true);
    auto stopped = player->PlaySound(SoundConstants::TOASTER);
    app.Step();
    player->StopSound(std::string(SoundConstants::TOASTER));
    // Four times the length of a clip: the tap ends once, while the looped sound passes its end
    // repeatedly without a report.
    app.StepFor(2);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], once);
    EXPECT_TRUE(once->Complete);
    EXPECT_FALSE(stopped->Complete);
    EXPECT_TRUE(looped->audioSource->IsPlaying());
    // The player destroys the source of a finished sound, but the handle stays readable because
    // the test shares its ownership.
    EXPECT_TRUE(once->audioSource->IsDestroyed());
    EXPECT_EQ(Registered(), std::vector<std::string> { "sound_effect:sfx_fighting" });
    player->StopAllSound();
    EXPECT_TRUE(player->Sounds().empty());
    EXPECT_FALSE(looped->audioSource->IsPlaying());
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(SoundPlayerTest, DroppedSoundsEndInTheirFirstFrameWithoutPlaying)
{
    player->SoundNamePrefixesToIgnore = { "sfx_t" };
    player->channelsToIgnoreWhenResumingFromPause = { std::string(SoundChannel::SOUND_EFFECT) };
    auto byPrefix = player->PlaySound(SoundConstants::TAP);
    EXPECT_TRUE(byPrefix->ignore);
    // Resuming opens a period in which new sounds on the listed channels are dropped; the music
    // channel is not listed.
    app.SetPaused(true);
    app.SetPaused(false);
    auto resuming = player->PlaySound(SoundConstants::SWITCH);
    auto music = player->PlaySound(SoundConstants::CITY, SoundChannel::BGM);
    EXPECT_TRUE(resuming->ignore);
    EXPECT_FALSE(music->ignore);
    app.Step();
    // Dropped sounds still go through completion, so code waiting for the callback gets it,
    // although their play count stays 0.
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_EQ(byPrefix->audioSource->PlayCount(), 0);
    EXPECT_EQ(resuming->audioSource->PlayCount(), 0);
    EXPECT_TRUE(music->audioSource->IsPlaying());
    // With the single step before, 1.2 s have passed since the resume, and the effect that was
    // dropped then is accepted again.
    app.StepFor(1.1);
    EXPECT_FALSE(player->PlaySound(SoundConstants::SWITCH)->ignore);
}

TEST_F(SoundPlayerTest, ASoundFoundNowhereReturnsNothingAndIsAskedOfTheBundles)
{
    EXPECT_FALSE(player->PlaySound("sfx_unknown"));
    // The failed search left an entry under "Sounds/" with one reference, found by path and asset
    // type together.
    auto ref = ZR::AssetBundles::Bundles::Instance().Find("Sounds/sfx_unknown", typeid(engine::AudioClip));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->count(), 1);
    // A built-in clip under "Sounds/" is found that way too.
    engine::Resources::Register<engine::AudioClip>("Sounds/sfx_march", std::make_shared<engine::AudioClip>("sfx_march", 1));
    // The "fx/" part is dropped for the lookup and from the stored name.
    auto march = player->PlaySound("fx/sfx_march");
    ASSERT_TRUE(march);
    EXPECT_EQ(march->soundName, "sfx_march");
}

}
