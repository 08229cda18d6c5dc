// The alliance notice counters: the server's map, notices, leaving, and the comments the
// device has already shown.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/player/PlayerProxy.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using K = AllianceTipConstants;

// Counts the update_notice_tip notifications that pass through the facade, so a test can tell an
// announced change from a silent one. The count runs on through a test; a test that checks a
// single step sets it to 0 first.
class Notices final : public ZR::MVC::Mediator {
public:
    Notices() : Mediator("TipCountersHeard") { }
    int count { 0 };
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { "update_notice_tip", [this](const ZR::MVC::NotificationPtr&) { ++count; } } };
    }
};

class AllianceTipCountersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(tips);
        facade.RegisterProxy(player);
        facade.RegisterMediator(heard);
        player->playerVO->setAllianceID(77);
    }
    void TearDown() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        // The facade is a singleton, so whatever stays registered would still be there for the
        // next test. The mediator goes by the name its constructor passed to the base.
        facade.RemoveMediator("TipCountersHeard");
        facade.RemoveProxy(AllianceTipProxy::NAME);
        facade.RemoveProxy(PlayerProxy::NAME);
    }

    PlatformTempFolder folder;
    std::shared_ptr<AllianceTipProxy> tips { std::make_shared<AllianceTipProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<Notices> heard { std::make_shared<Notices>() };
};

TEST_F(AllianceTipCountersTest, TheServerMapSetsCountedKindsAndIgnoresTheRest)
{
    // RALLY is missing from the map seeded next, so the 2 that remains shows that absent kinds
    // keep their counters instead of going to zero.
    tips->tipsDic[K::RALLY] = 2;
    // Key "2" gives HELP its 3. "6" has no counter and "x" is no number, so neither adds an entry.
    // One notification covers the whole map.
    tips->SeedAllianceTip(std::map<std::string, int32_t> { { "2", 3 }, { "6", 4 }, { "x", 9 } });
    EXPECT_EQ(tips->tipsDic, (std::map<K, int32_t> { { K::RALLY, 2 }, { K::HELP, 3 }, { K::MEMBER, 0 }, { K::GIFT, 0 }, { K::COMMENTS, 0 } }));
    EXPECT_EQ(heard->count, 1);
    tips->SeedAllianceTip(std::nullopt);
    EXPECT_EQ(heard->count, 1) << "a missing map changes nothing and tells nobody";
}

TEST_F(AllianceTipCountersTest, CommentsAlreadyReadByThePlayerInHisAllianceDoNotCount)
{
    player->playerVO->id = 1001;
    tips->tipsDic[K::COMMENTS] = 5;
    EXPECT_TRUE(tips->HaveTips());
    EXPECT_EQ(tips->ReadCommentCount(), 0) << "absent is 0";
    EXPECT_EQ(AllianceTipProxy::ReadCommentCountKey(), "read_comment_count_1001_77");
    // With 5 comments in total, 5 read leaves 0, 3 read leaves 2, and 7 read would give -2 but is
    // held at 0.
    for (const auto& [read, count] : std::vector<std::pair<int32_t, int32_t>> { { 5, 0 }, { 7, 0 }, { 3, 2 } }) {
        engine::PlayerPrefs::SetInt("read_comment_count_1001_77", read);
        EXPECT_EQ(tips->GetTipCountByType(77, K::COMMENTS), count) << "read " << read;
        EXPECT_EQ(tips->HaveTips(), count > 0) << "read " << read;
    }
    EXPECT_EQ(tips->GetCommentTotal(), 5);
    heard->count = 0;
    // Stores the total of 5 as read under the key of this player and alliance, and announces it
    // once.
    tips->UpdateReadCommmentCount();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("read_comment_count_1001_77"), 5);
    EXPECT_EQ(heard->count, 1);

    // Another alliance of the same player, or another player, starts with none read.
    player->playerVO->setAllianceID(88);
    EXPECT_EQ(tips->ReadCommentCount(), 0);
    player->playerVO->id = 1002;
    player->playerVO->setAllianceID(77);
    EXPECT_EQ(tips->ReadCommentCount(), 0);
}

TEST_F(AllianceTipCountersTest, TheDevicesOldReadCountIsTakenOverOnceByTheFirstPlayerToRead)
{
    player->playerVO->id = 1001;
    // This key names neither player nor alliance. The first read returns its 4, stores that under
    // the player's own key and deletes the old one, so player 1002 finds nothing and gets 0.
    engine::PlayerPrefs::SetInt("read_comment_count", 4);
    EXPECT_EQ(tips->ReadCommentCount(), 4);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("read_comment_count")) << "read once";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("read_comment_count_1001_77"), 4);
    player->playerVO->id = 1002;
    EXPECT_EQ(tips->ReadCommentCount(), 0);
}

TEST_F(AllianceTipCountersTest, AnotherAllianceOrAKindWithoutCounterCountsNothing)
{
    // Each counter is filled, so a 0 below comes from the alliance or kind check and not from an
    // empty counter.
    for (auto& [kind, count] : tips->tipsDic)
        count = 4;
    EXPECT_EQ(tips->GetTipCountByType(88, K::HELP), 0);
    EXPECT_EQ(tips->GetTipCountByType(77, K::BUILDING), 0);
    EXPECT_EQ(tips->GetTipCountByType(77, K::HELP), 4);
}

TEST_F(AllianceTipCountersTest, NoticesRaiseOneCounterEachWithoutARequest)
{
    for (int i = 0; i < 5; ++i)
        tips->UpdateAllianceTip(K::HELP);
    tips->UpdateAllianceTip(K::BUILDING);
    EXPECT_EQ(tips->tipsDic[K::HELP], 5);
    EXPECT_EQ(heard->count, 5) << "a kind without counter tells nobody";
}

TEST_F(AllianceTipCountersTest, LeavingClearsEveryCounter)
{
    for (auto& [kind, count] : tips->tipsDic)
        count = 3;
    // With no alliance, asking for the list clears the counters locally. One notification stands
    // for all of them, not one per counter.
    player->playerVO->setAllianceID(-1);
    tips->GetTipList();
    for (const auto& [kind, count] : tips->tipsDic)
        EXPECT_EQ(count, 0);
    EXPECT_FALSE(tips->HaveTips());
    EXPECT_EQ(heard->count, 1);
}

}
