#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "net/records/MapRecords.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The kingdom's throne: its towers, details, past kings, titles and king's gifts.
namespace ZRServer {

// 17001
struct ReceiveThroneTowerVO : ZRServerVO {
    std::optional<std::vector<ApiThroneTowerVO>> guard_towers;
};
BOOST_DESCRIBE_STRUCT(ReceiveThroneTowerVO, (ZRServerVO), (guard_towers))

// 17000, and 11008 with "info_type" 0
struct ReceiveThroneDetailsVO : ZRServerVO {
    std::shared_ptr<ApiThroneDetailsVO> throne_detail;
};
BOOST_DESCRIBE_STRUCT(ReceiveThroneDetailsVO, (ZRServerVO), (throne_detail))

// One past king; time is when he was crowned.
struct ApiThroneKingVO : ZRServerVO {
    int32_t player_id { 0 };
    ZR::OutsideText alliance_tag, player_name;
    int32_t player_avatar { 0 }, time { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiThroneKingVO, (ZRServerVO), (player_id, alliance_tag, player_name, player_avatar, time))

// 17002, and 11008 with "info_type" 2
struct ReceiveThroneKingListVO : ZRServerVO {
    std::optional<std::vector<ApiThroneKingVO>> king_history;
};
BOOST_DESCRIBE_STRUCT(ReceiveThroneKingListVO, (ZRServerVO), (king_history))

// One granted title.
struct ApiThroneTitlesVO : ZRServerVO {
    int32_t title_id { 0 }, player_id { 0 };
    ZR::OutsideText player_name, alliance_tag;
    int32_t player_icon { 0 }, end_time { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiThroneTitlesVO, (ZRServerVO), (title_id, player_id, player_name, alliance_tag, player_icon, end_time))

// 17003 and 17005, and 11008 with "info_type" 1
struct ReceiveThroneTitlesVO : ZRServerVO {
    std::optional<std::vector<ApiThroneTitlesVO>> titles;
};
BOOST_DESCRIBE_STRUCT(ReceiveThroneTitlesVO, (ZRServerVO), (titles))

// One king's gift; got above 0 when already got.
struct ApiThroneGiftVO : ZRServerVO {
    int32_t gift_id { 0 }, left_num { 0 }, got { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiThroneGiftVO, (ZRServerVO), (gift_id, left_num, got))

// 17004 and 17006, and 11008 with "info_type" 3
struct ReceiveThroneGiftsVO : ZRServerVO {
    std::optional<std::vector<ApiThroneGiftVO>> king_gifts;
};
BOOST_DESCRIBE_STRUCT(ReceiveThroneGiftsVO, (ZRServerVO), (king_gifts))

// The title one player holds.
struct ApiThroneTitleInfo : ZRServerVO {
    int32_t title_id { 0 }, player_id { 0 };
    ZR::OutsideText player_name;
    int32_t player_icon { 0 }, end_time { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiThroneTitleInfo, (ZRServerVO), (title_id, player_id, player_name, player_icon, end_time))

// 17007
struct ReceiveThroneTitleInfo : ZRServerVO {
    std::shared_ptr<ApiThroneTitleInfo> title_info;
};
BOOST_DESCRIBE_STRUCT(ReceiveThroneTitleInfo, (ZRServerVO), (title_info))

}

// Their codecs are compiled once, in ThroneRecords.cpp.
#define ZR_THRONE_RECORDS \
    ZRServer::ReceiveThroneTowerVO, ZRServer::ReceiveThroneDetailsVO, ZRServer::ApiThroneKingVO, \
    ZRServer::ReceiveThroneKingListVO, ZRServer::ApiThroneTitlesVO, ZRServer::ReceiveThroneTitlesVO, \
    ZRServer::ApiThroneGiftVO, ZRServer::ReceiveThroneGiftsVO, ZRServer::ApiThroneTitleInfo, \
    ZRServer::ReceiveThroneTitleInfo
ZR_JSON_EXTERN_CODECS(ZR_THRONE_RECORDS)
