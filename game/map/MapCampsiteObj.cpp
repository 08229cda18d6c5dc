#include "game/map/MapCampsiteObj.h"
#include "game/map/MapCache.h"

void MapCampsiteObj::Hide()
{
    MapRenderObj::Hide();
    MapCache::Instance().DeSpawn(Object());
}
