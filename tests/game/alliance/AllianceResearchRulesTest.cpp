// The research record read from its two rows, absent ones included, and the donation
// rules: costs, points cut to the level, rewards, progress, units, who may donate.
#include "content/GDSManager.h"
#include "content/GameConfigGDS.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceResearchRules.h"
#include "game/alliance/AllianceResearchVO.h"
#include "net/records/AllianceServiceRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace R = AllianceResearchRules;
using ZRClient::AllianceResearchVO;

// The two researches sit in different groups, so a test can move one record from 801 to 802 and
// see its group change from 1 to 2. The maximum level of 5 for 801 exceeds its three level rows,
// which leaves levels that have a research row but no level row.
constexpr const char* RESEARCHS = "ID,TYPE,NAME,MAX_LEVEL\n"
                                  "801,1,alliance.research.801,5\n"
                                  "802,2,alliance.research.802,2\n";
// 801 level 2 has a short reward row and a short donation cell, level 3 an effect cell that
// does not read; 802 has a limit of 0.
constexpr const char* LEVELS = "ID,TYPE,LEVEL,T,DR,DG,SU,SR,SG,RR,RG,EFFECTS\n"
                               "801,1,1,60,\"{{1,500}}\",20,1000,50,80,\"{{1,1,4},{2,1,6}}\",\"{{1,1,9},{2,1,11}}\",\"{{3010010,5}}\"\n"
                               "801,1,2,120,\"{{3}}\",30,2000,50,80,\"{{1,1}}\",\"{}\",\"{{7010021,2.5}}\"\n"
                               "801,1,3,120,\"{}\",30,2000,50,80,\"{}\",\"{}\",\"{{7010021}}\"\n"
                               "802,2,1,0,\"{}\",0,0,10,10,\"{}\",\"{}\",\"{}\"\n";

// Fixture for the record and the donation rules. The rules are free functions that find their
// state through the facade, the server clock and GameConfigGDS::castleLevel, so each test arranges
// those three instead of passing everything in.
class AllianceResearchRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        // The manager stays a member because a test adds the game configuration table later, in
        // the middle of its run.
        gds->SetGDSText(GDS::GDS_alliance_research, RESEARCHS);
        gds->SetGDSText(GDS::GDS_alliance_research_level, LEVELS);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterProxy(proxy);
        At(NOW);
    }
    // The server clock reads one more than the value set.
    static void At(int32_t t) { Settings::SetServerTime(t - 1); }
    void TearDown() override
    {
        // The castle level function is static and would leak into later tests. Restoring it here
        // also covers a test that stops at a failed assertion.
        GameConfigGDS::castleLevel = held;
        testsupport::EmptyFacade();
    }
    // Puts the research id in the record's type field, which is where the proxy looks for it.
    void Seed(int32_t id, int32_t level, int32_t points, int32_t status = 1)
    {
        ZRServer::ApiAllianceResearchVO r;
        r.type = id;
        r.level = level;
        r.c_point = points;
        r.status = status;
        proxy->SeedAllianceResearch(r);
    }
    static constexpr int32_t NOW = 1'800'000'000;
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<AllianceResearchProxy> proxy { std::make_shared<AllianceResearchProxy>() };
    // Copied while the fixture is constructed, before a test body can replace the function.
    std::function<int32_t()> held { GameConfigGDS::castleLevel };
};

TEST_F(AllianceResearchRulesTest, TheRecordReadsBothRowsAndItsDerivedValues)
{
    const AllianceResearchVO vo(801, 1);
    EXPECT_EQ(vo.Type(), 1);
    EXPECT_EQ(vo.MaxLevel(), 5);
    EXPECT_EQ(vo.ResearchTime(), 60);
    EXPECT_EQ(vo.Name(), "alliance.research.801");
    // The description key is not in the table; it is the name with ".desc" appended.
    EXPECT_EQ(vo.Desc(), "alliance.research.801.desc");
    // The effect id and its value share one vector of floats. A float holds whole numbers exactly
    // up to 16,777,216, so ids of this size can be compared for equality.
    EXPECT_EQ(vo.Effect(), (std::vector<float> { 3010010.f, 5.f }));
    EXPECT_EQ(vo.DonationResource(), (IntArray { 1, 500 }));
    EXPECT_EQ(vo.DonationGold(), 20);
    EXPECT_EQ(vo.RewardResource().size(), 2u);
    EXPECT_EQ(vo.ScheduleUpperLimit(), 1000);
    EXPECT_EQ(vo.ScheduleResource(), 50);
    EXPECT_EQ(vo.ScheduleGold(), 80);
    EXPECT_EQ(vo.getIcoPath(), "Textures/alliance_research/801");
}

