/*
 * Pins down when the tutorial service reports completion, with and without a player model. Each
 * test installs the service, swaps the player model in the facade underneath it and reads
 * FTEComplete, so the answer has to come from the model registered at that moment. The facade, the
 * service slot and the skip hook are process-wide state, which the fixture clears after a test so
 * that the next one starts empty.
 */
#include "core/mvc/Facade.h"
#include "core/services/Service.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerServices.h"
#include "ui/frame/IFTEProgress.h"
#include <gtest/gtest.h>
#include <optional>

namespace {

class FTEProgressTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
        Service<IFTEProgress>::Install(nullptr);
        // The cases' hook reads a local of the test body.
        PlayerProxy::tutorialSkipped = nullptr;
    }
    // Registers a fresh player model at that tutorial step, as a soft restart does.
    static void Player(int32_t step)
    {
        ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
        auto player = std::make_shared<PlayerProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(player);
        player->playerVO->fte_step = step;
    }
};

TEST_F(FTEProgressTest, TheTutorialIsDoneAtStepOneHundredOrWhenSkippedButNeverWithoutAPlayer)
{
    struct Case {
        std::optional<int32_t> step; // none: no player model registered
        bool skipped;
        bool done;
    };
    // Step 101 is not done, so completion means exactly 100, not 100 or more. A skip lifts step 99
    // to done but does not make up for a missing player.
    const Case cases[] = {
        { std::nullopt, false, false },
        { std::nullopt, true, false },
        { 0, false, false },
        { 99, false, false },
        { 100, false, true },
        { 101, false, false },
        { 99, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << (c.step ? *c.step : -1) << " skipped " << c.skipped);
        bool skipped = c.skipped;
        // The hook refers to this pass's local, so it has to be installed anew for each case.
        InstallPlayerServices([&skipped] { return skipped; });
        ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
        if (c.step)
            Player(*c.step);
        auto fte = Service<IFTEProgress>::Get();
        ASSERT_TRUE(fte);
        EXPECT_EQ(fte->FTEComplete(), c.done);
    }
}

TEST_F(FTEProgressTest, TheServiceFollowsThePlayerModelAcrossRestarts)
{
    InstallPlayerServices();
    auto fte = Service<IFTEProgress>::Get();
    ASSERT_TRUE(fte);
    Player(100);
    EXPECT_TRUE(fte->FTEComplete());
    Player(3);
    EXPECT_FALSE(fte->FTEComplete());
    ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
    EXPECT_FALSE(fte->FTEComplete());
    Player(100);
    EXPECT_TRUE(fte->FTEComplete());
}

}
