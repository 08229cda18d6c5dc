// The wishing tree's derived values: prices, yields from the level table and the
// configured increments, the missing-row defaults, and the first-paid-wish preference.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/events/wishtree/WishingTreeProxy.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Feeds the proxy two small tables and a server record, then checks what each resource row
// computes from them. The level picks a row of this table for the base yields and the experience
// needed, while the config list supplies the increment per resource. Seed() passes the record to
// the proxy, and the tests read the results back through wishVO. The table stops at level 2, so a
// higher level exercises the defaults.
constexpr const char* TREE = "LEVEL,XP_REQUIRED,FREE,WISH_FOOD,WISH_WOOD,WISH_STONE,WISH_ORE,WISH_SILVER\n"
                             "1,10,3,1000,900,0,0,50\n"
                             "2,40,3,2000,1800,600,300,100\n";

class WishingTreeModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        // Both tables are set before either proxy is registered, so nothing that runs on
        // registration can find them empty.
        gds->SetGDSText(GDS::GDS_wishtree, TREE);
        Ratio("[5,10,1,2,3]");
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        ZR::MVC::Facade::Instance().RegisterProxy(proxy);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    // Replaces the whole config table with one row. The quotes around the list keep its commas
    // inside a single CSV cell. A test that wants another list calls this before Seed().
    void Ratio(const std::string& json) { gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n108001,WISH_TREE_RATIO,\"" + json + "\"\n"); }
    void Seed(int32_t level, int32_t freeCount, int32_t itemCount, std::vector<ZRServer::WishTypeVO> content, int32_t rate = 1)
    {
        ZRServer::WishTreeVO tree;
        tree.wish_level = level;
        tree.wish_exp = 5;
        tree.free_count = freeCount;
        tree.item_count = itemCount;
        tree.wish_content = std::move(content);
        proxy->Seed(tree, rate);
    }
    // Dereferences the row directly, so type must be one that has a row; the tests use 1 to 5.
    const ZRClient::WishingTreeResourceVO& Row(int32_t type) const { return *proxy->wishVO->Row(type); }
    // Every paid wish made once, nothing free left.
    static std::vector<ZRServer::WishTypeVO> OnePaidEach() { return { { 1, 0, 0, 1 }, { 2, 0, 0, 1 }, { 3, 0, 0, 1 }, { 4, 0, 0, 1 }, { 5, 0, 0, 1 } }; }

    engine::Application app { engine::Clock::Mode::Manual };
    PlatformTempFolder folder;
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<WishingTreeProxy> proxy { std::make_shared<WishingTreeProxy>() };
};

TEST_F(WishingTreeModelTest, WishesAreFreeWhileAnyIsLeftThenCostTwoMoreForEachPaidOne)
{
    // One shared free wish makes both rows cost nothing, although row 1 already has three paid
    // wishes. The row's counts 2, 0 and 3 add up to the 5 wishes expected below.
    Seed(2, 1, 0, { { 1, 2, 0, 3 }, { 2, 0, 0, 0 } });
    EXPECT_EQ(proxy->wishVO->total_free_count(), 1);
    EXPECT_EQ(Row(1).self_glod_count(), 0);
    EXPECT_EQ(Row(2).self_glod_count(), 0);
    EXPECT_EQ(Row(1).self_wish_count(), 5);

    Seed(2, 0, 0, { { 1, 2, 0, 3 }, { 2, 0, 0, 0 } });
    // The price is twice the number of paid wishes plus one: three paid gives 2 * (3 + 1) = 8, and
    // none gives 2.
    EXPECT_EQ(Row(1).self_glod_count(), 8);
    EXPECT_EQ(Row(2).self_glod_count(), 2);
    EXPECT_TRUE(proxy->wishVO->isConsumedGold());
}

