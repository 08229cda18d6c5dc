/*
 * Sends push notices through the facade and checks what CheckPushNoticeCommand makes of them. A
 * notice carries an id, a kind and optional arguments; kinds 10 and 30 are tried with numeric ids,
 * 21 with a toast and 22 with a banner. The command works on the registered proxies and sends
 * further notifications, which recording mediators pick up. The facade and the text service are
 * shared by the whole process, so they are set up before a test and emptied after it.
 */
#include "game/catalogue/CheckPushNoticeCommand.h"
#include "game/catalogue/PushNoticeNotication.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/social/chat/BroadcastProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class PushNoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        // Echoes the key and its arguments instead of translating, which lets a banner be compared
        // as "broadcast.key name=Rex x=12" without language data.
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterCommand(PushNoticeNotication::PUSH_NOTICE, [] { return std::make_shared<CheckPushNoticeCommand>(); });
        // The list type is spelled out because the four pointers have different types, and a bare
        // braced list could not deduce a common one.
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { player, tips, alliance, broadcasts })
            facade.RegisterProxy(model);
        gametest::RegisterToasts(toasts);
        facade.RegisterMediator(names);
        facade.RegisterMediator(banners);
        // The player starts as a member, with the same alliance id on both records, so that the
        // expulsion test has something to clear on each side.
        player->playerVO->setAllianceID(77);
        player->playerVO->alliancePos = 3;
        alliance->alliance->Id = 77;
    }
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        testsupport::EmptyFacade();
    }
    static void Notice(const std::string& id, int32_t type, PushNoticeNotication::Args args = {})
    {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<PushNoticeNotication>(id, type, std::move(args)));
    }

    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<AllianceTipProxy> tips { std::make_shared<AllianceTipProxy>() };
    std::shared_ptr<AllianceProxy> alliance { std::make_shared<AllianceProxy>() };
    std::shared_ptr<BroadcastProxy> broadcasts { std::make_shared<BroadcastProxy>() };
    std::shared_ptr<gametest::Banners> banners { std::make_shared<gametest::Banners>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
    // The notifications the tests listen for. A reaction sent under a new name has to be added
    // here before a test can expect it.
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "update_notice_tip",
        "alliance_change_notifaction", "kicked_from_alliance", "update_alliance_comment", "update_alliance_gift", "ShowUINoticeNotication",
        "REQUEST_REINFORCE_LIST" }) };
};

}

TEST_F(PushNoticeTest, NumericNoticesReactByTheirId)
{
    struct Case {
        const char* id;
        int32_t type;
        std::vector<std::string> sent;
    };
    // An id has to be a whole number that fits: "30101x3" has a letter in it, and 99999999999 is
    // beyond the 32-bit limit of 2147483647. These, the empty id and the unknown "99" cause no
    // reaction and no failure.
    const Case cases[] = {
        { "3010103", 30, { "update_notice_tip" } },
        { "3010101", 10, { "update_notice_tip" } },
        { "1010103", 10, {} },
        { "1010105", 30, { "update_alliance_comment" } },
        { "1010108", 10, { "update_alliance_gift" } },
        { "1010104", 10, { "REQUEST_REINFORCE_LIST" } },
        { "1020002", 10, { "ShowUINoticeNotication" } },
        { "99", 10, {} },
        { "30101x3", 30, {} },
        { "", 30, {} },
        { "99999999999", 30, {} },
        { "3010103", 40, {} }, // no such kind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " kind " + std::to_string(c.type));
        // The seen names are cleared for each row, but the tip counters are not, so the checks
        // after the loop read the sum over the whole table.
        names->seen.clear();
        Notice(c.id, c.type);
        EXPECT_EQ(names->seen, c.sent);
    }
    // The id 3010103 occurs twice in the table, with kinds 30 and 40. A counter of 1 shows that
    // the second was ignored entirely.
    EXPECT_EQ(tips->tipsDic.at(AllianceTipConstants::MEMBER), 1) << "3010103 raised the member counter once";
    EXPECT_EQ(tips->tipsDic.at(AllianceTipConstants::RALLY), 1);
    EXPECT_EQ(tips->tipsDic.at(AllianceTipConstants::HELP), 0);
}

TEST_F(PushNoticeTest, AnExpelledPlayerLeavesTheAllianceBeforeHearingOfIt)
{
    Notice("2110101", 10);
    // The order matters to listeners: the change of alliance is announced first, so whoever hears
    // of the kick finds the player already outside.
    EXPECT_EQ(names->seen, (std::vector<std::string> { "alliance_change_notifaction", "kicked_from_alliance" }));
    // The player's own id becomes -1, while the emptied alliance record below goes to 0. A check
    // for "no alliance" has to allow for the two different values.
    EXPECT_EQ(player->allianceID(), -1);
    EXPECT_EQ(player->playerVO->alliancePos, 0);
    EXPECT_EQ(alliance->alliance->Id, 0) << "the alliance record is emptied";
}

TEST_F(PushNoticeTest, TextNoticesToastAndBannerTheLatterOnlyAfterTheTutorial)
{
    const PushNoticeNotication::Args args { { "name", boost::json::value("Rex") }, { "x", boost::json::value(12) } };
    Notice("toaster.notice.key", 21, args);
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_NE(toasts->shown[0].message.find("toaster.notice.key"), std::string::npos) << toasts->shown[0].message;

    Notice("broadcast.key", 22, args);
    EXPECT_TRUE(banners->shown.empty()) << "still in the first-time tutorial";
    // The step is the one thing that changes between the two sends, so the banner that now appears
    // is due to the finished tutorial. The earlier notice was dropped, not queued: one banner is
    // shown, not two.
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    Notice("broadcast.key", 22, args);
    ASSERT_EQ(banners->shown.size(), 1u);
    EXPECT_EQ(banners->shown[0].x, 12);
    // The arguments hold x but no y, and a missing coordinate becomes -1.
    EXPECT_EQ(banners->shown[0].y, -1);
    EXPECT_EQ(banners->shown[0].content, "broadcast.key name=Rex x=12");
}
