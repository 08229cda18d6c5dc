#include "game/march/MapFogProxy.h"
#include "core/time/Settings.h"
#include "game/player/PlayerProxy.h"

void MapFogProxy::UpdateExploerPoint()
{
    _currentPoint = 0;
    const auto player = PlayerProxy::Instance();
    const int32_t stamp = player ? player->playerVO->last_view_update_time : 0;
    last_update_time = stamp != 0 ? stamp : Settings::ServerTime();
}
