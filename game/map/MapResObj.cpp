#include "game/map/MapResObj.h"
#include "game/map/MapCache.h"

void MapResObj::Hide()
{
    MapDataObj::Hide();
    MapCache::Instance().DeSpawn(Object());
}
