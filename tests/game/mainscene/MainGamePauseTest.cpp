// The main game's pause and resume: a long pause restarts, a resume alone does not.
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "game/mainscene/MainGame.h"
#include "tests/ui/FrameFixture.h"
#include <gtest/gtest.h>
#include <chrono>

namespace {

class MainGamePauseTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Inactive, so that nothing of the main scene starts up.
        main = engine::SceneObject::Create("MainGame");
        game = main->AddComponent<MainGame>();
        main->SetActive(false);
        // Serves as the witness in both tests: a restart clears it, so it is still true as long as
        // none took place.
        Settings::InitDone = true;
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(main);
        Settings::InitDone = false;
        FrameFixture::TearDown();
    }
    // Moves the engine's UTC clock ahead by the span without running a frame, so minutes of
    // absence cost no time.
    void Away(std::chrono::seconds span)
    {
        auto& clock = engine::Application::Current()->GetClock();
        clock.SetUtcNow(clock.UtcNow() + span);
    }

    std::shared_ptr<engine::SceneObject> main;
    std::shared_ptr<MainGame> game;
};

TEST_F(MainGamePauseTest, AResumeWithoutARecordedPauseDoesNotRestart)
{
    // Without a pause before it there is no start time to measure from, and that must not count as
    // a long absence.
    game->OnApplicationPause(false);
    EXPECT_TRUE(Settings::InitDone) << "the session was restarted";
}

TEST_F(MainGamePauseTest, OnlyAPauseLongerThanTheLimitRestarts)
{
    // The limit itself is still allowed: a pause of exactly that many minutes leaves the session
    // alone, and one second more restarts it.
    const auto limit = std::chrono::minutes(MainGame::DEFAULT_RESTART_MINUTES);
    game->OnApplicationPause(true);
    Away(limit);
    game->OnApplicationPause(false);
    EXPECT_TRUE(Settings::InitDone);
    game->OnApplicationPause(true);
    Away(limit + std::chrono::seconds(1));
    game->OnApplicationPause(false);
    EXPECT_FALSE(Settings::InitDone);
}

}
