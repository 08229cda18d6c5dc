// What the research replies seed: researches by group, the recommended one, the donation
// state, and a list that empties them.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceResearchVO.h"
#include "game/property/PropertyProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include "tests/support/BuiltInTexture.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using ZRServer::ApiAllianceResearchVO;

// Counts the change notifications, so a test can tell an announced seeding from a silent one. A
// counter rather than a flag also shows that a list of several researches is announced once.
struct Heard final : ZR::MVC::Mediator {
    Heard() : Mediator("ResearchHeard") { }
    int changes = 0;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // The handler captures this, so the mediator must live as long as it is registered. The
        // fixture holds it in a shared pointer and empties the facade in TearDown.
        return { { "alliance_research_change", [this](const ZR::MVC::NotificationPtr&) { ++changes; } } };
    }
};

// Fixture without any content tables: the proxy has no research rows to look a group up in and
// falls back to the production group. The tests on groups, effects and limits use the fixture with
// tables further down.
class AllianceResearchProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is one instance for the whole process, so it is emptied before the test as
        // well as after it.
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterProxy(proxy);
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    void TearDown() override { testsupport::EmptyFacade(); }
    static ApiAllianceResearchVO Research(int32_t type, int32_t level, int32_t recommend = 0)
    {
        ApiAllianceResearchVO r;
        // The id differs from the type on purpose: 801 gets the id 8010. Looking the research up
        // by 801 then shows that the proxy files it under type.
        r.id = type * 10;
        r.type = type;
        r.level = level;
        r.is_recommend = recommend;
        return r;
    }
    std::shared_ptr<AllianceResearchProxy> proxy { std::make_shared<AllianceResearchProxy>() };
    std::shared_ptr<Heard> heard { std::make_shared<Heard>() };
};

TEST_F(AllianceResearchProxyTest, AListSeedsEachResearchAndAnEmptyOrAbsentOneEmptiesTheGroupsEachAnnounced)
{
    // Without the research table every research is of the production group.
    proxy->SeedAllianceResearchs(std::vector<ApiAllianceResearchVO> { Research(801, 2), Research(802, 1, 1) });
    EXPECT_EQ(proxy->getAllianceResearchLevel(801, AllianceResearchProxy::TYPE_PRODUCTION), 2);
    EXPECT_TRUE(proxy->isRecommend(802, AllianceResearchProxy::TYPE_PRODUCTION));
    EXPECT_EQ(proxy->preRecommendID, 802);
    // Two researches arrived in one list and made one announcement.
    EXPECT_EQ(heard->changes, 1);

    for (const auto& list : { std::optional<std::vector<ApiAllianceResearchVO>> {}, std::optional(std::vector<ApiAllianceResearchVO> {}) }) {
        // Seeds a research again in each round, so the list that follows has something to empty.
        // Each round announces twice, which gives 1 + 2 * 2 = 5 at the end.
        proxy->SeedAllianceResearchs(std::vector<ApiAllianceResearchVO> { Research(801, 2) });
        proxy->SeedAllianceResearchs(list);
        EXPECT_TRUE(proxy->getResearchsByType(AllianceResearchProxy::TYPE_PRODUCTION)->empty());
    }
    EXPECT_EQ(heard->changes, 5);
}

TEST_F(AllianceResearchProxyTest, ANewRecommendationWithdrawsTheOldOneAndOneResearchSeedsSilently)
{
    proxy->SeedAllianceResearch(Research(801, 1, 1));
    // At most one research is recommended at a time, so marking 802 takes the mark from 801
    // without 801 being seeded again.
    proxy->SeedAllianceResearch(Research(802, 1, 1));
    EXPECT_FALSE(proxy->isRecommend(801, AllianceResearchProxy::TYPE_PRODUCTION));
    EXPECT_TRUE(proxy->isRecommend(802, AllianceResearchProxy::TYPE_PRODUCTION));
    // Seeding the recommended research without its flag leaves no recommendation, which reads as
    // id 0.
    proxy->SeedAllianceResearch(Research(802, 1, 0));
    EXPECT_EQ(proxy->preRecommendID, 0);
    EXPECT_EQ(heard->changes, 0) << "the handlers announce";

    ZRServer::ApiallianceResearchContVO state;
    state.r_count = 4;
    proxy->SeedContribute(state);
    ASSERT_TRUE(proxy->contribute);
    EXPECT_EQ(proxy->contribute->r_count, 4);
}

}

