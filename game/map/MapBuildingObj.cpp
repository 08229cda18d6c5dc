#include "game/map/MapBuildingObj.h"
#include "game/map/MapCache.h"

void MapBuildingObj::Hide()
{
    MapRenderObj::Hide();
    MapCache::Instance().DeSpawn(Object());
}