TEST_F(AllianceResearchRulesTest, AbsentRowsReadZeroAndEmptyTextsAndShortCellsZeroForMissingElements)
{
    struct Case {
        int32_t id, level, type, maxLevel, limit;
        std::string name;
    };
    // 555 has no row in either table. 801 at level 9 has just its research row, so type, maximum
    // level and name are read while the level's values fall back to zero.
    for (const Case& c : { Case { 555, 1, 0, 0, 0, "" }, Case { 801, 9, 1, 5, 0, "alliance.research.801" } }) {
        SCOPED_TRACE(c.id * 100 + c.level);
        const AllianceResearchVO vo(c.id, c.level);
        EXPECT_EQ(vo.Type(), c.type);
        EXPECT_EQ(vo.MaxLevel(), c.maxLevel);
        EXPECT_EQ(vo.ScheduleUpperLimit(), c.limit);
        EXPECT_EQ(vo.Name(), c.name);
        // Two zeros rather than an empty vector, so callers can index both elements without
        // checking the size.
        EXPECT_EQ(vo.Effect(), (std::vector<float> { 0.f, 0.f }));
        EXPECT_EQ(vo.DonationResource(), (IntArray { 0, 0 }));
        EXPECT_TRUE(vo.RewardGold().empty());
        EXPECT_EQ(R::DonationCost(&vo, R::TYPE_RES), 0);
        EXPECT_EQ(R::DonationGain(&vo, R::TYPE_GOLD, 0, { 3 }).fund, 0);
    }
    // An effect cell lacking its value is dropped whole, id included. The donation cell "{{3}}" is
    // treated differently: it keeps the 3 and fills in 0.
    EXPECT_EQ(AllianceResearchVO(801, 3).Effect(), (std::vector<float> { 0.f, 0.f })) << "an effect without its value";
    const AllianceResearchVO shortCells(801, 2);
    EXPECT_EQ(shortCells.Effect(), (std::vector<float> { 7010021.f, 2.5f }));
    EXPECT_EQ(shortCells.DonationResource(), (IntArray { 3, 0 }));
    // The points come from the level row, 50 * 2 = 100, so they survive the short reward cells
    // that bring fund and loyalty to 0.
    const auto gain = R::DonationGain(&shortCells, R::TYPE_RES, 0, { 2 });
    EXPECT_EQ(gain.points, 100);
    EXPECT_EQ(gain.fund, 0) << "a reward row of two elements";
    EXPECT_EQ(gain.loyalty, 0) << "no second reward row";
    EXPECT_EQ(R::DonationGain(nullptr, R::TYPE_RES, 0, { 1 }).points, 0);
}

TEST_F(AllianceResearchRulesTest, PointingAtAnotherLevelClearsTheDerivedValuesAndTheSamePairDoesNothing)
{
    AllianceResearchVO vo(801, 1);
    ASSERT_EQ(vo.Effect()[1], 5.f);
    // Switches the rows the record reads from but leaves its stored id and level alone.
    vo.setGDS(801, 2);
    EXPECT_EQ(vo.level, 1) << "setGDS stores nothing";
    EXPECT_EQ(vo.Effect()[0], 7010021.f);
    // The request is compared with the stored pair, still 801 and level 1, so it counts as no
    // change and the level 2 rows stay in use.
    vo.setGDS(801, 1);
    EXPECT_EQ(vo.Effect()[1], 2.5f) << "the stored pair is still 801 level 1, so nothing changes";
    // Seed does store the pair. With level 2 stored, the next setGDS for level 1 differs and takes
    // effect.
    vo.Seed(801, 2);
    vo.setGDS(801, 1);
    EXPECT_EQ(vo.Effect()[1], 5.f);
    vo.Seed(802, 1);
    EXPECT_EQ(vo.id, 802);
    EXPECT_EQ(vo.Type(), 2);
    // For an unchanged pair the null rows are ignored and do not clear the ones held.
    vo.setGDS(802, 1, nullptr, nullptr);
    EXPECT_EQ(vo.Type(), 2) << "the same id and level keep the rows";
}

