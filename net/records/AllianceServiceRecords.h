/*
 * Holds alliance replies as plain data, with default values and no logic. A codec fills each
 * record through the fields named in the Boost.Describe line below it, so a struct and that line
 * must change together. Replies derive from ZRServerVO, while the rows declared here for use in
 * lists have no base. Nested records sit behind shared pointers that start null, and optional
 * members start without a value, so a reader must test both before use. The macro at the end lists
 * the types whose codecs are declared here and compiled in the source file.
 */
#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/ServerResponseVO.h"
#include <boost/json/value.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The alliance's shared services: help with timed jobs, the alliance store, the gifts
// members receive, and alliance research with its donations.
namespace ZRServer {

// 16063: the job the alliance is asked to help with.
struct ReceiveAllianceHelpVO : ZRServerVO {
    // The same ApiJobVO that the building replies carry. It stays null when no job was filled in,
    // so test it before use.
    std::shared_ptr<ApiJobVO> job;
};
// Naming ZRServerVO as the base lets code that walks the description reach the inherited fields as
// well as job.
BOOST_DESCRIBE_STRUCT(ReceiveAllianceHelpVO, (ZRServerVO), (job))

// One member's job that others may help with; jw_content is the job's payload.
struct ApiAllianceHelpListVO {
    int64_t id { 0 };
    // These all start at 0, so a 0 does not tell whether the server sent the field.
    int32_t jw_type { 0 }, jw_subtype { 0 }, type_key_id { 0 }, end_time { 0 }, for_help { 0 }, help_count { 0 }, max_help_count { 0 };
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t player_avatar { 0 }, status { 0 };
    // Each value can be of any JSON kind, so check the kind before taking a number or an object
    // out of it. The map sorts its keys as text, which puts "10" before "9".
    std::map<std::string, boost::json::value> jw_content;
};
// The empty second argument means there is no base. A field left out of the third one still
// compiles, but code that walks the description does not see it, so it would keep its default.
BOOST_DESCRIBE_STRUCT(ApiAllianceHelpListVO, (),
    (id, jw_type, jw_subtype, type_key_id, end_time, for_help, help_count, max_help_count, player_id, player_name, player_avatar, status,
        jw_content))

// 16064 and 16062.
struct ReceiveAllianceHelpListVO : ZRServerVO {
    // A plain vector cannot tell a list that was left out from one sent empty; both end up with no
    // rows.
    std::vector<ApiAllianceHelpListVO> list;
    int32_t cur_point { 0 }, max_point { 0 };
};
BOOST_DESCRIBE_STRUCT(ReceiveAllianceHelpListVO, (ZRServerVO), (list, cur_point, max_point))

// One stack of the alliance store.
struct ApiShopItemVO {
    int64_t id { 0 };
    int32_t item_id { 0 }, count { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiShopItemVO, (), (id, item_id, count))

// 16082: catalogue items bought into the store with the alliance's funds.
struct ReceiveAllianceCataLogBuyVO : ZRServerVO {
    // The two pointers are independent: one can be null while the other is set, so test and apply
    // each by itself.
    std::shared_ptr<AllianceInfoVO> alliance;
    std::shared_ptr<ApiShopItemVO> shop_item;
};
BOOST_DESCRIBE_STRUCT(ReceiveAllianceCataLogBuyVO, (ZRServerVO), (alliance, shop_item))

// 16081: items bought from the store; item is item id text -> new count.
struct ReceiveAllianceStoreBuyVO : ZRServerVO {
    std::shared_ptr<ApiPlayerConfig> player_config;
    // These counts replace the held ones. If 5 of an item are held and the map says 3, the result
    // is 3, not 8.
    std::optional<ZR::IdCounts> item;
    std::shared_ptr<ApiShopItemVO> shop_item;
};
BOOST_DESCRIBE_STRUCT(ReceiveAllianceStoreBuyVO, (ZRServerVO), (player_config, item, shop_item))

// 16080
struct ReceiveAllianceStoreListVO : ZRServerVO {
    // Uses the same row type as shop_item in the buy replies, so a stack from a purchase can
    // update a row of this list without conversion.
    std::vector<ApiShopItemVO> list;
};
BOOST_DESCRIBE_STRUCT(ReceiveAllianceStoreListVO, (ZRServerVO), (list))

// One member's store points.
struct ApiAllianceShopVO {
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t avatar { 0 };
    int64_t alliance_id { 0 };
    int32_t alliance_point { 0 }, clan_point { 0 }, last_update { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiAllianceShopVO, (), (player_id, player_name, avatar, alliance_id, alliance_point, clan_point, last_update))

// 16083
struct ReceiveAllianceShopPointListVO : ZRServerVO {
    // Nothing here sorts the rows or drops a repeated player; a reader that needs an order has to
    // make it.
    std::vector<ApiAllianceShopVO> list;
};
BOOST_DESCRIBE_STRUCT(ReceiveAllianceShopPointListVO, (ZRServerVO), (list))

// One purchase from the store.
struct ApiAllianceShopBuyVO {
    int64_t id { 0 };
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    // item_count belongs to this one purchase, unlike count in ApiShopItemVO, which belongs to the
    // whole stack.
    int32_t avatar { 0 }, item_id { 0 }, item_count { 0 }, time { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiAllianceShopBuyVO, (), (id, player_id, player_name, avatar, item_id, item_count, time))

// 16084
struct ReceiveAllianceShopBuyListVO : ZRServerVO {
    std::vector<ApiAllianceShopBuyVO> list;
};
BOOST_DESCRIBE_STRUCT(ReceiveAllianceShopBuyListVO, (ZRServerVO), (list))

// One gift a member received; gift_content is passed on as it came.
struct ApiAllianceGiftVO {
    int64_t id { 0 };
    int32_t player_id { 0 }, gift_id { 0 };
    // Starts as JSON null. Unlike jw_content, which is a map and so has named entries, this can
    // also hold an array or a single value.
    boost::json::value gift_content;
    int32_t create_time { 0 }, end_time { 0 }, status { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiAllianceGiftVO, (), (id, player_id, gift_id, gift_content, create_time, end_time, status))

// 16100
struct ReceiveAllianceGiftVO : ZRServerVO {
    std::vector<ApiAllianceGiftVO> list;
};
BOOST_DESCRIBE_STRUCT(ReceiveAllianceGiftVO, (ZRServerVO), (list))

// 16099: what opening every gift gave; inventory is item id text -> new count.
struct ReceiveOpenAllAllianceGiftVO : ZRServerVO {
    // To show what was gained, subtract the old count before overwriting it: with 4 held and 6
    // here, the gain is 6 - 4 = 2.
    std::optional<ZR::IdCounts> inventory;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<AllianceInfoVO> alliance;
    // There are three states: no value, an empty list and a filled list. Test for a value before
    // looping, because dereferencing an optional without one is undefined behaviour.
    std::optional<std::vector<PlayerEqupment>> equip_list;
};
BOOST_DESCRIBE_STRUCT(ReceiveOpenAllAllianceGiftVO, (ZRServerVO), (inventory, player_config, player_resource, alliance, equip_list))

// 16101: the gift opened and what it gave.
struct ReceiveOpenAllianceGiftVO : ZRServerVO {
    // The same record type as the rows of the gift list, so it can replace the listed gift that
    // has the same id.
    std::shared_ptr<ApiAllianceGiftVO> alliance_gift;
    std::shared_ptr<AllianceInfoVO> alliance;
    std::optional<ZR::IdCounts> inventory;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::optional<std::vector<PlayerEqupment>> equip_list;
};
// Apart from alliance_gift these are the five fields of the open-all reply. The two structs share
// no base that holds them, so a change to one of those fields has to be made in both.
BOOST_DESCRIBE_STRUCT(ReceiveOpenAllianceGiftVO, (ZRServerVO), (alliance_gift, alliance, inventory, player_config, player_resource, equip_list))

// 16102 and 16103: what was cleared, handed to the caller as it came.
struct ReceiveClearAllianceGiftVO : ZRServerVO {
    // No shape is imposed on this value, so the caller has to tell null, an array and an object
    // apart before reading it.
    boost::json::value del_list;
};
BOOST_DESCRIBE_STRUCT(ReceiveClearAllianceGiftVO, (ZRServerVO), (del_list))

// 16106; without a list the alliance has no research.
struct ApiAllianceResearchListVO : ZRServerVO {
    // Missing and empty mean the same here, so a reader should clear the research it holds in both
    // cases instead of keeping the old list.
    std::optional<std::vector<ApiAllianceResearchVO>> alliance_research_list;
};
BOOST_DESCRIBE_STRUCT(ApiAllianceResearchListVO, (ZRServerVO), (alliance_research_list))

// The player's donation state: the counts and times of resource (r_) and gold (g_)
// donations.
struct ApiallianceResearchContVO : ZRServerVO {
    int32_t r_count { 0 }, r_time { 0 }, g_count { 0 }, g_time { 0 }, unlock_time { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiallianceResearchContVO, (ZRServerVO), (r_count, r_time, g_count, g_time, unlock_time))

// 16111
struct ApiAllianceResearchGetDonateVO : ZRServerVO {
    // The donate and reset replies carry this state under the same name and type, so one routine
    // can apply it from all three.
    std::shared_ptr<ApiallianceResearchContVO> alliance_research_contribute;
};
BOOST_DESCRIBE_STRUCT(ApiAllianceResearchGetDonateVO, (ZRServerVO), (alliance_research_contribute))

// 16107
struct ApiAllianceResearchDonateVO : ZRServerVO {
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
    std::shared_ptr<ApiallianceResearchContVO> alliance_research_contribute;
    std::shared_ptr<ApiAllianceResearchVO> alliance_research;
    // May be empty, so check the size before indexing by position.
    std::vector<int32_t> contribute_rate_list;
};
BOOST_DESCRIBE_STRUCT(ApiAllianceResearchDonateVO, (ZRServerVO),
    (player_resource, rewards, alliance_research_contribute, alliance_research, contribute_rate_list))

// 16108
struct ApiAllianceResearchResetDonateVO : ZRServerVO {
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiallianceResearchContVO> alliance_research_contribute;
};
BOOST_DESCRIBE_STRUCT(ApiAllianceResearchResetDonateVO, (ZRServerVO), (player_resource, alliance_research_contribute))

// 16109
struct ApiAllianceResearchResearchingVO : ZRServerVO {
    // Boost.Describe records the member's name as text, so renaming this to match job in
    // ReceiveAllianceHelpVO would change the name the codec sees.
    std::shared_ptr<ApiJobVO> alliance_job;
    std::shared_ptr<ApiAllianceResearchVO> alliance_research;
};
BOOST_DESCRIBE_STRUCT(ApiAllianceResearchResearchingVO, (ZRServerVO), (alliance_job, alliance_research))

// 16110
struct ApiAllianceResearchSetRecommendVO : ZRServerVO {
    std::shared_ptr<ApiAllianceResearchVO> alliance_research;
};
BOOST_DESCRIBE_STRUCT(ApiAllianceResearchSetRecommendVO, (ZRServerVO), (alliance_research))

// One row of the donation ranking.
struct AllianceDonateRankServerVO {
    int32_t player_id { 0 };
    std::string name;
    // pos is taken as sent; nothing here checks that it agrees with the row's place in the list.
    int32_t avatar { 0 }, pos { 0 }, val { 0 }, order_id { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceDonateRankServerVO, (), (player_id, name, avatar, pos, val, order_id))

// 16112
struct AllianceDonateRankServerListVO : ZRServerVO {
    std::vector<AllianceDonateRankServerVO> contribute_leaderboard;
};
BOOST_DESCRIBE_STRUCT(AllianceDonateRankServerListVO, (ZRServerVO), (contribute_leaderboard))

}

// Their codecs are compiled once, in AllianceServiceRecords.cpp.
#define ZR_ALLIANCE_SERVICE_RECORDS \
    ZRServer::ReceiveAllianceHelpVO, ZRServer::ApiAllianceHelpListVO, ZRServer::ReceiveAllianceHelpListVO, ZRServer::ApiShopItemVO, \
    ZRServer::ReceiveAllianceCataLogBuyVO, ZRServer::ReceiveAllianceStoreBuyVO, ZRServer::ReceiveAllianceStoreListVO, \
    ZRServer::ApiAllianceShopVO, ZRServer::ReceiveAllianceShopPointListVO, ZRServer::ApiAllianceShopBuyVO, \
    ZRServer::ReceiveAllianceShopBuyListVO, ZRServer::ApiAllianceGiftVO, ZRServer::ReceiveAllianceGiftVO, \
    ZRServer::ReceiveOpenAllAllianceGiftVO, ZRServer::ReceiveOpenAllianceGiftVO, ZRServer::ReceiveClearAllianceGiftVO, \
    ZRServer::ApiAllianceResearchListVO, ZRServer::ApiallianceResearchContVO, ZRServer::ApiAllianceResearchGetDonateVO, \
    ZRServer::ApiAllianceResearchDonateVO, ZRServer::ApiAllianceResearchResetDonateVO, ZRServer::ApiAllianceResearchResearchingVO, \
    ZRServer::ApiAllianceResearchSetRecommendVO, ZRServer::AllianceDonateRankServerVO, ZRServer::AllianceDonateRankServerListVO
// Stands outside the namespace, which is why the list spells out ZRServer:: on each name. It has
// to follow the complete structs and their description lines. A new record must join the list,
// since this line and the source file both work from it.
ZR_JSON_EXTERN_CODECS(ZR_ALLIANCE_SERVICE_RECORDS)
