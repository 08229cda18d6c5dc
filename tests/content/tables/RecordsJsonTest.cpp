/*
 * Decodes JSON text into table records and checks the plain fields as well as the lists that the
 * Parse methods read from text cells. It also pins down that a record keeps a parsed list once it
 * has been asked for.
 */
#include "content/tables/ItemTables.h"
#include "content/tables/QuestTables.h"
#include "content/tables/TroopTables.h"
#include "core/json/JsonUtil.h"
#include <gtest/gtest.h>

// Records shaped like rows that arrive inside server replies.
namespace {

TEST(RecordsJson, PurchaseOfferDecodesAndKeepsItsDerivedLists)
{
    // The key "unknown" matches no field and must not make decoding fail. Lists may use brackets,
    // braces or a mix of both.
    auto offer = JsonUtil::ToObject<IapGDS>(R"({"iap_id":7,"iap_name":"iap.pack","iap_type":99,"iap_gold":500,"audience":"[[1,2],[3]]",
        "start_time":"[[2024,1,31],[23,59,0]]","end_time":"0","iap_reward":"","alliance_gift":"{{3,2,100}}",
        "iap_reward_choose":"[{1,10001,1}]","group_id":4,"unknown":true})");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->iap_id, 7);
    EXPECT_EQ(offer->iap_type, 99);
    EXPECT_EQ(offer->group_id, 4);
    EXPECT_EQ(offer->ParseGift(), (RewardList { { 3, 2, 100 } }));
    EXPECT_EQ(offer->ParseStartTime(), (IntArrays { { 2024, 1, 31 }, { 23, 59, 0 } }));
    // The text "0" and an empty cell both mean no value, so the result is nullopt and not an empty
    // list.
    EXPECT_EQ(offer->ParseEndTime(), std::nullopt);
    EXPECT_EQ(offer->ParseReward(), std::nullopt);
    EXPECT_EQ(offer->ParseRewardChoose(), (RewardList { { 1, 10001, 1 } }));
    EXPECT_EQ(offer->ParseAudience(), (IntArrays { { 1, 2 }, { 3 } }));

    // Computed once: a later change of the cell is not read again.
    const RewardList* gift = &offer->ParseGift();
    offer->alliance_gift = "[[1,1,1]]";
    offer->iap_reward = "[[1,2,3]]";
    // ParseGift returns a reference to the stored list, so the address must stay the same too.
    EXPECT_EQ(&offer->ParseGift(), gift);
    EXPECT_EQ(offer->ParseGift(), (RewardList { { 3, 2, 100 } }));

    // A fresh record is needed because the one above already holds its list. The gift joins both
    // cells, with the iap_reward entries first.
    IapGDS both;
    both.iap_reward = "[[1,10001,2]]";
    both.alliance_gift = "[[3,2,5]]";
    EXPECT_EQ(both.ParseGift(), (RewardList { { 1, 10001, 2 }, { 3, 2, 5 } }));
}

TEST(RecordsJson, QuestAndCaveMonsterRecordsDecode)
{
    auto task = JsonUtil::ToObject<TaskGDS>(R"({"mission_id":101,"mission_type":1,"type_target":5,"count":3,"script":"s","mission_name":"quest.1",
        "reward_food":500,"item_id4":10001,"item_count4":2})");
    ASSERT_TRUE(task);
    EXPECT_EQ(task->mission_id, 101);
    EXPECT_EQ(task->type_target, 5);
    EXPECT_EQ(task->mission_name, "quest.1");
    EXPECT_EQ(task->reward_food, 500);
    EXPECT_EQ(task->item_count4, 2);
    // The key is absent from the JSON, so the field keeps its 0.
    EXPECT_EQ(task->reward_gold, 0);

    auto monsters = JsonUtil::ToObject<std::vector<MonsterGameGDS>>(R"([{"monster_type":3,"hp_junior":100,"rewards_display":"[{1,10001,1}]"}])");
    ASSERT_TRUE(monsters);
    ASSERT_EQ(monsters->size(), 1u);
    EXPECT_EQ((*monsters)[0].hp_junior, 100);
    EXPECT_EQ((*monsters)[0].ParseRewardsDisplay(), (RewardList { { 1, 10001, 1 } }));
}

}