// Over the research tables: 801 and 802 production, 803 battle with a city defence first
// effect, 900 of a group without a map.
namespace tables {

constexpr const char* RESEARCHS = "ID,TYPE,NAME,MAX_LEVEL\n"
                                  "801,1,alliance.research.801,5\n"
                                  "802,1,alliance.research.802,4\n"
                                  "803,2,alliance.research.803,3\n"
                                  "900,7,alliance.research.900,1\n";
// SU is the number of points a level needs, as the limits tested below show. The effect cells are
// quoted because they contain commas. 802 has no level row, and neither has level 2 of 803.
constexpr const char* LEVELS = "ID,TYPE,LEVEL,T,DR,DG,SU,SR,SG,RR,RG,EFFECTS\n"
                               "801,1,1,0,[],0,100,0,0,[],[],\"{{3010010,5}}\"\n"
                               "801,1,2,0,[],0,200,0,0,[],[],\"{{3010010,8}}\"\n"
                               "803,2,1,0,[],0,50,0,0,[],[],\"{{5010010,10}}\"\n"
                               "900,7,1,0,[],0,50,0,0,[],[],\"{{3010010,10}}\"\n";

// Counts the city defence updates. Seeding sends one when the first effect of a newly reached
// level concerns the city defence, and the count shows that a repeated seeding sends no second
// one.
struct Heard final : ZR::MVC::Mediator {
    Heard() : Mediator("ResearchTablesHeard") { }
    int defence = 0;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { "update_city_defense", [this](const ZR::MVC::NotificationPtr&) { ++defence; } } };
    }
};

// Fixture with both research tables and the property calculator registered, so seeding a research
// also adds or removes its effects. Tests check the proxy's answers and the calculator's entries
// side by side.
class AllianceResearchTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_alliance_research, RESEARCHS);
        gds->SetGDSText(GDS::GDS_alliance_research_level, LEVELS);
        auto& facade = ZR::MVC::Facade::Instance();
        // The list type is spelled out because the three pointers have different types, from which
        // a braced list cannot deduce a common one.
        for (ZR::MVC::ProxyPtr p : std::initializer_list<ZR::MVC::ProxyPtr> { gds, properties, proxy })
            facade.RegisterProxy(p);
        facade.RegisterMediator(heard);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    static ApiAllianceResearchVO Research(int32_t type, int32_t level, int32_t recommend = 0, int32_t points = 0, int32_t status = 1)
    {
        ApiAllianceResearchVO r;
        r.type = type;
        r.level = level;
        r.is_recommend = recommend;
        r.c_point = points;
        r.status = status;
        return r;
    }
    // Whether the calculator holds an entry of the research as an alliance research.
    bool HasEffect(int64_t id) const
    {
        // The calculator's entries are nested by property, then by kind of source, then by
        // research id. Searching through the properties spares the tests from knowing which one an
        // effect lands on.
        for (const auto& [property, sources] : properties->effectDic)
            if (auto it = sources.find(static_cast<int32_t>(PropertySourceConstants::ALLIANCE_RESEARCH)); it != sources.end() && it->second.contains(id))
                return true;
        return false;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<AllianceResearchProxy> proxy { std::make_shared<AllianceResearchProxy>() };
    std::shared_ptr<Heard> heard { std::make_shared<Heard>() };
};

TEST_F(AllianceResearchTablesTest, DonationsComeBackOneEvery900SecondsUpTo15AndAreUnknownWithoutCounters)
{
    // Before any donation state arrives the counts are -1, which keeps "unknown" apart from 0,
    // "none left".
    EXPECT_EQ(proxy->getResDonateCount(), -1);
    EXPECT_EQ(proxy->getGoldDonateCount(), -1);
    EXPECT_EQ(proxy->getDonateCountdown(), -1);

    constexpr int32_t T = 1'800'000'000;
    ZRServer::ApiallianceResearchContVO counters;
    counters.r_count = 12;
    counters.r_time = T;
    counters.g_count = 2;
    counters.g_time = 0;
    counters.unlock_time = T + 60;
    proxy->SeedContribute(counters);
    // The server clock reads one second more than the value set, so it now stands at exactly T.
    Settings::SetServerTime(T - 1);
    EXPECT_EQ(proxy->getResDonateCount(), 12);
    app.GetClock().AdvanceReal(899);
    EXPECT_EQ(proxy->getResDonateCount(), 12);
    // This completes 900 seconds since r_time, and 900 / 900 = 1 donation comes back: 12 + 1 = 13.
    // At 899 seconds the division still gave 0.
    app.GetClock().AdvanceReal(1);
    EXPECT_EQ(proxy->getResDonateCount(), 13);
    app.GetClock().AdvanceReal(2700);
    EXPECT_EQ(proxy->getResDonateCount(), 15) << "12 + 4, capped";
    // A start time of 0 makes the count unknown even though g_count is 2.
    EXPECT_EQ(proxy->getGoldDonateCount(), -1) << "no time";
    // The value is the unlock moment itself and not the seconds left. The clock is already at T +
    // 3600 here, and the answer is still T + 60.
    EXPECT_EQ(proxy->getDonateCountdown(), T + 60);
}