TEST_F(WishingTreeModelTest, TheYieldIsTheLevelsBaseAndTheIncrementsReadWoodFirst)
{
    Seed(2, 0, 0, OnePaidEach());
    struct Case {
        int32_t type, base, increment, yield;
    };
    // 108001 [5, 10, 1, 2, 3] is wood, food, stone, ore, silver.
    for (const auto& c : std::vector<Case> { { 1, 2000, 10, 2010 }, { 2, 1800, 5, 1805 }, { 3, 600, 1, 601 }, { 4, 300, 2, 302 }, { 5, 100, 3, 103 } }) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Row(c.type).gds_value(), (std::array<int32_t, 2> { c.base, c.increment }));
        EXPECT_EQ(Row(c.type).self_resource_count(), c.yield);
    }
    // Comes from the level 2 row of the table, not from the wish_exp of 5 that Seed() sends.
    EXPECT_EQ(proxy->wishVO->total_exp(), 40);
}

TEST_F(WishingTreeModelTest, ALevelPastTheTableGivesExperienceOneAndNoYield)
{
    Seed(9, 0, 0, OnePaidEach());
    // The fallback is 1 and not 0, unlike the yields, which fall to zero even though each row has
    // a paid wish.
    EXPECT_EQ(proxy->wishVO->total_exp(), 1);
    for (int32_t type = 1; type <= 5; ++type) {
        EXPECT_EQ(Row(type).gds_value(), (std::array<int32_t, 2> { 0, 0 })) << type;
        EXPECT_EQ(Row(type).self_resource_count(), 0) << type;
    }
}

TEST_F(WishingTreeModelTest, AShortIncrementListReadsZeroForTheMissingResources)
{
    Ratio("[5,10]");
    Seed(1, 0, 0, OnePaidEach());
    // The list is too short for silver only in its increment: the base of 50 still comes from the
    // table. Food is the second entry and so still finds its 10.
    EXPECT_EQ(Row(1).gds_value(), (std::array<int32_t, 2> { 1000, 10 }));
    EXPECT_EQ(Row(5).gds_value(), (std::array<int32_t, 2> { 50, 0 }));
    // A row built by hand with a type outside 1 to 5 has neither a base nor an increment.
    ZRClient::WishingTreeResourceVO stray { 7, 0, 0, 1, 1, 0 };
    EXPECT_EQ(stray.gds_value(), (std::array<int32_t, 2> { 0, 0 }));
}

TEST_F(WishingTreeModelTest, TheRewardRateIsKeptAsSentAndAnUnknownTypeIsSkipped)
{
    Seed(2, 0, 0, { { 9, 1, 1, 1 }, { 1, 0, 0, 4 } }, 2);
    EXPECT_EQ(proxy->wishVO->reward_rate, 2);
    EXPECT_EQ(Row(1).gold, 4);
    // An empty list leaves the rows as they were, so the 4 from the previous seed survives while
    // the rate is overwritten, even by 0.
    Seed(2, 0, 0, {}, 0);
    EXPECT_EQ(proxy->wishVO->reward_rate, 0);
    EXPECT_EQ(Row(1).gold, 4);
}

TEST_F(WishingTreeModelTest, AnyNonZeroPreferenceMeansTheFirstPaidWishWasConfirmed)
{
    // Needs the key to be absent or zero at the start; a missing preference counts as not
    // confirmed.
    EXPECT_FALSE(WishingTreeProxy::IsFirstPayTutorial());
    engine::PlayerPrefs::SetInt(WishingTreeProxy::PAY_TUTORIAL_KEY, -3);
    EXPECT_TRUE(WishingTreeProxy::IsFirstPayTutorial());
    engine::PlayerPrefs::SetInt(WishingTreeProxy::PAY_TUTORIAL_KEY, 0);
    EXPECT_FALSE(WishingTreeProxy::IsFirstPayTutorial());
    WishingTreeProxy::SetFirstPayTutorial();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(WishingTreeProxy::PAY_TUTORIAL_KEY), 1);
}

}
