/*
 * Checks how server data gets into the alliance model, its badge and its tip counters, and which
 * notifications follow. The fixture registers the alliance and tip models with the shared facade,
 * together with a mediator that records two notification names. Tests seed the models directly,
 * without a server, then compare the fields and the recorded names. The player model is left out
 * of the setup, so tests that need one register it themselves and the others cover its absence.
 * Teardown takes everything out of the facade again, because the facade outlives each test.
 */
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/services/IAllianceProxy.h"
#include "engine/Application.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/player/PlayerProxy.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ZRServer::AllianceInfoVO;
using ZRServer::ApiAllianceTitleVO;
using Titles = std::optional<std::vector<ApiAllianceTitleVO>>;

// The names of the notifications it listens to, in the order they were sent.
class Heard final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "AllianceTestHeard";
    explicit Heard(std::vector<std::string> names) : Mediator(NAME), m_names(std::move(names)) { }
    std::vector<std::string> heard;
    // Builds one interest per name, with handlers that append to the same list, so the order
    // across different names is kept. The handlers hold a bare this pointer; the fixture owns the
    // mediator and unregisters it in TearDown while it still exists.
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests out;
        for (const auto& n : m_names)
            out.emplace_back(n, [this](const ZR::MVC::NotificationPtr& note) { heard.push_back(note->Name()); });
        return out;
    }

private:
    std::vector<std::string> m_names;
};

class AllianceProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(proxy);
        facade.RegisterProxy(tips);
        facade.RegisterMediator(heard);
    }
    void TearDown() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveMediator(Heard::NAME);
        facade.RemoveProxy(AllianceProxy::NAME);
        facade.RemoveProxy(AllianceTipProxy::NAME);
        // Some tests register a player model. Left in the facade, it would break the checks that
        // expect none.
        facade.RemoveProxy(PlayerProxy::NAME);
    }

    // Nearly all values differ from one another, so a field copied into the wrong place shows up
    // in the comparison. A new object is returned on each call, which lets a test change it
    // freely.
    static std::shared_ptr<AllianceInfoVO> Info()
    {
        auto info = std::make_shared<AllianceInfoVO>();
        info->id = 42;
        info->name = "Wolves";
        // Read as three pairs of digits: 05, 12 and 03 become border 5, deco 12 and ico 3.
        info->icon = "051203";
        info->tag = "WLF";
        info->language = "de";
        info->desc = "We hunt";
        info->alliance_point = 1200;
        info->notice = "Rally at 8";
        info->member_count = 30;
        info->max_member_count = 50;
        info->founder_id = 7;
        info->leader_id = 8;
        info->leader_name = "Ann";
        info->leader_avatar = 3;
        // Too large for 32 bits, so a narrower field on the way would change it.
        info->alliance_power = 9000000000;
        info->need_check = 1;
        info->create_time = 1700000000;
        info->status = 2;
        info->gift_exp = 55;
        info->gift_level = 4;
        return info;
    }

    // Declared before the models, so it is constructed first and destroyed last.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<AllianceProxy> proxy = std::make_shared<AllianceProxy>();
    std::shared_ptr<AllianceTipProxy> tips = std::make_shared<AllianceTipProxy>();
    std::shared_ptr<Heard> heard = std::make_shared<Heard>(std::vector<std::string> { "update_alliance_info", "update_notice_tip" });
};

TEST_F(AllianceProxyTest, ItIsTheOneTheCatalogueAndCoreFindUnderItsName)
{
    EXPECT_EQ(AllianceProxy::Instance(), proxy);
    EXPECT_EQ(std::dynamic_pointer_cast<AllianceProxy>(IAllianceProxy::Instance()), proxy);
}

TEST_F(AllianceProxyTest, AnAbsentAllianceChangesNothingAndSendsNothing)
{
    const auto record = proxy->alliance;
    // Titles and counts come along with the missing info on purpose: without the info they are
    // dropped too, and no notification goes out.
    proxy->SeedAllianceVO(nullptr, Titles { { { 1, 7, "Ann", 2 } } }, 3, 4);
    EXPECT_EQ(proxy->alliance, record);
    EXPECT_EQ(record->Id, 0);
    EXPECT_EQ(record->gift_level, 1);
    EXPECT_FALSE(record->titles);
    EXPECT_EQ(record->apply_count, 0);
    EXPECT_TRUE(heard->heard.empty());
}

