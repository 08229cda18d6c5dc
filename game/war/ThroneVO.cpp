#include "game/war/ThroneVO.h"
#include "core/time/Settings.h"
#include "net/records/MapRecords.h"

namespace ZRClient {

void ThroneVO::SeedDetails(const ZRServer::ApiThroneDetailsVO& details)
{
    state = details.state;
    isFirstOne = details.is_first_one;
    if (details.alliance_id <= 0) {
        king = nullptr;
    } else {
        king = std::make_shared<KingVO>();
        king->allianceId = details.alliance_id;
        king->allianceName = details.alliance_name;
        king->allianceTag = details.alliance_tag;
        king->badgeVO = ZRClient::AllianceBadgeVO(details.alliance_icon);
        king->playerId = details.alliance_leader_id;
        king->playerName = details.alliance_leader_name;
        king->avatar = details.alliance_leader_avatar;
    }
    time = details.start_time;
    occupyEndTime = details.occupy_end_time;
}

int64_t ThroneVO::nextBattleTime() const
{
    return int64_t { time } - Settings::ServerTime();
}

int64_t ThroneVO::occupyTime() const
{
    return int64_t { occupyEndTime } - Settings::ServerTime();
}

}