TEST_F(AllianceResearchRulesTest, AResearchNeverListedShowsTheLevelOneCostsAsTheNextLevel)
{
    EXPECT_EQ(proxy->getAllianceResearchLevel(801, 1), 0);
    EXPECT_EQ(proxy->getCurrentSchedule(801, 1), 0);
    EXPECT_EQ(proxy->getStatus(801, 1), 1);
    // Level 0 is read as level 1, so for a research not yet begun the record already describes the
    // next level and its costs.
    const auto next = proxy->getResearchVO(801, 0);
    EXPECT_EQ(next->level, 1);
    EXPECT_EQ(R::DonationCost(next.get(), R::TYPE_RES), 500);
    EXPECT_EQ(R::DonationCost(next.get(), R::TYPE_GOLD), 20);
    EXPECT_EQ(R::getCurrentPoints(801, 1, 0), 0);
}

TEST_F(AllianceResearchRulesTest, PointsAreCutToWhatTheLevelLacksWhileFundAndLoyaltyAreNot)
{
    Seed(801, 0, 980);
    const auto next = proxy->getResearchVO(801, 1);
    const int32_t current = R::getCurrentPoints(801, 1, 0);
    EXPECT_EQ(current, 980);
    struct Case {
        int32_t kind;
        std::vector<int32_t> rates;
        int32_t points;
        int64_t fund, loyalty;
    };
    // At 980 of 1,000 points the level lacks 20. The resource case earns 50 * 2 = 100 points, cut
    // to 20, with fund 4 * 2 = 8 and loyalty 6 * 2 = 12. The gold rates add up to 12, so 80 * 12 =
    // 960 is cut to 20, with fund 9 * 12 = 108 and loyalty 11 * 12 = 132. An empty list of rates
    // means no donation and no gain.
    for (const Case& c : { Case { R::TYPE_RES, { 2 }, 20, 8, 12 }, Case { R::TYPE_GOLD, { 1, 3, 1, 7 }, 20, 108, 132 },
             Case { R::TYPE_RES, {}, 0, 0, 0 } }) {
        SCOPED_TRACE(c.kind);
        const auto gain = R::DonationGain(next.get(), c.kind, current, c.rates);
        EXPECT_EQ(gain.points, c.points);
        EXPECT_EQ(gain.fund, c.fund);
        EXPECT_EQ(gain.loyalty, c.loyalty);
    }
    EXPECT_EQ(R::DonationGain(next.get(), R::TYPE_RES, 0, { 1 }).points, 50);
    Seed(801, 0, 5000);
    EXPECT_EQ(R::getCurrentPoints(801, 1, 0), 1000) << "points above the limit read as the limit";
    // With the level full nothing is lacking, so the points gained are 0 and not negative.
    EXPECT_EQ(R::DonationGain(next.get(), R::TYPE_RES, 1000, { 1 }).points, 0);
}

