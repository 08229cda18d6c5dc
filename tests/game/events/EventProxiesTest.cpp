/*
 * Checks the stage tables, the wishing tree proxy and the gift proxy by feeding them hand-made
 * server records and comparing what they hold afterwards. The stage tests call the table function
 * directly, then through the installed service. The wishing tree tests run on a fixture that
 * registers the proxy and a counting mediator with the shared facade, so a seed can be followed
 * from server record to stored rows to notification. The gift test needs no facade registration
 * and works on a proxy of its own.
 */
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/services/IActivityStage.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "game/events/activity/ACTIVITY_STAGE.h"
#include "game/events/evagift/EvaGiftProxy.h"
#include "game/events/EventServices.h"
#include "game/events/wishtree/WishingTreeProxy.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ActivityStage, FiveToEightStagesHaveTheirOwnTableMoreShareTheBarEquallyAndFewerTakeTheOneForFour)
{
    const std::vector<float> four { 0.1f, 0.35f, 0.7f, 1.0f };
    struct Case {
        int32_t count;
        std::vector<float> segments;
    };
    // Floats are compared exactly, so the nine-stage row is written as i / 9.f rather than as
    // rounded decimals. Counts 3, 0 and -6 all expect the four-stage table, which covers too few,
    // none and negative.
    const std::vector<Case> cases {
        { 4, four },
        { 5, { 0.1f, 0.3f, 0.5f, 0.7f, 1.0f } },
        { 6, { 0.1f, 0.25f, 0.4f, 0.55f, 0.7f, 1.0f } },
        { 7, { 0.1f, 0.25f, 0.4f, 0.55f, 0.7f, 0.85f, 1.0f } },
        { 8, { 0.1f, 0.2f, 0.35f, 0.45f, 0.6f, 0.75f, 0.85f, 1.0f } },
        { 3, four },
        { 9, { 1 / 9.f, 2 / 9.f, 3 / 9.f, 4 / 9.f, 5 / 9.f, 6 / 9.f, 7 / 9.f, 8 / 9.f, 1.0f } },
        { 0, four },
        { -6, four },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ACTIVITY_STAGE::GetSegments(c.count), c.segments) << c.count;
}

TEST(ActivityStage, TheInstalledServiceAnswersWithTheTables)
{
    InstallEventServices();
    auto stage = Service<IActivityStage>::Get();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->GetSegments(6), ACTIVITY_STAGE::GetSegments(6));
    // The service slot outlives this test, so it is set to null here to keep the installed stage
    // service from reaching later tests.
    Service<IActivityStage>::Install(nullptr);
}

class WishHeard final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "WishTestHeard";
    WishHeard() : Mediator(NAME) { }
    int count { 0 };
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // Counts deliveries of this one notification name; the payload is ignored.
        return { { "update_wishing_tree", [this](const ZR::MVC::NotificationPtr&) { ++count; } } };
    }
};

class WishingTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZR::MVC::Facade::Instance().RegisterProxy(proxy);
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    void TearDown() override
    {
        // The facade is a singleton, so both registrations are undone by name before the next test
        // registers fresh objects under the same names.
        ZR::MVC::Facade::Instance().RemoveMediator(WishHeard::NAME);
        ZR::MVC::Facade::Instance().RemoveProxy(WishingTreeProxy::NAME);
    }
    static ZRServer::WishTreeVO Tree(int32_t level, int32_t freeCount, int32_t itemCount, std::vector<ZRServer::WishTypeVO> content)
    {
        ZRServer::WishTreeVO tree;
        tree.wish_exp = 40;
        tree.wish_level = level;
        tree.last_wish_time = 1700000000;
        tree.free_count = freeCount;
        tree.item_count = itemCount;
        tree.wish_content = std::move(content);
        return tree;
    }

    // Declared first, so the application is built before the proxy and the mediator and destroyed
    // after them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<WishingTreeProxy> proxy = std::make_shared<WishingTreeProxy>();
    std::shared_ptr<WishHeard> heard = std::make_shared<WishHeard>();
};

TEST_F(WishingTreeTest, ASeedUpdatesOnlyTheRowsItNamesAndKeepsTheSameRecord)
{
    const auto record = proxy->wishVO;
    // Remembers the address of the first row, so a seed that rebuilt the list elsewhere would be
    // noticed even if its values matched.
    const auto* food = &record->resource_list[0];
    // Type 9 matches none of the five rows and must be dropped without adding a sixth.
    proxy->Seed(Tree(3, 2, 1, { { 2, 1, 0, 4 }, { 9, 5, 5, 5 } }), 2);
    proxy->Seed(Tree(4, 0, 0, { { 1, 3, 1, 2 } }), 0);

    ASSERT_EQ(proxy->wishVO, record);
    EXPECT_EQ(&record->resource_list[0], food);
    EXPECT_EQ(record->wish_level, 4);
    EXPECT_EQ(record->wish_exp, 40);
    EXPECT_EQ(record->last_wish_time, 1700000000);
    EXPECT_EQ(record->free_count, 0);
    EXPECT_EQ(record->item_count, 0);
    EXPECT_EQ(record->reward_rate, 0);
    struct Row {
        int32_t type, free, item, gold, level, left;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    for (const auto& r : record->resource_list)
        rows.push_back({ r.type, r.free, r.item, r.gold, r.level, r.left_free_times });
    // Row 1 takes level 4 from the second seed, while row 2, named only in the first, keeps level
    // 3 and its 3 free times. Rows 3 to 5 were never named and stay at zero.
    EXPECT_EQ(rows, (std::vector<Row> { { 1, 3, 1, 2, 4, 0 }, { 2, 1, 0, 4, 3, 3 }, { 3, 0, 0, 0, 0, 0 }, { 4, 0, 0, 0, 0, 0 }, { 5, 0, 0, 0, 0, 0 } }));
    EXPECT_EQ(heard->count, 2);
}

TEST(EvaGiftProxy, AGiftIsCopiedFromTheServerAndNoneClearsIt)
{
    EvaGiftProxy proxy;
    auto server = std::make_shared<ZRServer::EvaGiftServerVO>();
    server->player_id = 9;
    server->show_time = 100;
    server->end_time = 200;
    server->status = 1;
    server->content = { { "20101", 3 } };
    proxy.SeedGift(server);
    ASSERT_TRUE(proxy.giftVO);
    EXPECT_EQ(proxy.giftVO->player_id, 9);
    EXPECT_EQ(proxy.giftVO->show_time, 100);
    EXPECT_EQ(proxy.giftVO->end_time, 200);
    EXPECT_EQ(proxy.giftVO->status, 1);
    EXPECT_EQ(proxy.giftVO->items, (ZR::ArrivalIdCounts { { "20101", 3 } }));
    // A null record means no gift, so the one held from the first seed must go.
    proxy.SeedGift(nullptr);
    EXPECT_FALSE(proxy.giftVO);
}

}
