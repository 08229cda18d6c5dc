#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

ZRServer::DragonInfoApi Dragon(int32_t type, int64_t id)
{
    ZRServer::DragonInfoApi info;
    info.dragon_type = type;
    info.dragon_id = id;
    return info;
}

// The dragons announced, in order.
struct DragonUpdates final : ZR::MVC::Mediator {
    DragonUpdates() : Mediator("DragonUpdates") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { DragonUpgradeNotication::UPDATE_DRAGON_STATUS, [this](const ZR::MVC::NotificationPtr& n) {
                      auto d = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
                      dragons.push_back(d ? d->dragon : nullptr);
                  } } };
    }
    std::vector<std::shared_ptr<DragonVO>> dragons;
};

class DragonProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear();
        ZR::MVC::Facade::Instance().RegisterProxy(dragons);
        ZR::MVC::Facade::Instance().RegisterMediator(updates);
    }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        ZR::MVC::Facade::Instance().RemoveAllMediator();
        ZR::MVC::Facade::Instance().RemoveAllProxy();
    }
    std::vector<int32_t> Types(const std::vector<DragonProxy::DragonPtr>& list) const
    {
        std::vector<int32_t> types;
        for (const auto& d : list)
            types.push_back(d->DragonType());
        return types;
    }

    std::shared_ptr<DragonProxy> dragons { std::make_shared<DragonProxy>() };
    std::shared_ptr<DragonUpdates> updates { std::make_shared<DragonUpdates>() };
};

TEST_F(DragonProxyTest, AFullReplyReplacesTheListAndKeepsTheRecordsOfTheSameDragon)
{
    ASSERT_EQ(DragonProxy::Instance(), dragons);
    dragons->SeedDragon(std::vector { Dragon(0, 100), Dragon(1, 101), Dragon(2, 102) }, false);
    const auto before = dragons->dragonList;
    EXPECT_EQ(updates->dragons, before) << "every dragon is announced even without sendNoti";

    updates->dragons.clear();
    dragons->SeedDragon(std::vector { Dragon(1, 101), Dragon(0, 100) }, true);
    EXPECT_EQ(Types(dragons->dragonList), (std::vector<int32_t> { 1, 0 }));
    EXPECT_EQ(dragons->dragonList[0], before[1]);
    EXPECT_EQ(dragons->dragonList[1], before[0]);
    EXPECT_EQ(updates->dragons, dragons->dragonList);
    ASSERT_EQ(dragons->dragonPool.size(), 1u);
    EXPECT_EQ(dragons->dragonPool[0], before[2]);

    // A type that comes back takes its pooled record; an empty reply pools everything.
    dragons->SeedDragon(std::vector { Dragon(2, 102) }, false);
    ASSERT_EQ(dragons->dragonList.size(), 1u);
    EXPECT_EQ(dragons->dragonList[0], before[2]);
    dragons->SeedDragon(std::vector<ZRServer::DragonInfoApi> {}, false);
    EXPECT_TRUE(dragons->dragonList.empty());
    EXPECT_EQ(dragons->dragonPool.size(), 3u);
}

TEST_F(DragonProxyTest, OneDragonUpdatesItsRecordOrIsAddedWithoutThePool)
{
    dragons->SeedDragon(std::vector { Dragon(0, 100), Dragon(3, 103) }, false);
    dragons->SeedDragon(std::vector { Dragon(0, 100) }, false);
    const auto first = dragons->dragonList[0];
    updates->dragons.clear();

    struct Case {
        ZRServer::DragonInfoApi info;
        bool sendNoti;
        std::vector<int32_t> types;
        size_t announced;
    } cases[] = {
        { Dragon(0, 100), true, { 0 }, 1 },
        { Dragon(3, 103), false, { 0, 3 }, 0 },
        { Dragon(3, 103), true, { 0, 3 }, 1 },
    };
    for (const auto& c : cases) {
        updates->dragons.clear();
        dragons->SeedDragon(c.info, c.sendNoti);
        EXPECT_EQ(Types(dragons->dragonList), c.types) << c.info.dragon_type;
        EXPECT_EQ(updates->dragons.size(), c.announced) << c.info.dragon_type;
    }
    EXPECT_EQ(dragons->dragonList[0], first);
    EXPECT_EQ(dragons->dragonList[1]->id(), 103);
    EXPECT_NE(dragons->dragonList[1], dragons->dragonPool[0]) << "the pool is left to full replies";
}

}

namespace {

TEST(DragonStageJobTest, TheDragonOfAStageJobIsFoundByTheJobId)
{
    DragonProxy dragons;
    ZRServer::DragonInfoApi info;
    info.dragon_type = 1;
    info.stage_jw_id = 6001;
    dragons.SeedDragon(info, false);
    info.dragon_type = 2;
    info.stage_jw_id = 0;
    dragons.SeedDragon(info, false);
    ASSERT_NE(dragons.getStageJobDragonVO(6001), nullptr);
    EXPECT_EQ(dragons.getStageJobDragonVO(6001)->DragonType(), 1);
    EXPECT_EQ(dragons.getStageJobDragonVO(6002), nullptr);
}

}

TEST(DragonDefaultTest, TheCityShowsTheFirstDragonAtHomeElseTheFirst)
{
    DragonProxy proxy;
    EXPECT_EQ(proxy.getDefaultDragon(), nullptr);
    auto Make = [](int32_t type, DragonStatus status) {
        auto d = std::make_shared<DragonVO>();
        d->dragon_type = type;
        d->status = status;
        return d;
    };
    proxy.dragonList = { Make(0, DragonStatus::TRAVALING), Make(1, DragonStatus::IDLE), Make(2, DragonStatus::IDLE) };
    EXPECT_EQ(proxy.getDefaultDragon()->DragonType(), 1);
    proxy.dragonList = { Make(3, DragonStatus::EGG), Make(4, DragonStatus::TRAVALING) };
    EXPECT_EQ(proxy.getDefaultDragon()->DragonType(), 3);
}
