#include "game/map/MapThroneTowerObj.h"
#include "game/map/MapCache.h"

void MapThroneTowerObj::Hide()
{
    MapRenderObj::Hide();
    MapCache::Instance().DeSpawn(Object());
}
