#pragma once
#include "content/tables/ItemTables.h"
#include "core/json/JsonCodec.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The purchase replies: receipt validation and card claims, and the three offer lists.
// They carry offers in the shape of the static purchase table (IapGDS), so they live
// above the static data, beside the payment model that applies them.
namespace ZRServer {

// 13200 (reply and push) and 13202: what a purchase or a card's daily claim gave, the
// eight card times, and the offers bought.
struct ReceivePaymentVO : ZRServerVO {
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiPlayerConfig> player_config;
    int32_t weekly_card_draw_time { 0 }, weekly_card_end_time { 0 }, monthly_card_draw_time { 0 }, monthly_card_end_time { 0 };
    int32_t quarterly_card_draw_time { 0 }, quarterly_card_end_time { 0 }, yearly_card_draw_time { 0 }, yearly_card_end_time { 0 };
    std::optional<std::vector<IapGDS>> iap_cfg;
};
BOOST_DESCRIBE_STRUCT(ReceivePaymentVO, (ZRServerVO),
    (player_resource, player_config, weekly_card_draw_time, weekly_card_end_time, monthly_card_draw_time, monthly_card_end_time,
        quarterly_card_draw_time, quarterly_card_end_time, yearly_card_draw_time, yearly_card_end_time, iap_cfg))

// 13201: the offers of one list; extra_gold and bought_count run parallel to product_ids.
// A list without product_ids is none, which leaves the card offers as they were.
struct AcceptIAPList : ZRServerVO {
    std::optional<std::vector<int32_t>> product_ids;
    int32_t weekly_card_draw_time { 0 }, weekly_card_end_time { 0 }, monthly_card_draw_time { 0 }, monthly_card_end_time { 0 };
    int32_t quarterly_card_draw_time { 0 }, quarterly_card_end_time { 0 }, yearly_card_draw_time { 0 }, yearly_card_end_time { 0 };
    std::vector<int32_t> extra_gold, bought_count;
    std::vector<IapGDS> iap_cfg;
};
BOOST_DESCRIBE_STRUCT(AcceptIAPList, (ZRServerVO),
    (product_ids, weekly_card_draw_time, weekly_card_end_time, monthly_card_draw_time, monthly_card_end_time, quarterly_card_draw_time,
        quarterly_card_end_time, yearly_card_draw_time, yearly_card_end_time, extra_gold, bought_count, iap_cfg))

// 13203: the random offers until next_time (server seconds).
struct AcceptIAPRandomList : ZRServerVO {
    std::optional<std::vector<int32_t>> product_ids;
    int32_t next_time { 0 };
    std::optional<std::vector<int32_t>> extra_gold;
    std::vector<IapGDS> iap_cfg;
};
BOOST_DESCRIBE_STRUCT(AcceptIAPRandomList, (ZRServerVO), (product_ids, next_time, extra_gold, iap_cfg))

// 13205: the daily offers and today's bought count of each, parallel to iap_cfg.
struct AcceptDailyIAPList : ZRServerVO {
    std::vector<int32_t> iap_today_counts;
    std::vector<IapGDS> iap_cfg;
};
BOOST_DESCRIBE_STRUCT(AcceptDailyIAPList, (ZRServerVO), (iap_today_counts, iap_cfg))

}

// Their codecs are compiled once, in PaymentRecords.cpp (IapGDS's with them).
#define ZR_PAYMENT_RECORDS IapGDS, ZRServer::ReceivePaymentVO, ZRServer::AcceptIAPList, ZRServer::AcceptIAPRandomList, ZRServer::AcceptDailyIAPList
ZR_JSON_EXTERN_CODECS(ZR_PAYMENT_RECORDS)