TEST_F(AllianceResearchRulesTest, ProgressIsCutToTheLimitAndALimitOfZeroShowsNothingDone)
{
    struct Case {
        int32_t points, limit, value;
        float fraction;
        std::string text;
    };
    // The value is the smaller of points and limit, which is how 0 points against -5 become -5. A
    // limit of zero or less gives a fraction of 0, so there is no division by zero.
    for (const Case& c : { Case { 980, 1000, 980, 0.98f, "980/1,000" }, Case { 1500, 1000, 1000, 1.f, "1,000/1,000" },
             Case { 7, 0, 0, 0.f, "0/0" }, Case { 0, -5, -5, 0.f, "-5/-5" } }) {
        SCOPED_TRACE(c.text);
        const auto p = R::LevelProgress(c.points, c.limit);
        EXPECT_EQ(p.value, c.value);
        EXPECT_FLOAT_EQ(p.fraction, c.fraction);
        EXPECT_EQ(p.text, c.text);
    }
    Seed(802, 0, 3);
    EXPECT_EQ(R::getCurrentPoints(802, 2, 0), 0) << "a level row with a limit of 0";
}

TEST_F(AllianceResearchRulesTest, TheUnitIsPercentForTheTradeTaxOrAMultipleOfTen)
{
    struct Case {
        int32_t id;
        const char* unit;
        float value;
        const char* text;
    };
    // 7010021 is no multiple of ten and is a percentage as a special case, while 3010010 follows
    // the rule of ten and 3010011 has no unit. Whole values are written without decimals and with
    // thousands separators.
    for (const Case& c : { Case { 7010021, "%", 2.5f, "2.5%" }, Case { 3010010, "%", 5.f, "5%" }, Case { 3010011, "", 12000.f, "12,000" } }) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(R::unitType(c.id), c.unit);
        EXPECT_EQ(R::ValueText(c.unit, c.value), c.text);
    }
}

TEST_F(AllianceResearchRulesTest, DonationOpensInStatusOneOnceTheUnlockTimeIsReached)
{
    // Without a donation state there is no unlock time to wait for, so the status alone decides.
    EXPECT_TRUE(R::isDonationOpen(1)) << "no donation state";
    EXPECT_FALSE(R::isDonationOpen(2));
    EXPECT_FALSE(R::isDonationOpen(3));
    ZRServer::ApiallianceResearchContVO state;
    state.unlock_time = NOW + 1;
    proxy->SeedContribute(state);
    EXPECT_FALSE(R::isDonationOpen(1));
    // The unlock second itself already counts as open.
    At(NOW + 1);
    EXPECT_TRUE(R::isDonationOpen(1));
}

TEST_F(AllianceResearchRulesTest, GoldNeedsTheConfiguredCastleLevelTenWithoutARow)
{
    // An empty function means there is no city. It has to be tested before the call, since calling
    // an empty std::function throws.
    GameConfigGDS::castleLevel = nullptr;
    EXPECT_FALSE(R::isCastleLevelEnough()) << "no city";
    GameConfigGDS::castleLevel = [] { return 9; };
    EXPECT_EQ(R::goldDonationCastleLevel(), 10);
    EXPECT_EQ(R::buyDonatePrice(), 10);
    EXPECT_FALSE(R::isCastleLevelEnough());
    // The required level is inclusive: 10 is enough and 9 is not.
    GameConfigGDS::castleLevel = [] { return 10; };
    EXPECT_TRUE(R::isCastleLevelEnough());
    // The new rows apply at once. The requirement rises to 12, so the castle at level 10 no longer
    // qualifies, and the price changes from the default 10 to 25.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n120008,lev,12\n120009,gold,25\n");
    EXPECT_FALSE(R::isCastleLevelEnough());
    EXPECT_EQ(R::buyDonatePrice(), 25);
}

TEST_F(AllianceResearchRulesTest, DonationCountsAre14At899SecondsAnd15From900)
{
    ZRServer::ApiallianceResearchContVO state;
    state.r_count = 14;
    state.r_time = NOW;
    state.g_count = 0;
    state.g_time = NOW;
    proxy->SeedContribute(state);
    At(NOW + 899);
    EXPECT_EQ(proxy->getResDonateCount(), 14);
    At(NOW + 900);
    EXPECT_EQ(proxy->getResDonateCount(), 15);
    // Forty full intervals would give 14 + 40 = 54, which the cap holds at 15.
    At(NOW + 900 * 40);
    EXPECT_EQ(proxy->getResDonateCount(), 15);
}

}
