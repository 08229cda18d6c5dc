#include "game/march/MarchLineVO.h"
#include "game/player/PlayerProxy.h"
#include "net/records/MapRecords.h"

namespace ZRClient {

void MarchLineVO::Seed(const ZRServer::ApiSceneObj& obj, int32_t kingdom)
{
    obj_id = obj.obj_id;
    job_id = obj.job_id;
    player_id = obj.player_id;
    alliance_id = obj.alliance_id;
    kid = kingdom;
    startX = obj.start_x;
    startY = obj.start_y;
    cornerX = obj.corner_x;
    cornerY = obj.corner_y;
    endX = obj.end_x;
    endY = obj.end_y;
    troops = obj.troops;
    last_march_type = obj.last_march_type;
    march_type = obj.march_type;
    target_objtype = obj.target_objtype;
    dragon_type = obj.dragon_type;
    dragon_level = obj.dragon_level;
    const auto player = PlayerProxy::Instance();
    self = player && player_id != 0 && player_id == player->playerId();
    const int64_t mine = player ? player->allianceID() : 0;
    isSameAlliance = mine > 0 && alliance_id == mine;
}

}
