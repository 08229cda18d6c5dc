// What the research replies seed: researches by group, the recommended one, the donation
// state, and a list that empties them.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using ZRServer::ApiAllianceResearchVO;

struct Heard final : ZR::MVC::Mediator {
    Heard() : Mediator("ResearchHeard") { }
    int changes = 0;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { "alliance_research_change", [this](const ZR::MVC::NotificationPtr&) { ++changes; } } };
    }
};

class AllianceResearchProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterProxy(proxy);
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    void TearDown() override { testsupport::EmptyFacade(); }
    static ApiAllianceResearchVO Research(int32_t type, int32_t level, int32_t recommend = 0)
    {
        ApiAllianceResearchVO r;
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
    EXPECT_EQ(heard->changes, 1);

    for (const auto& list : { std::optional<std::vector<ApiAllianceResearchVO>> {}, std::optional(std::vector<ApiAllianceResearchVO> {}) }) {
        proxy->SeedAllianceResearchs(std::vector<ApiAllianceResearchVO> { Research(801, 2) });
        proxy->SeedAllianceResearchs(list);
        EXPECT_TRUE(proxy->getResearchsByType(AllianceResearchProxy::TYPE_PRODUCTION)->empty());
    }
    EXPECT_EQ(heard->changes, 5);
}

TEST_F(AllianceResearchProxyTest, ANewRecommendationWithdrawsTheOldOneAndOneResearchSeedsSilently)
{
    proxy->SeedAllianceResearch(Research(801, 1, 1));
    proxy->SeedAllianceResearch(Research(802, 1, 1));
    EXPECT_FALSE(proxy->isRecommend(801, AllianceResearchProxy::TYPE_PRODUCTION));
    EXPECT_TRUE(proxy->isRecommend(802, AllianceResearchProxy::TYPE_PRODUCTION));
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
