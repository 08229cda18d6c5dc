#include "game/map/MapCastleObj.h"
#include "game/map/MapCache.h"

void MapCastleObj::Hide()
{
    MapDataObj::Hide();
    MapCache::Instance().DeSpawn(Object());
}