TEST_F(AllianceResearchTablesTest, ReseedingAtTheSameLevelChangesNoEffectButUpdatesTheRecord)
{
    proxy->SeedAllianceResearch(Research(803, 1));
    EXPECT_EQ(heard->defence, 1) << "a first effect on the city defence";
    EXPECT_TRUE(HasEffect(803));
    // Wipes the calculator behind the proxy's back, so an effect added again by the next seeding
    // would show. Without this the old entry would hide it.
    properties->effectDic.clear();

    // The level is still 1, so effects are left alone, but points, status and recommendation are
    // taken over from the new record.
    proxy->SeedAllianceResearch(Research(803, 1, 1, 40, AllianceResearchProxy::ALLIANCE_TECH_STATUS::research));
    EXPECT_FALSE(HasEffect(803));
    EXPECT_EQ(heard->defence, 1);
    EXPECT_EQ(proxy->getCurrentSchedule(803, 2), 40);
    EXPECT_EQ(proxy->getStatus(803, 2), AllianceResearchProxy::ALLIANCE_TECH_STATUS::research);
    EXPECT_TRUE(proxy->isRecommend(803, 2));

    proxy->SeedAllianceResearch(Research(801, 1));
    EXPECT_TRUE(HasEffect(801));
    EXPECT_EQ(heard->defence, 1) << "an attack research";
}

TEST_F(AllianceResearchTablesTest, ARecommendationInAnotherGroupWithdrawsTheOldMark)
{
    proxy->SeedAllianceResearch(Research(801, 1, 1));
    // 801 is in group 1 and 803 in group 2, so the old mark has to be withdrawn across groups. The
    // recommended id is a single value for the whole proxy.
    proxy->SeedAllianceResearch(Research(803, 1, 1));
    EXPECT_FALSE(proxy->isRecommend(801, 1));
    EXPECT_TRUE(proxy->isRecommend(803, 2));
    EXPECT_EQ(proxy->getRecommendID(), 803);
    proxy->SeedAllianceResearch(Research(803, 1, 0));
    EXPECT_EQ(proxy->getRecommendID(), 0);
}

TEST_F(AllianceResearchTablesTest, AnEmptyListRemovesEffectsEmptiesTheGroupsAndClearsTheRecommendation)
{
    proxy->SeedAllianceResearchs(std::vector { Research(801, 2, 1), Research(803, 1) });
    EXPECT_EQ(proxy->getTotalLevels(), 3);
    ASSERT_TRUE(HasEffect(801));
    // Taken before the groups are emptied, to be compared with what the proxy returns afterwards.
    const auto record = proxy->getResearchVO(801, 2);

    proxy->SeedAllianceResearchs(std::vector<ApiAllianceResearchVO> {});
    EXPECT_FALSE(HasEffect(801));
    EXPECT_FALSE(HasEffect(803));
    EXPECT_EQ(proxy->getTotalLevels(), 0);
    // The three known groups answer with an empty map, while a group without a map, such as 7 in
    // the next test, answers with null.
    for (int32_t type : { 1, 2, 3 })
        EXPECT_TRUE(proxy->getResearchsByType(type)->empty());
    EXPECT_EQ(proxy->getRecommendID(), 0) << "no research is left to recommend";
    EXPECT_EQ(proxy->getResearchVO(801, 2), record) << "the cache stays";
}

TEST_F(AllianceResearchTablesTest, AResearchOfNoGroupStoresNothingAndChangesNoEffect)
{
    // 900 has a level row with an effect, so it is the missing group map that keeps the effect out
    // of the calculator, not a gap in the tables. The recommend flag makes no difference.
    proxy->SeedAllianceResearch(Research(900, 1, 1));
    EXPECT_FALSE(HasEffect(900));
    EXPECT_EQ(proxy->getTotalLevels(), 0);
    EXPECT_EQ(proxy->getResearchsByType(7), nullptr);
    // Level and status can be asked for a group without a map: they read as level 0 and normal, so
    // callers need no null check for these two.
    EXPECT_EQ(proxy->getAllianceResearchLevel(900, 7), 0);
    EXPECT_EQ(proxy->getStatus(900, 7), AllianceResearchProxy::ALLIANCE_TECH_STATUS::normal);
}

