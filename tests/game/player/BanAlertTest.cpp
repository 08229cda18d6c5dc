// The login ban's alert on the real frame: lifting the ban closes that alert and no other.
#include "core/services/II18n.h"
#include "game/player/PlayerProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/ui/FrameFixture.h"
#include "ui/alert/ZRAlert.h"
#include <gtest/gtest.h>

namespace {

// Puts the player model on a real frame, so a pushed ban opens and closes a real alert and the
// tests read which text is showing.
class BanAlertTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Texts come back as their keys, which is what the tests compare.
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        ZR::MVC::Facade::Instance().RegisterProxy(player);
    }
    void TearDown() override
    {
        // The facade and the service slot outlive the test, so both are emptied before the frame
        // goes.
        ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    // The text of the alert that shows, or "-".
    std::string Showing() const
    {
        // The window may still exist after it was closed, so it counts only while active. Content
        // that isn't an alert, or an alert without data, gives "-" too.
        auto window = frame->GetWindow("alert");
        auto alert = window && window->Object()->ActiveSelf() ? std::dynamic_pointer_cast<ZRAlert>(window->getCurrentContent()) : nullptr;
        return alert && alert->vo ? alert->vo->desc : "-";
    }
    void Confirmation()
    {
        ZRAlert::Show("buy.confirm", "common.notice", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT,
            "common.confirm", [] { }, [] { }, "common.cancel", ZRAlert::ALIGN_CENTER);
    }

    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    static constexpr int32_t END = 1'750'000'000;
};

TEST_F(BanAlertTest, LiftingTheBanClosesItsAlert)
{
    // A state of 1 sets the ban and 0 lifts it.
    player->SeedBan(PlayerProxy::BAN_LOGIN, 1, END);
    // Only the start is compared, as the message goes on after its key.
    ASSERT_EQ(Showing().rfind("common.ban.msg", 0), 0u) << Showing();
    player->SeedBan(PlayerProxy::BAN_LOGIN, 0, END);
    // Closing is given 30 frames before the check.
    app.StepFrames(30);
    EXPECT_EQ(Showing(), "-");
}

TEST_F(BanAlertTest, LiftingTheBanLeavesAnotherAlertOpen)
{
    Confirmation();
    ASSERT_EQ(Showing(), "buy.confirm");
    // Here the lift arrives with no ban alert to close.
    player->SeedBan(PlayerProxy::BAN_LOGIN, 0, END);
    app.StepFrames(30);
    EXPECT_EQ(Showing(), "buy.confirm") << "the open purchase confirmation was closed by the push";

    // A ban pushed while the confirmation shows is dropped; its lift leaves the confirmation.
    player->SeedBan(PlayerProxy::BAN_LOGIN, 1, END);
    ASSERT_EQ(Showing(), "buy.confirm");
    player->SeedBan(PlayerProxy::BAN_LOGIN, 0, END);
    app.StepFrames(30);
    EXPECT_EQ(Showing(), "buy.confirm");
}

}
