// The throne of each kingdom as the throne requests seed it.
#include "game/war/ThroneBattleProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>

namespace {

class ThroneBattleProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterProxy(throne);
        ZR::MVC::Facade::Instance().RegisterMediator(names);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    static ZRServer::ApiThroneTitlesVO Title(int32_t id, int32_t player, const char* name)
    {
        ZRServer::ApiThroneTitlesVO t;
        t.title_id = id;
        t.player_id = player;
        t.player_name = name;
        return t;
    }
    static ZRServer::ApiThroneGiftVO Gift(int32_t id, int32_t left, int32_t got) { return { {}, id, left, got }; }

    std::shared_ptr<ThroneBattleProxy> throne { std::make_shared<ThroneBattleProxy>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "throne_tower_change" }) };
};

TEST_F(ThroneBattleProxyTest, OnceAGiftIsGotTheOthersAreMarkedAndNoneOtherwise)
{
    struct Case {
        const char* name;
        std::vector<ZRServer::ApiThroneGiftVO> gifts;
        std::vector<int32_t> got;
    };
    const Case cases[] = {
        { "none got", { Gift(1, 3, 0), Gift(2, 1, 0) }, { 0, 0 } },
        { "the second got", { Gift(1, 3, 0), Gift(2, 1, 1), Gift(3, 1, 0) }, { 100, 1, 100 } },
        { "empty", {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        throne->SeedThroneGifts(c.gifts, 1);
        std::vector<int32_t> got;
        for (const auto& g : throne->FindThrone(1)->gifts)
            got.push_back(g.got);
        EXPECT_EQ(got, c.got);
    }
}

TEST_F(ThroneBattleProxyTest, TitlesSeedTheKingsTitleAndResetTheTitlesLeftOutPerKingdom)
{
    throne->SeedThroneTitles({ Title(1, 7, "King"), Title(2, 8, "Tutor") }, 1);
    ASSERT_NE(throne->kingTitle, nullptr);
    EXPECT_EQ(throne->kingTitle->player_name, "King");
    throne->SeedThroneTitles({ Title(2, 9, "Other") }, 1);
    EXPECT_EQ(throne->kingTitle, nullptr);
    const auto& titles = throne->FindThrone(1)->titles;
    EXPECT_EQ(titles.at(1)->player_id, 0) << "reset";
    EXPECT_EQ(titles.at(2)->player_name, "Other");
    EXPECT_EQ(throne->FindThrone(2), nullptr) << "another kingdom untouched";
}

TEST_F(ThroneBattleProxyTest, KingsAreRefilledAndTowersReplacedByIdInTheirType)
{
    ZRServer::ApiThroneKingVO king;
    king.player_name = "Old";
    throne->SeedKingHistory({ king, king }, 2);
    king.player_name = "New";
    throne->SeedKingHistory({ king }, 2);
    ASSERT_EQ(throne->FindThrone(2)->kings.size(), 1u);
    EXPECT_EQ(throne->FindThrone(2)->kings[0].player_name, "New");

    ZRServer::ApiThroneTowerVO tower;
    tower.id = 1;
    tower.obj_typeid = 17001;
    throne->SeedThroneTower({ tower }, 2);
    tower.state = 2;
    throne->SeedThroneTower({ tower }, 2);
    ASSERT_EQ(throne->FindThrone(2)->towers.at(17001).size(), 1u);
    EXPECT_EQ(throne->FindThrone(2)->towers.at(17001)[0].state, 2);
    EXPECT_EQ(names->seen, (std::vector<std::string> { "throne_tower_change", "throne_tower_change" }));
}

TEST_F(ThroneBattleProxyTest, DetailsAreKeptPerKingdomAndAFreshOneReplacesTheOld)
{
    ZRServer::ApiThroneDetailsVO detail;
    detail.alliance_tag = "OLD";
    throne->SeedThroneInfo(detail, 2);
    detail.alliance_tag = "NEW";
    detail.state = 3;
    throne->SeedThroneInfo(detail, 2);
    detail.alliance_tag = "MINE";
    throne->SeedThroneInfo(detail, 1);
    ASSERT_NE(throne->FindThrone(2)->detail, nullptr);
    EXPECT_EQ(throne->FindThrone(2)->detail->alliance_tag, "NEW");
    EXPECT_EQ(throne->FindThrone(2)->detail->state, 3);
    EXPECT_EQ(throne->FindThrone(2)->state, 3) << "the record reads its state from the details";
    EXPECT_TRUE(throne->FindThrone(2)->IsPeace());
    EXPECT_EQ(throne->FindThrone(1)->detail->alliance_tag, "MINE");
    detail.alliance_tag = "LATER";
    EXPECT_EQ(throne->FindThrone(1)->detail->alliance_tag, "MINE") << "the proxy keeps a copy";
}

}