TEST_F(AllianceProxyTest, ASeedFillsTheHeldRecordInPlaceAndNotifies)
{
    const auto record = proxy->alliance;
    proxy->SeedAllianceVO(Info(), Titles { { { 1, 7, "Ann", 2 }, { 3, 0, "", 0 } } }, 3, 9);
    // The seed must fill the existing object and not put another in its place, so a pointer taken
    // earlier sees the new values.
    ASSERT_EQ(proxy->alliance, record);
    const auto& a = *record;
    EXPECT_EQ(a.Id, 42);
    EXPECT_EQ(a.Name.Raw(), "Wolves");
    EXPECT_EQ(a.tag.Raw(), "WLF");
    EXPECT_EQ((std::vector<int32_t> { a.badge.border, a.badge.deco, a.badge.ico }), (std::vector<int32_t> { 5, 12, 3 }));
    EXPECT_EQ(a.founderId, 7);
    EXPECT_EQ(a.leaderId, 8);
    EXPECT_EQ(a.leaderAvatar, 3);
    EXPECT_EQ(a.leaderName.Raw(), "Ann");
    EXPECT_EQ(a.MemberCount, 30);
    EXPECT_EQ(a.MaxMemberCount, 50);
    EXPECT_EQ(a.Power, 9000000000);
    EXPECT_EQ(a.Language, "de");
    // Comes from need_check, which is 1 here; the next test seeds 0 and gets false.
    EXPECT_TRUE(a.recruitment);
    EXPECT_EQ(a.desc.Raw(), "We hunt");
    EXPECT_EQ(a.notice.Raw(), "Rally at 8");
    EXPECT_EQ(a.create_time, 1700000000);
    EXPECT_EQ(a.status, 2);
    // The record's funds are filled from alliance_point.
    EXPECT_EQ(a.allianceFunds, 1200);
    EXPECT_EQ(a.apply_count, 3);
    EXPECT_EQ(a.comment_count, 9);
    EXPECT_EQ(a.gift_exp, 55);
    EXPECT_EQ(a.gift_level, 4);
    ASSERT_TRUE(a.titles);
    ASSERT_EQ(a.titles->size(), 2u);
    EXPECT_EQ((*a.titles)[0].tid, 1);
    EXPECT_EQ((*a.titles)[0].pid, 7);
    EXPECT_EQ((*a.titles)[0].name.Raw(), "Ann");
    EXPECT_EQ((*a.titles)[0].avatar, 2);
    EXPECT_EQ((*a.titles)[1].tid, 3);
    EXPECT_EQ(heard->heard, (std::vector<std::string> { "update_alliance_info" }));
}

