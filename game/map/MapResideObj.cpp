#include "game/map/MapResideObj.h"
#include "game/map/MapCache.h"

void MapResideObj::Hide()
{
    MapRenderObj::Hide();
    MapCache::Instance().DeSpawn(Object());
}
