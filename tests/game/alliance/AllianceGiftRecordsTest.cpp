// The alliance gift records, the embassy capacity of a reinforcement target and the
// two-column rows.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/reward/RewardParseData.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/alliance/AllianceGiftVO.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/DoubleListItem.h"
#include "game/alliance/EmbassyCapacityVO.h"
#include "game/items/ItemProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

// The fixed server time in seconds; the gifts' end times are set relative to it.
constexpr int32_t NOW = 1'767'000'000;

// Registers the proxies the gift records look things up in, with two small content tables and a
// fixed server time. Tests change the alliance through the kept proxy pointer and build single
// gifts with Gift().
class AllianceGiftRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three levels whose END_POINT values, 200, 600 and 1200, are the totals the level test
        // expects.
        gds->SetGDSText(GDS::GDS_alliance_gift_level, "ALLIANCE_GIFTLV,START_POINT,END_POINT\n1,0,200\n2,200,600\n3,600,1200\n");
        // A single item, 1001, which is also the gift_id that Gift() sets, so both the gift's own
        // name and an item reward can be looked up.
        gds->SetGDSText(GDS::GDS_items, "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                                        "1001,101,1000,item.1001.name,item_food_1,,20,16,0,1,1,1,,0,0\n");
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterProxy(alliances);
        facade.RegisterProxy(std::make_shared<ItemProxy>());
        Settings::SetServerTime(NOW);
    }
    void TearDown() override
    {
        // The facade is shared by all tests in the process, so the proxies are taken out again and
        // the next test does not find this one's data.
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(GDSManager::NAME);
        facade.RemoveProxy(AllianceProxy::NAME);
        facade.RemoveProxy(ItemProxy::NAME);
    }
    // Builds a gift from a server record. The content is JSON text and must be well formed, since
    // the parser throws otherwise; the default "null" is a valid value that holds no rewards.
    static ZRView::AllianceGiftVO::GiftItem Gift(int32_t status, int32_t end, const char* content = "null")
    {
        ZRServer::ApiAllianceGiftVO gift;
        gift.gift_id = 1001;
        gift.status = status;
        gift.end_time = end;
        gift.gift_content = boost::json::parse(content);
        return ZRView::AllianceGiftVO::GiftItem(gift);
    }
    // Expected names come from the same reward lookup the records are compared with, so the tests
    // do not depend on the wording. "?" stands for a reward without a name.
    static std::string Name(int32_t type, int32_t id) { return Utils::getRewardParseData(type, id, 0).name.value_or("?"); }

    // The server clock stands still on the manual clock.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<AllianceProxy> alliances { std::make_shared<AllianceProxy>() };
};

TEST_F(AllianceGiftRecordsTest, TheLevelIsAtLeastOneAndItsRowGivesTheTotal)
{
    ZRView::AllianceGiftVO vo;
    EXPECT_EQ(vo.MaxLevel(), 3);
    // Each entry is the stored level, the level shown and the total. A stored 0 is raised to 1 and
    // takes row 1's total of 200; 9 is not capped at the maximum of 3 but finds no row, so its
    // total is 0.
    for (const auto& [level, shown, total] : std::vector<std::tuple<int32_t, int32_t, int32_t>> { { 0, 1, 200 }, { 1, 1, 200 }, { 3, 3, 1200 }, { 9, 9, 0 } }) {
        alliances->alliance->gift_level = level;
        EXPECT_EQ(vo.Level(), shown) << level;
        EXPECT_EQ(vo.TotalPoint(), total) << level << " (no row: 0)";
    }
    alliances->alliance->gift_exp = 345;
    EXPECT_EQ(vo.currentPoint(), 345);
}

TEST_F(AllianceGiftRecordsTest, AGiftExpiresAfterItsEndOnlyWhileUnopened)
{
    const int32_t now = Settings::ServerTime();
    // Status 2 is an opened gift and 1 an unopened one; with the same past end time only the
    // unopened one counts as expired.
    EXPECT_FALSE(Gift(2, now - 100).IsExpired()) << "opened gifts never expire";
    EXPECT_TRUE(Gift(2, now - 100).HaveOpen());
    // The comparison is strict: an end equal to the current time is not expired, an end one second
    // earlier is.
    EXPECT_FALSE(Gift(1, Settings::ServerTime()).IsExpired()) << "at the end itself not yet";
    EXPECT_TRUE(Gift(1, Settings::ServerTime() - 1).IsExpired());
    EXPECT_LT(Gift(1, now - 1).leftTime(), 0);
    ZRView::AllianceGiftVO vo;
    // One unopened gift still running gives nothing to clear; adding one that ended ten seconds
    // ago is enough to change the answer.
    vo.items = { Gift(1, NOW + 10) };
    EXPECT_FALSE(vo.haveClear());
    vo.items.push_back(Gift(1, NOW - 10));
    EXPECT_TRUE(vo.haveClear());
    EXPECT_EQ(Gift(1, NOW).ItemName(), Name(1, 1001));
}

