// The VIP model: when VIP counts as active, and what a level's privilege columns add.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "content/tables/ResearchTables.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/city/CityProxy.h"
#include "game/purchase/VIPProxy.h"
#include "game/purchase/VIPVO.h"
#include "net/records/CityRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

using P = PropertyConstants;

// Puts a city and a VIP model into the facade, because the static VIPProxy calls take no city and
// have to find it there. The fixture keeps its own pointers to both, so a test can change the jobs
// directly.
class VIPProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(city);
        facade.RegisterProxy(vip);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    void Job(int32_t status, int32_t start, int32_t end)
    {
        // Jobs are replaced, not added, so a case sees one job and a leftover from the case before
        // can't decide its result.
        city->City.workers.clear();
        ZRServer::ApiJobVO job;
        job.id = 1;
        job.type = 70;
        job.start_time = start;
        job.end_time = end;
        job.status = status;
        city->SeedWorker(job, false);
    }
    // A row with the given columns from the first one on.
    static VIPServiceGDS Row(const std::vector<std::pair<int32_t, int32_t>>& columns)
    {
        VIPServiceGDS row;
        // Pointers to the sixteen id fields in column order let a list position pick the field.
        // `nums` has to keep the same order, or an id would get another column's amount.
        std::array<int32_t*, 16> ids { &row.VIP_PRIVILEGE_1, &row.VIP_PRIVILEGE_2, &row.VIP_PRIVILEGE_3, &row.VIP_PRIVILEGE_4, &row.VIP_PRIVILEGE_5,
            &row.VIP_PRIVILEGE_6, &row.VIP_PRIVILEGE_7, &row.VIP_PRIVILEGE_8, &row.VIP_PRIVILEGE_9, &row.VIP_PRIVILEGE_10, &row.VIP_PRIVILEGE_11,
            &row.VIP_PRIVILEGE_12, &row.VIP_PRIVILEGE_13, &row.VIP_PRIVILEGE_14, &row.VIP_PRIVILEGE_15, &row.VIP_PRIVILEGE_16 };
        std::array<int32_t*, 16> nums { &row.VIP_PRIVILEGE_NUM_1, &row.VIP_PRIVILEGE_NUM_2, &row.VIP_PRIVILEGE_NUM_3, &row.VIP_PRIVILEGE_NUM_4,
            &row.VIP_PRIVILEGE_NUM_5, &row.VIP_PRIVILEGE_NUM_6, &row.VIP_PRIVILEGE_NUM_7, &row.VIP_PRIVILEGE_NUM_8, &row.VIP_PRIVILEGE_NUM_9,
            &row.VIP_PRIVILEGE_NUM_10, &row.VIP_PRIVILEGE_NUM_11, &row.VIP_PRIVILEGE_NUM_12, &row.VIP_PRIVILEGE_NUM_13, &row.VIP_PRIVILEGE_NUM_14,
            &row.VIP_PRIVILEGE_NUM_15, &row.VIP_PRIVILEGE_NUM_16 };
        // Entries past the sixteenth are dropped, and columns not given keep the row's defaults: {
        // { 0, 0 }, { -5, 7 } } writes columns 1 and 2 and nothing else.
        for (size_t i = 0; i < columns.size() && i < 16; ++i) {
            *ids[i] = columns[i].first;
            *nums[i] = columns[i].second;
        }
        return row;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<VIPProxy> vip { std::make_shared<VIPProxy>() };
};

TEST_F(VIPProxyTest, VipIsActiveOnlyForABusyJobWithTimeLeftAtTheServerClock)
{
    struct Case {
        const char* name;
        int32_t status, start, end, now;
        bool active;
    };
    // Active needs status 1 and an end later than the clock. At 500 the job ending at 2000 has
    // 1500 left; at 2000 it has 0 left, which already counts as over.
    const Case cases[] = {
        { "busy with time left", 1, 100, 2000, 500, true },
        { "waiting with time left", 0, 100, 2000, 500, false },
        { "busy, end just passed", 1, 100, 2000, 2000, false },
        { "busy, long past", 1, 100, 2000, 9000, false },
    };
    for (const Case& c : cases) {
        Job(c.status, c.start, c.end);
        Settings::SetServerTime(c.now);
        EXPECT_EQ(VIPProxy::isVipActive(), c.active) << c.name;
        // The job is found in the inactive cases as well, so a non-null VipWorker() does not mean
        // that VIP is active.
        EXPECT_NE(VIPProxy::VipWorker(), nullptr) << c.name;
    }
    city->City.workers.clear();
    EXPECT_EQ(VIPProxy::VipWorker(), nullptr);
    EXPECT_FALSE(VIPProxy::isVipActive()) << "no job";
    // The fixture still holds the city, but the facade no longer knows it, so the lookup has to
    // end in false and not in a null pointer being followed.
    testsupport::EmptyFacade();
    EXPECT_FALSE(VIPProxy::isVipActive()) << "no city";
}

