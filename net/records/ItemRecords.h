#pragma once
#include "core/json/JsonCodec.h"
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/WishRecords.h"
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Replies of the item and peddler requests. Item and inventory maps are new counts by
// item id text.
namespace ZRServer {

// 13041 and 13042. swords starts at the smallest int32: a reply without it left the
// small game's swords alone.
struct ReceiveUseItemVO : ZRServerVO {
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiBuffVO> player_buff;
    std::optional<ZR::IdCounts> item;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<WishTreeVO> player_wish;
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
    std::optional<ZR::IdCounts> inventory;
    std::shared_ptr<ApiJobVO> job;
    int32_t swords { std::numeric_limits<int32_t>::min() };
    int32_t chip_balance { 0 };
};
BOOST_DESCRIBE_STRUCT(ReceiveUseItemVO, (ZRServerVO),
    (player_resource, player_buff, item, player_config, player_wish, rewards, inventory, job, swords, chip_balance))

// 13040
struct ReceiveBuyItemVO : ZRServerVO {
    std::optional<ZR::IdCounts> item;
    std::shared_ptr<ApiResourceVO> player_resource;
};
BOOST_DESCRIBE_STRUCT(ReceiveBuyItemVO, (ZRServerVO), (item, player_resource))

// One offer of the peddler. item_reward and price are number lists written with braces
// ("{{1001,2}}"); the two readers give them as arrays of int32 arrays, empty for a text
// that is not one.
struct PeddlerItem {
    int32_t iid { 0 }, buy_count { 0 }, limit { 0 };
    std::string item_reward;
    int32_t old_price { 0 };
    std::string price;
    int32_t discount { 0 };

    void ParseItemReward(std::vector<std::vector<int32_t>>& out) const;
    void ParsePrice(std::vector<std::vector<int32_t>>& out) const;
};
BOOST_DESCRIBE_STRUCT(PeddlerItem, (), (iid, buy_count, limit, item_reward, old_price, price, discount))

// The peddler's shop: the next free refresh, refreshes bought with gold, the offers.
struct TimeLimitShop {
    int32_t next_refresh_time { 0 }, gold_refresh_count { 0 };
    std::vector<PeddlerItem> item_list;
};
BOOST_DESCRIBE_STRUCT(TimeLimitShop, (), (next_refresh_time, gold_refresh_count, item_list))

// 13043
struct GetPeddlerItemsVO : ZRServerVO {
    std::shared_ptr<TimeLimitShop> time_limit_shop;
};
BOOST_DESCRIBE_STRUCT(GetPeddlerItemsVO, (ZRServerVO), (time_limit_shop))

// 13044
struct BuyPeddlerItemVO : ZRServerVO {
    std::shared_ptr<TimeLimitShop> time_limit_shop;
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
};
BOOST_DESCRIBE_STRUCT(BuyPeddlerItemVO, (ZRServerVO), (time_limit_shop, rewards))

// 13045
struct RefreshPeddlerItemsVO : ZRServerVO {
    std::shared_ptr<TimeLimitShop> time_limit_shop;
    std::shared_ptr<ApiResourceVO> player_resource;
};
BOOST_DESCRIBE_STRUCT(RefreshPeddlerItemsVO, (ZRServerVO), (time_limit_shop, player_resource))

}

// Their codecs are compiled once, in ItemRecords.cpp.
#define ZR_ITEM_RECORDS \
    ZRServer::ReceiveUseItemVO, ZRServer::ReceiveBuyItemVO, ZRServer::PeddlerItem, ZRServer::TimeLimitShop, \
    ZRServer::GetPeddlerItemsVO, ZRServer::BuyPeddlerItemVO, ZRServer::RefreshPeddlerItemsVO
ZR_JSON_EXTERN_CODECS(ZR_ITEM_RECORDS)
