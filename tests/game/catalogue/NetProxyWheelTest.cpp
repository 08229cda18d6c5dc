// The castle achievement, wheel game and rating requests through the devserver.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "content/records/CastleAchievementRecords.h"
#include "game/mainscene/MainGame.h"
#include "net/records/WheelRecords.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

class NetProxyWheelTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        ResetModels();
        // A small known amount makes it plain whether a reply touched the food: it stays 1 or
        // jumps to a figure such as 850000. The journal is cleared last so that lines from the
        // setup are not counted.
        player->playerVO->food = 1;
        journal->lines.clear();
    }
    void TearDown() override
    {
        // Null in the tests that never call MainScene, and then there is nothing to destroy.
        if (m_main)
            engine::SceneObject::Destroy(m_main);
        CatalogueTest::TearDown();
    }
    // The main scene's object, whose routines the spin's resources wait on.
    void MainScene()
    {
        m_main = engine::SceneObject::Create("Main");
        m_main->AddComponent<MainGame>();
    }
    // Items first, then resources. An empty inventory leaves the text starting with " | ", as in
    // most rows of the table below.
    std::string State() const { return Items() + " | " + Resources(); }

private:
    std::shared_ptr<engine::SceneObject> m_main;
};

TEST_F(NetProxyWheelTest, EachRequestSendsItsKeysAndItsReplyReachesTheCaller)
{
    using Case = RequestCase<NetProxyWheelTest>;
    // A row ends with the expected journal and state. The journal fixes when the callback runs: a
    // claim calls back before its items are added, while the second jackpot changes the resources
    // first and calls back after.
    const Case cases[] = {
        { "the achievements", 13601,
            [](auto& t) {
                t.net.getCastleAchievementList([&t](const ZRServer::CastleAchievementListVO& r) {
                    t.journal->lines.push_back("callback " + std::to_string(r.achievement_list->size()) + " x" + std::to_string(r.growth_multiple));
                });
            },
            "{}", { "callback 2 x2" }, " | food 1 wood 0 gold 500" },
        { "claiming one: the list, then the reward's items", 13602,
            [](auto& t) {
                t.net.ClaimCastleAchievement(1, [&t](const std::vector<ZRServer::CastleAchievementVO>& list) {
                    t.journal->lines.push_back("callback status " + std::to_string(list.at(0).status));
                });
            },
            R"({"aid":1})", { "callback status 2", "player_item_change 4001=4" }, "4001=4 | food 1 wood 0 gold 500" },
        { "the wheel", 13195,
            [](auto& t) { t.net.getWheelGameInfo([&t](const ZRServer::WheelGameInfoVO& r) { t.journal->lines.push_back("callback chips " + std::to_string(r.chip_balance)); }); },
            "{}", { "callback chips 20" }, " | food 1 wood 0 gold 500" },
        { "the wheel refreshed", 13198,
            [](auto& t) { t.net.refreshWheelGameInfo([&t](const ZRServer::WheelGameInfoVO& r) { t.journal->lines.push_back("callback chips " + std::to_string(r.chip_balance)); }); },
            "{}", { "callback chips 18" }, " | food 1 wood 0 gold 500" },
        { "the second jackpot: items and resources at once", 13197,
            [](auto& t) { t.net.activeWheelGame2ndJackpot([&t](const ZRServer::ActiveWheelGame2ndJackpotVO& r) { t.journal->lines.push_back("callback " + std::to_string(r.player_jackpot)); }); },
            "{}", { "resource_change", "callback 200" }, " | food 850000 wood 730000 gold 12500" },
        { "the rating reward", 13322, [](auto& t) { t.net.OnRateReward(1, [&t] { t.journal->lines.push_back("callback"); }); }, R"({"review_type":1})",
            { "callback" }, " | food 1 wood 0 gold 500" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        player->playerVO->food = 1;
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            // Clears what sending the request itself wrote, so the comparison below sees the
            // effects of the reply alone. This relies on the reply being handled after the call
            // has returned.
            journal->lines.clear();
        }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(NetProxyWheelTest, ASpinAppliesItsItemsAtOnceAndItsResourcesThreeSecondsLater)
{
    // Created before the request, so the delayed resources have a running object to wait on when
    // the reply comes in.
    MainScene();
    bool called = false;
    ASSERT_TRUE(Handled(13196, [&] { net.playWheelGame([&](const ZRServer::PlayWheelGameVO&) { called = true; }); }));
    EXPECT_TRUE(called);
    EXPECT_EQ(State(), "4002=1 | food 1 wood 0 gold 500") << "the items at once";
    // The two advances make 2.5 s and then 3.5 s, one on each side of the 3 s delay, so neither
    // check sits right on the boundary.
    Advance(2.5);
    EXPECT_EQ(player->playerVO->food, 1) << "before 3 s";
    Advance(1.0);
    EXPECT_EQ(player->playerVO->food, 870000) << "after 3 s";
}

TEST_F(NetProxyWheelTest, AchievementRepliesWithoutTheirListDoNotCallBack)
{
    // Both replies succeed but lack the achievement list. The claim also carries an empty rewards
    // object, which must not produce an item line.
    server.SetReply(13601, R"({"have_growth_gift":1})");
    server.SetReply(13602, R"({"rewards":{}})");
    bool called = false;
    // Handled has to succeed first; otherwise a callback that was merely late would look the same
    // as one that was left out.
    ASSERT_TRUE(Handled(13601, [&] { net.getCastleAchievementList([&](const ZRServer::CastleAchievementListVO&) { called = true; }); }));
    ASSERT_TRUE(Handled(13602, [&] { net.ClaimCastleAchievement(1, [&](const std::vector<ZRServer::CastleAchievementVO>&) { called = true; }); }));
    EXPECT_FALSE(called);
    EXPECT_EQ(journal->lines, Lines {}) << "a claim without the reward's items changes no inventory";
}

}
}
