#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "core/utils/FlatMap.h"
#include "net/records/MapRecords.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The alliance's membership, settings, officers, comments and unread counters.
namespace ZRServer {

// One officer title: tid 1 mars, 2 diplomat, 3 tutor, 4 hrofficer; pid 0 when vacant.
struct ApiAllianceTitleVO {
    int32_t tid { 0 };
    int64_t pid { 0 };
    ZR::OutsideText name;
    int32_t avatar { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiAllianceTitleVO, (), (tid, pid, name, avatar))

// 16002 (and the replies that answer with an alliance alone): the alliance, its pending
// applications, officer titles and comment count. An absent title list keeps the titles.
struct AllianceInfoResponseVO : ZRServerVO {
    std::shared_ptr<AllianceInfoVO> alliance;
    int32_t apply_count { 0 };
    std::optional<std::vector<ApiAllianceTitleVO>> title_list;
    int32_t comment_count { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceInfoResponseVO, (ZRServerVO), (alliance, apply_count, title_list, comment_count))

// 16003
struct CreateAllianceInfoVO : ZRServerVO {
    std::shared_ptr<AllianceInfoVO> alliance;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(CreateAllianceInfoVO, (ZRServerVO), (alliance, player_config))

// 16001: one page of the alliances that match, and how many match in all.
struct AllianceRecommentResponseVO : ZRServerVO {
    int32_t count { 0 };
    std::vector<AllianceInfoVO> list;
};
BOOST_DESCRIBE_STRUCT(AllianceRecommentResponseVO, (ZRServerVO), (count, list))

// 16023: alliance id text -> the id of the player's pending application to it. An absent
// list empties the applications held.
struct PlayerAllianceAppliedResponseVO : ZRServerVO {
    std::optional<std::map<std::string, int64_t>> list;
};
BOOST_DESCRIBE_STRUCT(PlayerAllianceAppliedResponseVO, (ZRServerVO), (list))

struct PlayerAllianceAppliedVO {
    int64_t id { 0 };
    int32_t status { 0 };
};
BOOST_DESCRIBE_STRUCT(PlayerAllianceAppliedVO, (), (id, status))

// 16024
struct CancelAllianceAppliedResponseVO : ZRServerVO {
    std::shared_ptr<PlayerAllianceAppliedVO> player_apply;
};
BOOST_DESCRIBE_STRUCT(CancelAllianceAppliedResponseVO, (ZRServerVO), (player_apply))

// 16021 and 13109.
struct AllianceJoinResponseVO : ZRServerVO {
    int32_t need_check { 0 };
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<AllianceInfoVO> alliance;
};
BOOST_DESCRIBE_STRUCT(AllianceJoinResponseVO, (ZRServerVO), (need_check, player_config, alliance))

// One member; alliance_pos is the rank 1 to 5, 5 the leader.
struct AllianceMemberVO {
    int64_t id { 0 };
    ZR::OutsideText name;
    int32_t avatar { 0 };
    int64_t power { 0 }, alliance_id { 0 };
    int32_t alliance_pos { 0 }, last_update { 0 }, online_flag { 0 }, travel_to_world_id { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceMemberVO, (), (id, name, avatar, power, alliance_id, alliance_pos, last_update, online_flag, travel_to_world_id))

// One application to the alliance: the applicant as a member, then the application.
struct AllianceApplyVO : AllianceMemberVO {
    int32_t player_id { 0 }, apply_time { 0 };
    int64_t reply_id { 0 };
    int32_t reply_time { 0 }, status { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceApplyVO, (AllianceMemberVO), (player_id, apply_time, reply_id, reply_time, status))

// 16020
struct AllianceApplyResponseVO : ZRServerVO {
    std::vector<AllianceApplyVO> list;
};
BOOST_DESCRIBE_STRUCT(AllianceApplyResponseVO, (ZRServerVO), (list))

// 16022
struct AllianceApplyReplyResponseVO : ZRServerVO {
    std::shared_ptr<AllianceApplyVO> alliance_apply;
};
BOOST_DESCRIBE_STRUCT(AllianceApplyReplyResponseVO, (ZRServerVO), (alliance_apply))

// 16010
struct AllianceMemberResponseVO : ZRServerVO {
    std::vector<AllianceMemberVO> list;
};
BOOST_DESCRIBE_STRUCT(AllianceMemberResponseVO, (ZRServerVO), (list))

// 16011, 16012 and 16013: the alliance after the change.
struct AllianceKickMemberResponseVO : ZRServerVO {
    std::shared_ptr<AllianceInfoVO> alliance;
};
BOOST_DESCRIBE_STRUCT(AllianceKickMemberResponseVO, (ZRServerVO), (alliance))
struct AlliancePromoteMemberResponseVO : ZRServerVO {
    std::shared_ptr<AllianceInfoVO> alliance;
};
BOOST_DESCRIBE_STRUCT(AlliancePromoteMemberResponseVO, (ZRServerVO), (alliance))
struct AllianceDemoteMemberResponseVO : ZRServerVO {
    std::shared_ptr<AllianceInfoVO> alliance;
};
BOOST_DESCRIBE_STRUCT(AllianceDemoteMemberResponseVO, (ZRServerVO), (alliance))

// 16015
struct AllianceTransferResponseVO : ZRServerVO {
    std::shared_ptr<AllianceInfoVO> alliance;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(AllianceTransferResponseVO, (ZRServerVO), (alliance, player_config))

// One player found: na the name, ic the avatar, po the power.
struct ApiSearchPlayerVO {
    int32_t id { 0 };
    std::string na;
    int32_t ic { 0 };
    int64_t po { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiSearchPlayerVO, (), (id, na, ic, po))

// 13103: one page of the players found; without a list the search found none.
struct SearchPlayerVO : ZRServerVO {
    std::optional<std::vector<ApiSearchPlayerVO>> list;
    int32_t count { 0 };
};
BOOST_DESCRIBE_STRUCT(SearchPlayerVO, (ZRServerVO), (list, count))

// 16105: the leader's city and the recommended place near it, each {"x", "y"}.
struct ReceiveAllianceLeaderPOS : ZRServerVO {
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::optional<ZR::IdCounts> leader_pos, recommend_pos;
    int32_t is_leader { 0 };
};
BOOST_DESCRIBE_STRUCT(ReceiveAllianceLeaderPOS, (ZRServerVO), (player_config, leader_pos, recommend_pos, is_leader))

struct AllianceMemberMapPosVO {
    int64_t id { 0 };
    ZR::OutsideText name;
    int64_t power { 0 };
    int32_t alliance_pos { 0 }, x { 0 }, y { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceMemberMapPosVO, (), (id, name, power, alliance_pos, x, y))

// 16016: the members on the world map and the places of travelling merchants.
struct AllianceMemberListMapPosVO {
    std::vector<AllianceMemberMapPosVO> member_pos_list;
    std::vector<ApiMapViewPoint> merchant_xys;
};
BOOST_DESCRIBE_STRUCT(AllianceMemberListMapPosVO, (), (member_pos_list, merchant_xys))

// 16004 to 16009 and 16017: the alliance after a settings change, and what it cost.
struct AllianceChangeVO : ZRServerVO {
    std::shared_ptr<AllianceInfoVO> alliance;
    std::shared_ptr<ApiResourceVO> player_resource;
};
BOOST_DESCRIBE_STRUCT(AllianceChangeVO, (ZRServerVO), (alliance, player_resource))

// 16018 and 16019; an absent list keeps the titles held.
struct AllianceTitlesVO : ZRServerVO {
    std::optional<std::vector<ApiAllianceTitleVO>> title_list;
};
BOOST_DESCRIBE_STRUCT(AllianceTitlesVO, (ZRServerVO), (title_list))

// One comment on an alliance's board; inblacklist non-zero: its writer is on the
// reader's block list.
struct AllianceCommentVO : ZRServerVO {
    int32_t playerid { 0 };
    int64_t allianceid { 0 }, from_allianceid { 0 };
    ZR::OutsideText from_alliance_tag, playername;
    std::string badge;
    ZR::OutsideText content;
    int32_t sendtime { 0 }, inblacklist { 0 };
    int64_t id { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceCommentVO, (ZRServerVO),
    (playerid, allianceid, from_allianceid, from_alliance_tag, playername, badge, content, sendtime, inblacklist, id))

// 16040 and 16041: one page of the board and the number of comments on it. A reply
// without its list (a null body too) is no page; an empty list is an empty one.
struct ApiAllianceCommentVo {
    std::optional<std::vector<AllianceCommentVO>> comment_list;
    int32_t commentTotal { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiAllianceCommentVo, (), (comment_list, commentTotal))

// 16071: unread counter kind in decimal text -> count.
struct AllianceTipListVO : ZRServerVO {
    std::optional<ZR::IdCounts> tip_list;
};
BOOST_DESCRIBE_STRUCT(AllianceTipListVO, (ZRServerVO), (tip_list))

}

// Their codecs are compiled once, in AllianceRecords.cpp.
#define ZR_ALLIANCE_RECORDS \
    ZRServer::ApiAllianceTitleVO, ZRServer::AllianceInfoResponseVO, ZRServer::CreateAllianceInfoVO, ZRServer::AllianceRecommentResponseVO, \
    ZRServer::PlayerAllianceAppliedResponseVO, ZRServer::PlayerAllianceAppliedVO, ZRServer::CancelAllianceAppliedResponseVO, \
    ZRServer::AllianceJoinResponseVO, ZRServer::AllianceMemberVO, ZRServer::AllianceApplyVO, ZRServer::AllianceApplyResponseVO, \
    ZRServer::AllianceApplyReplyResponseVO, ZRServer::AllianceMemberResponseVO, ZRServer::AllianceKickMemberResponseVO, \
    ZRServer::AlliancePromoteMemberResponseVO, ZRServer::AllianceDemoteMemberResponseVO, ZRServer::AllianceTransferResponseVO, \
    ZRServer::ApiSearchPlayerVO, ZRServer::SearchPlayerVO, ZRServer::ReceiveAllianceLeaderPOS, ZRServer::AllianceMemberMapPosVO, \
    ZRServer::AllianceMemberListMapPosVO, ZRServer::AllianceChangeVO, ZRServer::AllianceTitlesVO, ZRServer::AllianceCommentVO, \
    ZRServer::ApiAllianceCommentVo, ZRServer::AllianceTipListVO
ZR_JSON_EXTERN_CODECS(ZR_ALLIANCE_RECORDS)