TEST_F(AllianceGiftRecordsTest, TheContentReadsALineAReward)
{
    // Each entry is type, id, amount. Type 1 puts the amount before the name as "3 X", type 2
    // writes "+500", and each line ends with a newline, including the last.
    EXPECT_EQ(Gift(2, NOW, "[[1,1001,3],[2,1,500]]").Desc(), "3 X " + Name(1, 1001) + "\n+500 " + Name(2, 1) + "\n");
    // Guards the comparison above: if the item had no name, both sides would contain "?" and still
    // match.
    EXPECT_NE(Name(1, 1001), "?");
    EXPECT_EQ(Gift(2, NOW, "[[9,1,1],[4,0,5]]").Desc(), "+5 " + Name(4, 0) + "\n") << "other types give no line";
    EXPECT_EQ(Gift(2, NOW, "[[1,1001]]").Desc(), "") << "an entry of two numbers gives no line";
    // None of these is a list of whole-number triples. [1,2,3] is a bare triple without the outer
    // list, and 3.5 is not rounded to an amount.
    for (const char* bad : { "null", "{}", "[1,2,3]", "[[1,\"a\",3]]", "[[1,1001,3.5]]" })
        EXPECT_EQ(Gift(2, NOW, bad).Desc(), "") << bad;
    EXPECT_EQ(Gift(2, NOW, "[[2,1,500]]").GetRwardIco().name, Utils::getRewardParseData(2, 1, 0).name);
    // A gift without content falls back to the reward data of type 0, id 0, amount 0.
    EXPECT_EQ(Gift(2, NOW).GetRwardIco().type, Utils::getRewardParseData(0, 0, 0).type);
}

TEST(EmbassyCapacityTest, WhatIsLeftNeverGoesBelowZeroAndTheTargetIsNamed)
{
    // 100 - 120 would be -20 and is held at 0; the next line's 100 - 30 gives 70.
    EXPECT_EQ(ZRView::EmbassyCapacityVO(100, 120, 1, 2, 3, -1, -1).leftCapacity(), 0);
    EXPECT_EQ(ZRView::EmbassyCapacityVO(100, 30, 1, 2, 3, -1, -1).leftCapacity(), 70);
    EXPECT_EQ(ZRView::EmbassyCapacityVO(100, 30, 1, 2, 3, -1, -1).objType, 2) << "-1 is a castle";
    // Since -1 is turned into type 2, both objects must report the same type name.
    EXPECT_EQ(ZRView::EmbassyCapacityVO(0, 0, 0, 0, 0, -1, -1).TypeName(), ZRView::EmbassyCapacityVO(0, 0, 0, 0, 0, 2, -1).TypeName());
    EXPECT_EQ(ZRView::EmbassyCapacityVO(0, 0, 0, 0, 0, 5, -1).TypeName(), "");
    EXPECT_NE(ZRView::EmbassyCapacityVO(0, 0, 0, 0, 0, 11, -1).TypeName(), "");
}

TEST(DoubleListItemTest, FiveEntriesMakeThreeRowsTheLastWithoutItsRight)
{
    engine::Application app { engine::Clock::Mode::Manual };
    // Two entries share a row and an odd one gets a row of its own, so the count is rounded up: 5
    // entries need 3 rows.
    EXPECT_EQ(DoubleListItem::RowCount(5), 3);
    EXPECT_EQ(DoubleListItem::RowCount(4), 2);
    EXPECT_EQ(DoubleListItem::RowCount(0), 0);
    auto root = engine::SceneObject::Create("row");
    auto row = root->AddComponent<DoubleAllianceGiftListItem>();
    // Both halves are children of the row's object, so destroying the root at the end takes them
    // along.
    row->left = engine::SceneObject::Create("left", root)->AddComponent<ViewListItem>();
    row->right = engine::SceneObject::Create("right", root)->AddComponent<ViewListItem>();
    const std::vector<std::any> entries { 0, 1, 2, 3, 4 };
    // Row r shows entries 2r and 2r + 1, so row 1 holds 2 and 3.
    row->SetRow(entries, 1);
    EXPECT_EQ(std::any_cast<int>(row->left.Get()->Data()), 2);
    EXPECT_EQ(std::any_cast<int>(row->right.Get()->Data()), 3);
    EXPECT_TRUE(row->right.Get()->Visible());
    row->SetRow(entries, 2);
    // Row 2 would need entries 4 and 5. Entry 5 is past the end, so the right half is hidden; it
    // was visible a moment ago, which shows that reused rows are updated.
    EXPECT_EQ(std::any_cast<int>(row->left.Get()->Data()), 4);
    EXPECT_FALSE(row->right.Get()->Visible());
    EXPECT_EQ(row->Type(), "DoubleAllianceGiftListItem");
    engine::SceneObject::DestroyImmediate(root);
}

}