TEST_F(VIPProxyTest, BonusesSumTheColumnsOfTheirPropertyOnly)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> columns;
        P property;
        float base, bonus;
    };
    // In these cases an id ending in 2 is a percentage of the base and one ending in 1 a flat
    // amount: 5 and 3 percent of 1000 give 80, while a flat 4 on 100 stays 4. Zero and negative
    // ids are passed over without ending the scan, so a valid third column still counts.
    const Case cases[] = {
        { "food percent on 100, third column", { { 0, 0 }, { -5, 7 }, { 2012012, 10 } }, P::FOOD_INCOME, 100, 10 },
        { "the same row for the general income", { { 0, 0 }, { -5, 7 }, { 2012012, 10 } }, P::RESOURCE_INCOME, 100, 0 },
        { "absolute permission at base 0", { { 8010101, 1 } }, P::MATERIALS_PROCESS_ALL, 0, 1 },
        { "percent at base 0 counts nothing", { { 8010102, 50 } }, P::MATERIALS_PROCESS_ALL, 0, 0 },
        { "two equal columns add up", { { 2010012, 5 }, { 2010012, 3 } }, P::RESOURCE_INCOME, 1000, 80 },
        { "a six-digit id names nothing", { { 201201, 10 } }, P::FOOD_INCOME, 100, 0 },
        { "an empty column with an amount", { { 0, 99 }, { 2012011, 4 } }, P::FOOD_INCOME, 100, 4 },
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(VIPProxy::getVIPPropertyBonus(c.property, c.base, Row(c.columns)), c.bonus) << c.name;

    // A flat permission has to survive a base of 0, where a percentage would come to nothing.
    EXPECT_GE(VIPProxy::getVIPPropertyBonus(P::MATERIALS_PROCESS_ALL, 0, Row({ { 8010101, 1 } })), 0.001f);
    // With a base of 100 each bonus equals its column's number. The five numbers differ, so a
    // getter that reads another resource's property is caught.
    const auto row = Row({ { 2010012, 10 }, { 2012012, 20 }, { 2011012, 30 }, { 2013012, 40 }, { 2014012, 50 } });
    EXPECT_FLOAT_EQ(VIPProxy::getVIPResourceIncomeBonus(100, row), 10);
    EXPECT_FLOAT_EQ(VIPProxy::getVIPFoodIncomeBonus(100, row), 20);
    EXPECT_FLOAT_EQ(VIPProxy::getVIPWoodIncomeBonus(100, row), 30);
    EXPECT_FLOAT_EQ(VIPProxy::getVIPStoneIncomeBonus(100, row), 40);
    EXPECT_FLOAT_EQ(VIPProxy::getVIPOreIncomeBonus(100, row), 50);
    // The single-column form filters by property as well: 2011012 gave the wood bonus above, so
    // asked for food it adds nothing.
    EXPECT_FLOAT_EQ(VIPProxy::getEffectBonus(P::FOOD_INCOME, 100, 2011012, 10), 0) << "another property";
}

TEST_F(VIPProxyTest, SumsByKindPutPercentInSlotZeroAndAbsoluteInSlotOne)
{
    using Sums = std::array<float, 2>;
    // The 10 lands in the percent slot and the 500 in the absolute one, both unconverted, since no
    // base is passed. The 7 belongs to another property and is left out.
    EXPECT_EQ(VIPProxy::getVIPPropertyNum(P::FOOD_INCOME, Row({ { 2012012, 10 }, { 2012011, 500 }, { 2011011, 7 } })), (Sums { 10, 500 }));
    EXPECT_EQ(VIPProxy::getVIPPropertyNum(P::FOOD_INCOME, Row({ { 201201, 10 }, { -2012011, 5 } })), (Sums { 0, 0 }));
    EXPECT_EQ(VIPProxy::getVIPPropertyNum(P::FOOD_INCOME, Row({})), (Sums { 0, 0 }));
}

TEST_F(VIPProxyTest, TheRecordTakesTheFirstRowOfItsLevelOrNone)
{
    auto gds = std::make_shared<GDSManager>();
    // Two rows share level 2, with ends 300 and 500, so the 300 checked below can only come from
    // the first of them.
    gds->SetGDSText(GDS::GDS_vip_service, "VIP_LV,VIPLVUP_COUNT,VIPLVUP_COUNT_END\n1,0,100\n2,100,300\n2,300,500\n");
    ZR::MVC::Facade::Instance().RegisterProxy(gds);
    ZRClient::VIPVO vo(2);
    ASSERT_NE(vo.VIPServiceGDS(), nullptr);
    EXPECT_EQ(vo.Level(), 2);
    EXPECT_EQ(vo.VIPServiceGDS()->VIPLVUP_COUNT_END, 300);
    // A level without a row is kept as the level and only the row becomes null, so callers must
    // test VIPServiceGDS() before reading from it.
    vo.setLevel(7);
    EXPECT_EQ(vo.Level(), 7);
    EXPECT_EQ(vo.VIPServiceGDS(), nullptr);
    EXPECT_EQ(vip->vipVO, nullptr) << "nothing fills the slot";
    vip->SeedVIP();
    vip->SeedGdsVIP();
    EXPECT_EQ(vip->vipVO, nullptr);
}

}
