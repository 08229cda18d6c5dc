/*
 * Plays silent clips, given only a name and a length, on a manual clock and checks when a source
 * counts as playing, where it stands and what it reports. The position moves on with app.Step(),
 * by 0.125 s a frame. Starts and stops are also written to a static event list, which SetUp
 * empties so that a test sees only its own.
 */
#include "tests/support/LogCapture.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Audio : ::testing::Test {
    Application app { Clock::Mode::Manual };
    std::shared_ptr<SceneObject> obj = SceneObject::Create("sound");
    std::shared_ptr<AudioSource> source = obj->AddComponent<AudioSource>();
    void SetUp() override
    {
        // 0.125 has an exact binary form, so frames add up without rounding and a clip ends on a
        // predictable frame.
        app.GetClock().SetFrameLength(0.125);
        app.Step();
        AudioSource::ClearEvents();
    }
};
}

TEST_F(Audio, AClipThatDoesNotLoopStopsAtItsEnd)
{
    source->SetClip(std::make_shared<AudioClip>("toaster", 0.5f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    app.StepFrames(3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.375f);
    // The fourth frame reaches 4 x 0.125 = 0.5 s, the clip's length.
    app.Step();
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(AudioSource::Events().size(), 2u);
    EXPECT_TRUE(AudioSource::Events()[0].play);
    EXPECT_EQ(AudioSource::Events()[0].clip, "toaster");
    EXPECT_EQ(AudioSource::Events()[0].object, "sound");
    EXPECT_FALSE(AudioSource::Events()[1].play);
    EXPECT_DOUBLE_EQ(AudioSource::Events()[1].time, 0.5);
}

TEST_F(Audio, LoopingKeepsPlayingAndIgnoresTheTimeScale)
{
    source->SetClip(std::make_shared<AudioClip>("mx_city", 1));
    source->SetLoop(true);
    // Volume is limited to 1, so 1.5 reads back as 1.
    source->SetVolume(1.5f);
    EXPECT_EQ(source->Volume(), 1);
    source->Play();
    Time::SetTimeScale(0);
    app.StepFrames(10);
    EXPECT_TRUE(source->IsPlaying());
    // Ten frames make 1.25 s, which wraps to 0.25 in a clip of 1 s. The wrap is not a new play, so
    // the count below stays at 1.
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlayCount(), 1);
}

TEST_F(Audio, SwitchingOffStopsAndNoClipPlaysNothing)
{
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Has(LogType::Warning, "no clip"));
    source->SetClip(std::make_shared<AudioClip>("bgm", 60));
    source->SetMute(true);
    source->Play();
    EXPECT_TRUE(source->IsPlaying()); // muted still plays
    obj->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    obj->SetActive(true); // plays on awake with a clip
    EXPECT_TRUE(source->IsPlaying());
    // One explicit Play and one on activation; the first call, without a clip, is not counted.
    EXPECT_EQ(source->PlayCount(), 2);
    source->Pause();
    app.StepFrames(2);
    EXPECT_EQ(source->Time(), 0);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Audio, ListenerVolumeIsGlobal)
{
    obj->AddComponent<AudioListener>();
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(AudioListener::Volume(), 0.5f);
    // The listener volume is static, so it is set back for the tests that follow.
    AudioListener::SetVolume(1);
}
