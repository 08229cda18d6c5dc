#pragma once
#include "core/json/JsonCodec.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZRServer {

// One officer title: tid 1 mars, 2 diplomat, 3 tutor, 4 hrofficer; pid 0 when vacant.
struct ApiAllianceTitleVO {
    int32_t tid { 0 };
    int64_t pid { 0 };
    std::string name;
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

}

// Their codecs are compiled once, in AllianceRecords.cpp.
#define ZR_ALLIANCE_RECORDS ZRServer::ApiAllianceTitleVO, ZRServer::AllianceInfoResponseVO
ZR_JSON_EXTERN_CODECS(ZR_ALLIANCE_RECORDS)