TEST_F(AllianceProxyTest, LaterSeedsKeepWhatTheyDoNotCarry)
{
    proxy->SeedAllianceVO(Info(), Titles { { { 1, 7, "Ann", 2 } } }, 3, 9);
    struct Case {
        const char* name;
        Titles titles;
        int32_t apply, comment;
        size_t titlesAfter;
        int32_t applyAfter, commentAfter;
    };
    // The cases run one after another on the same record, so each builds on the last. The final
    // comment count is 0 because the second case stored 0 and the -1 of the third keeps it. Absent
    // titles keep the old list, whereas a present but empty list clears it.
    const std::vector<Case> cases {
        { "counts of -1 and no titles keep both", std::nullopt, -1, -1, 1, 3, 9 },
        { "counts of 0 are taken", std::nullopt, 0, 0, 1, 0, 0 },
        { "an empty title list clears the titles", Titles { std::vector<ApiAllianceTitleVO> {} }, 5, -1, 0, 5, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = Info();
        info->need_check = 0;
        proxy->SeedAllianceVO(info, c.titles, c.apply, c.comment);
        ASSERT_TRUE(proxy->alliance->titles);
        EXPECT_EQ(proxy->alliance->titles->size(), c.titlesAfter);
        EXPECT_EQ(proxy->alliance->apply_count, c.applyAfter);
        EXPECT_EQ(proxy->alliance->comment_count, c.commentAfter);
        EXPECT_FALSE(proxy->alliance->recruitment);
    }
}

TEST_F(AllianceProxyTest, ThePlayerHasAnAllianceOnlyWithAnIdAboveZero)
{
    EXPECT_FALSE(proxy->HasAlliance()) << "no player model";
    auto player = std::make_shared<PlayerProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(player);
    for (auto [id, has] : std::vector<std::pair<int64_t, bool>> { { -1, false }, { 0, false }, { 1, true }, { 5000000000, true } }) {
        player->playerVO->setAllianceID(id);
        EXPECT_EQ(proxy->HasAlliance(), has) << id;
    }
}

TEST(AllianceBadgeVO, OnlyASixDigitCodeSetsTheBadge)
{
    struct Case {
        const char* code;
        int32_t border, deco, ico;
    };
    // Five and seven digits are both refused, and so is a letter among the six. "-51203" has six
    // characters but a sign in place of a digit. A refused code leaves the three parts at 0.
    for (const Case& c : { Case { "051203", 5, 12, 3 }, Case { "232923", 23, 29, 23 }, Case { "", 0, 0, 0 }, Case { "05120", 0, 0, 0 },
             Case { "0512030", 0, 0, 0 }, Case { "05a203", 0, 0, 0 }, Case { "-51203", 0, 0, 0 } }) {
        ZRClient::AllianceBadgeVO badge(c.code);
        EXPECT_EQ((std::vector<int32_t> { badge.border, badge.deco, badge.ico }), (std::vector<int32_t> { c.border, c.deco, c.ico })) << c.code;
    }
}

TEST_F(AllianceProxyTest, TheCounterMapSetsTheKeptCountersAndNotifies)
{
    // An absent map is ignored without a notification.
    tips->SeedAllianceTip(std::nullopt);
    EXPECT_TRUE(heard->heard.empty());
    // "1", "2" and "5" reach the rally, help and comments counters. "6" and "x" belong to no kept
    // counter, and "2 " with its trailing space must not replace the 7 with 8. The counters not
    // named in the map stay at 0, and the whole map causes one notification.
    tips->SeedAllianceTip(std::map<std::string, int32_t> { { "1", 4 }, { "2", 7 }, { "5", 2 }, { "6", 9 }, { "x", 3 }, { "2 ", 8 } });
    using K = AllianceTipConstants;
    EXPECT_EQ(tips->tipsDic, (std::map<K, int32_t> { { K::RALLY, 4 }, { K::HELP, 7 }, { K::MEMBER, 0 }, { K::GIFT, 0 }, { K::COMMENTS, 2 } }));
    EXPECT_EQ(heard->heard, (std::vector<std::string> { "update_notice_tip" }));
}

TEST_F(AllianceProxyTest, ThePlayerWhoLeadsTheAllianceTakesTheLeadersRank)
{
    proxy->SeedAllianceVO(Info(), std::nullopt, 0, 0);
    EXPECT_EQ(proxy->alliance->leaderId, 8) << "no player model: nothing else changes";

    struct Case {
        int32_t playerId;
        int32_t rank;
    };
    // The seeded leader id is 8. Player 8 goes from rank 2 to 5, while player 9 keeps rank 2.
    for (const Case& c : { Case { 8, 5 }, Case { 9, 2 } }) {
        SCOPED_TRACE(c.playerId);
        auto player = std::make_shared<PlayerProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(player);
        player->playerVO->id = c.playerId;
        player->playerVO->alliancePos = 2;
        proxy->SeedAllianceVO(Info(), std::nullopt, 0, 0);
        EXPECT_EQ(player->playerVO->alliancePos, c.rank);
        // Makes room for the new player model of the next round.
        ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
    }
}

}