TEST_F(AllianceResearchTablesTest, TheTablesAnswerWithTheirDefaultsForUnknownResearchs)
{
    struct Case {
        int32_t id, level, type, maxLevel, limit;
    };
    // Absent rows give defaults. Level 2 of 803 has no level row, so its limit is 1, and the
    // unknown 555 reads as production with a maximum level of 0. The static lookups differ here
    // from AllianceResearchVO, which reads type and limit as 0 for 555.
    for (const Case c : { Case { 801, 2, 1, 5, 200 }, Case { 803, 1, 2, 3, 50 }, Case { 803, 2, 2, 3, 1 }, Case { 555, 1, 1, 0, 1 } }) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AllianceResearchProxy::getResearchType(c.id), c.type);
        EXPECT_EQ(AllianceResearchProxy::getResearchMaxLevel(c.id), c.maxLevel);
        EXPECT_EQ(AllianceResearchProxy::getScheduleUpperLimit(c.id, c.level), c.limit);
    }
}

TEST_F(AllianceResearchTablesTest, OneRecordPerResearchAndLevelWithLevelZeroReadAsOne)
{
    // Level 0 is a research not yet begun and has no row, so the request is turned into level 1
    // before the cache is searched.
    const auto first = proxy->getResearchVO(803, 0);
    EXPECT_EQ(first, proxy->getResearchVO(803, 1));
    EXPECT_NE(first, proxy->getResearchVO(803, 2));
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->Type(), 2);
    EXPECT_EQ(first->Name(), "alliance.research.803");
    EXPECT_EQ(proxy->getResearchName(803), "alliance.research.803");
    // Levels 0, 1 and 2 were asked for, but 0 and 1 share a record, which leaves two.
    EXPECT_EQ(proxy->allianceResearchVOCaches.size(), 2u);
    EXPECT_FALSE(first->isRecommend());
    proxy->SeedAllianceResearch(Research(803, 1, 1));
    // A record handed out earlier reflects the later seeding, so whoever holds it need not fetch
    // it again.
    EXPECT_TRUE(first->isRecommend());
}

TEST_F(AllianceResearchTablesTest, TheDonationStreakWrapsAfterFourAndRestartsForAnotherKind)
{
    for (int i = 0; i < 3; ++i)
        proxy->donateContinueCount(801, 1);
    // Three donations of kind 1 in a row are enough to show the streak. It belongs to that kind,
    // so asking for kind 2 gives false.
    EXPECT_TRUE(proxy->isShowContinueDonate(801, 1));
    EXPECT_FALSE(proxy->isShowContinueDonate(801, 2));
    // The fourth donation takes the count back to 0, and the fifth starts again at 1.
    proxy->donateContinueCount(801, 1);
    EXPECT_EQ(proxy->oneResearchContinueCount().count, 0);
    proxy->donateContinueCount(801, 1);
    EXPECT_EQ(proxy->oneResearchContinueCount().count, 1);
    // Another kind starts a new streak at 1, not 0, because this donation already counts.
    proxy->donateContinueCount(801, 2);
    EXPECT_EQ(proxy->oneResearchContinueCount().type, 2);
    EXPECT_EQ(proxy->oneResearchContinueCount().count, 1);
}

TEST_F(AllianceResearchTablesTest, TheEffectValueCountsHeldResearchsAndIsZeroWithoutAny)
{
    EXPECT_EQ(proxy->getAllianceResearchEffectValue(301001, 100.f), 0.f);
    EXPECT_EQ(proxy->getTotalLevels(), 0) << "no alliance";
    // The research is now held but at level 0, a different route to zero from the empty proxy
    // above.
    proxy->SeedAllianceResearch(Research(801, 0));
    EXPECT_EQ(proxy->getAllianceResearchEffectValue(301001, 100.f), 0.f) << "level 0 gives nothing";
}

TEST_F(AllianceResearchTablesTest, TheIconIsTheDefaultAtOnceThenTheBuiltInOne)
{
    EXPECT_EQ(AllianceResearchProxy::getIcoPath(801), "Textures/alliance_research/801");
    const auto placeholder = testsupport::BuiltInTexture("Textures/Equip/equip_icon_default");
    const auto builtIn = testsupport::BuiltInTexture("Textures/alliance_research/801");
    auto owner = engine::SceneObject::Create("icon")->AddComponent<engine::Component>();
    std::vector<std::shared_ptr<engine::Texture>> got;
    // The callback runs twice before the call returns, first with the placeholder and then with
    // the picture, so it must cope with being called again.
    proxy->loadIconTexture2D(801, [&](std::shared_ptr<engine::Texture> t) { got.push_back(std::move(t)); }, owner.get());
    EXPECT_EQ(got, (std::vector<std::shared_ptr<engine::Texture>> { placeholder, builtIn }));
    got.clear();
    proxy->loadIconTexture2D(802, [&](std::shared_ptr<engine::Texture> t) { got.push_back(std::move(t)); }, owner.get());
    EXPECT_EQ(got, (std::vector<std::shared_ptr<engine::Texture>> { placeholder })) << "no picture at all";
    // A call with neither callback nor owner has to return without crashing; there is no result to
    // compare.
    proxy->loadIconTexture2D(801, nullptr, nullptr);
}

}
