#include "game/map/MapKingCastleObj.h"
#include "game/map/MapCache.h"

void MapKingCastleObj::Hide()
{
    MapRenderObj::Hide();
    MapCache::Instance().DeSpawn(Object());
}
