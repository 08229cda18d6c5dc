// A new player plays the first-time tutorial from its first step on the composed client
// against the devserver, through the engine's input only: the intro's texts pass by the
// speech box, and the first build step shows the logging camp's slot, the one target that
// takes a tap while every other control stays blocked.
#include "tests/integration/TutorialPlay.h"
#include "game/quest/NewFTETutorialTask.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class FirstTimeTutorialPlayTest : public TutorialPlay {
protected:
    static constexpr int SLOT_STEP = 3;

    static engine::SceneObject* Find(const std::string& name)
    {
        for (const auto& scene : engine::Application::Current()->Scenes().Scenes())
            for (const auto& root : scene->RootObjects())
                if (auto found = root->FindDeep(name))
                    return found.get();
        return nullptr;
    }
};

TEST_F(FirstTimeTutorialPlayTest, TheIntroPassesByItsSpeechAndTheFirstBuildStepTakesOnlyTheSlotsTap)
{
    LogIn();
    auto tutorial = TutorialProxy::Instance();
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(std::dynamic_pointer_cast<NewFTETutorialTask>(tutorial->CurrentTask())) << "start-up starts it for a new player";
    std::vector<std::string> tapped;
    PlayRunningTask(tapped, SLOT_STEP);
    ASSERT_EQ(tutorial->GetCurrentStepIndex(), SLOT_STEP) << "the three texts passed";
    EXPECT_EQ(LastBody(NetAPI::SendAPI::SAVE_FTE_STEP), R"({"step":3})");

    // A tap on the HUD's mail button while the step waits for its slot does nothing.
    auto* mail = Find("btnMail");
    ASSERT_NE(mail, nullptr);
    TapWidget(*mail);
    Run(0.5f);
    EXPECT_EQ(Dialogs(), std::vector<std::string> {}) << "no dialog opens";
    EXPECT_EQ(tutorial->GetCurrentStepIndex(), SLOT_STEP);

    ASSERT_TRUE(TapTarget("LoggingcampSlot")) << "the slot is shown with its collider on";
    ASSERT_TRUE(Pump([&] { return tutorial->GetCurrentStepIndex() == SLOT_STEP + 1; })) << "the slot's tap passes the step";
    EXPECT_TRUE(Pump([&] { return LastBody(NetAPI::SendAPI::SAVE_FTE_STEP) == R"({"step":4})"; })) << "and saves it";
    EXPECT_EQ(errors, std::vector<std::string> {});
}

}
