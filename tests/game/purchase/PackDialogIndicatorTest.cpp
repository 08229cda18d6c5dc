/*
 * Checks the waiting indicator that pack dialogs show by name, reading the outcome from the
 * manager's IndicatorList and from the NetIndicator component placed on the trigger object. The
 * manager is a singleton that outlives a test, so the fixture clears its list on teardown;
 * otherwise a name shown in one test could still be counted in the next.
 */
#include "engine/Application.h"
#include "game/catalogue/NetProxy.h"
#include "game/purchase/PackDialogIndicator.h"
#include "net/transport/NetIndicator.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include <gtest/gtest.h>

namespace {

struct PackDialogIndicatorTest : ::testing::Test {
    engine::Application app { engine::Clock::Mode::Manual };
    NetIndicatorManager& manager = NetIndicatorManager::Instance();
    std::shared_ptr<engine::SceneObject> trigger = engine::SceneObject::Create("indicator");

    void TearDown() override { manager.IndicatorList.clear(); }
};

}

TEST_F(PackDialogIndicatorTest, ShowsAtOnceOverTheDialogsOwnObjectUnderTheDialogsName)
{
    PackDialogIndicator::Show("DAILYIAP_INDICATOR", trigger);
    ASSERT_TRUE(manager.IndicatorList.count("DAILYIAP_INDICATOR"));
    auto shown = trigger->GetComponent<NetIndicator>();
    ASSERT_TRUE(shown && shown->indicatorVO);
    EXPECT_EQ(shown->indicatorVO->POS, INDICATOR_POS::CUSTOM);
    EXPECT_EQ(shown->indicatorVO->delay, 0.0f);
    EXPECT_TRUE(shown->indicatorVO->Mask) << "the manager's usual mask stays";

    PackDialogIndicator::Hide("IAPVIEW_INDICATOR");
    EXPECT_TRUE(manager.IndicatorList.count("DAILYIAP_INDICATOR")) << "another dialog's name hides nothing";
    PackDialogIndicator::Hide("DAILYIAP_INDICATOR");
    EXPECT_FALSE(manager.IndicatorList.count("DAILYIAP_INDICATOR"));
}

TEST_F(PackDialogIndicatorTest, WithoutAConnectionNothingIsAskedAndTheIndicatorHidesAgain)
{
    // The case rests on no NetProxy being registered. Only the end state is checked below: the
    // callback did not run, and the name is not left in the list.
    ASSERT_FALSE(NetProxy::Instance());
    bool asked = false;
    PackDialogIndicator::WhileAsking("IAPRANDOMVIEW_INDICATOR", trigger, [&](NetProxy&, const std::function<void()>&) { asked = true; });
    EXPECT_FALSE(asked);
    EXPECT_FALSE(manager.IndicatorList.count("IAPRANDOMVIEW_INDICATOR"));
}
