#pragma once
#include "content/tables/CostRecords.h"
#include "content/tables/RowCache.h"
#include "core/records/ZRClientVO.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>

// GDS_items, by position (15 columns in this order).
struct ItemGDS {
    int32_t ID { 0 };
    int32_t TYPE { 0 };
    std::string VALUE;
    std::string NAME;
    std::string ICON_NAME;
    std::string ICON_BG;
    std::string ORG_PRICE;
    std::string STORE_PRICE;
    std::string ALLIANCE_PRICE;
    int32_t UNLOCK_LEVEL { 0 };
    int32_t USEABLE { 0 };
    int32_t MULTIPLE_USE { 0 };
    std::string LINK_FROM;
    int32_t LINK_NUM { 0 };
    int32_t HIDE_PACK { 0 };

    // The rewards an item grants; nothing when VALUE is a plain value.
    std::optional<RewardList> ParseValueReward() const;
};
BOOST_DESCRIBE_STRUCT(ItemGDS, (),
    (ID, TYPE, VALUE, NAME, ICON_NAME, ICON_BG, ORG_PRICE, STORE_PRICE, ALLIANCE_PRICE, UNLOCK_LEVEL, USEABLE, MULTIPLE_USE, LINK_FROM, LINK_NUM,
        HIDE_PACK))

// GDS_store, by header. The store model sorts the shared list by TAB, then ORDER.
struct StoreGDS {
    int32_t TAB { 0 };
    int32_t ID { 0 };
    int32_t ORDER { 0 };
    int32_t ORG_PRICE { 0 };
    int32_t STORE_PRICE { 0 };
    int32_t HOT_NUM { 0 };
};
BOOST_DESCRIBE_STRUCT(StoreGDS, (), (TAB, ID, ORDER, ORG_PRICE, STORE_PRICE, HOT_NUM))

// GDS_chest, by header.
struct ChestGDS {
    int32_t CHEST_ID { 0 };
    int32_t CHEST_TYPE { 0 };
    int32_t OPEN_TYPE { 0 };
    std::string CHEST_CONTENT;

    RewardList ParseItem() const;
};
BOOST_DESCRIBE_STRUCT(ChestGDS, (), (CHEST_ID, CHEST_TYPE, OPEN_TYPE, CHEST_CONTENT))

// GDS_king_chest, by header.
struct KingChestGDS {
    int32_t CHEST_ID { 0 };
    int32_t CHEST_NUM { 0 };
};
BOOST_DESCRIBE_STRUCT(KingChestGDS, (), (CHEST_ID, CHEST_NUM))

// GDS_merchant, by header: the travelling merchant's offers. REWARD_ID and STORE_PRICE
// are reward lists.
struct MerchantGDS {
    int32_t PID { 0 };
    int32_t ID { 0 };
    int32_t TYPE { 0 };
    int32_t TAB { 0 };
    int32_t ORDER { 0 };
    int32_t EXCHANGE_TYPE { 0 };
    std::string REWARD_ID;
    int32_t OLD_PRICE { 0 };
    std::string STORE_PRICE;
    int32_t LIMIT { 0 };
    int32_t PERSON_LIMIT { 0 };
    int32_t START_DATE_VIEW { 0 };
    int32_t START_DATE_SALE { 0 };
    int32_t PIC { 0 };
};
BOOST_DESCRIBE_STRUCT(MerchantGDS, (),
    (PID, ID, TYPE, TAB, ORDER, EXCHANGE_TYPE, REWARD_ID, OLD_PRICE, STORE_PRICE, LIMIT, PERSON_LIMIT, START_DATE_VIEW, START_DATE_SALE, PIC))

// GDS_guard_reward, by header: the merchant station's income.
struct MerchantStationRewardGDS {
    int32_t ID { 0 };
    int32_t REWARD_TIME { 0 };
    std::string FIX_REWARD;
    std::string RANDOM_REWARD;

    RewardList ParseFixReward() const;
    RewardList ParseRandomReward() const;
};
BOOST_DESCRIBE_STRUCT(MerchantStationRewardGDS, (), (ID, REWARD_TIME, FIX_REWARD, RANDOM_REWARD))

// One purchase offer; arrives in server replies under "iap_cfg", the field names being
// the JSON keys. The derived lists are read once and kept.
struct IapGDS : ZRClientVO {
    int32_t iap_id { 0 };
    std::string iap_name;
    int32_t iap_type { 0 };
    std::string iap_demand;
    int32_t iap_gold { 0 };
    std::string audience;
    int32_t iap_forward { 0 };
    int32_t iap_follow { 0 };
    int32_t time_type { 0 };
    std::string start_time;
    std::string end_time;
    int32_t iap_refresh_time { 0 };
    int32_t iap_limit { 0 };
    std::string iap_reward;
    std::string alliance_gift;
    int32_t iap_value { 0 };
    int32_t iap_class { 0 };
    int32_t op_type { 0 };
    std::string iap_pic_p;
    std::string iap_pic_e;
    std::string extra_rule;
    int32_t group_id { 0 };
    std::string iap_reward_choose;

    // The offer's rewards (when present) followed by those of its alliance gift.
    const RewardList& ParseGift() const;
    // [year, month, day] and [hour, minute, second] in UTC; nothing for "" or "0".
    const std::optional<IntArrays>& ParseStartTime() const;
    const std::optional<IntArrays>& ParseEndTime() const;
    // Nothing unless the cell starts with "[".
    const std::optional<RewardList>& ParseReward() const;
    const std::optional<RewardList>& ParseRewardChoose() const;
    const IntArrays& ParseAudience() const;

private:
    RowCache<RewardList> m_gift;
    RowCache<std::optional<IntArrays>> m_startTime;
    RowCache<std::optional<IntArrays>> m_endTime;
    RowCache<std::optional<RewardList>> m_reward;
    RowCache<std::optional<RewardList>> m_rewardChoose;
    RowCache<IntArrays> m_audience;
};
BOOST_DESCRIBE_STRUCT(IapGDS, (),
    (iap_id, iap_name, iap_type, iap_demand, iap_gold, audience, iap_forward, iap_follow, time_type, start_time, end_time, iap_refresh_time,
        iap_limit, iap_reward, alliance_gift, iap_value, iap_class, op_type, iap_pic_p, iap_pic_e, extra_rule, group_id, iap_reward_choose))
