#pragma once
#include "content/tables/ItemTables.h"
#include "core/json/JsonCodec.h"
#include "net/records/WheelRecords.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <optional>
#include <vector>

// The castle-level achievements with the growth fund's offer rows in the static table's
// shape.
namespace ZRServer {

struct CastleAchievementListVO : ZRServerVO {
    std::optional<std::vector<CastleAchievementVO>> achievement_list;
    int32_t have_growth_gift { 0 }, growth_multiple { 0 };
    std::vector<IapGDS> iap_cfg;
};
BOOST_DESCRIBE_STRUCT(CastleAchievementListVO, (ZRServerVO), (achievement_list, have_growth_gift, growth_multiple, iap_cfg))

}

// Its codec is compiled once, in CastleAchievementRecords.cpp.
#define ZR_CASTLE_ACHIEVEMENT_RECORDS ZRServer::CastleAchievementListVO
ZR_JSON_EXTERN_CODECS(ZR_CASTLE_ACHIEVEMENT_RECORDS)
