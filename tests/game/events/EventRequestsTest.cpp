// What the event models do for the main scene and the notices: the login chests asked only
// while none are held, and the activity state a notice resets.
#include "core/mvc/Facade.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/activity/ActivityProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class EventRequestsTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::EmptyFacade(); }
    void TearDown() override { testsupport::EmptyFacade(); }
    PlatformTempFolder folder;
};

}

TEST_F(EventRequestsTest, HeldChestsAnswerAtOnceAndNoneWithoutTheCatalogueSendNothing)
{
    auto chests = std::make_shared<ActivityLoginProxy>();
    int called = 0;
    chests->GetLoginChestList([&] { ++called; });
    EXPECT_EQ(called, 0) << "none held, and no catalogue to ask";
    chests->loginChests.emplace();
    chests->GetLoginChestList([&] { ++called; });
    EXPECT_EQ(called, 1);
    chests->GetLoginChestList();
    chests->CheckResetTime(); // no catalogue: nothing, and no failure
    EXPECT_EQ(called, 1);
}

TEST_F(EventRequestsTest, TheActivityStateIsStoredThenAnnounced)
{
    auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "update_activity_state" });
    ZR::MVC::Facade::Instance().RegisterMediator(names);
    engine::PlayerPrefs::SetInt("activity_state", 4);
    ActivityProxy::SetActivityAttr(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("activity_state", -1), 0);
    EXPECT_EQ(names->seen, (std::vector<std::string> { "update_activity_state" }));
}
