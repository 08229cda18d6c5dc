/*
 * Hides the fog, then gives its object back to MapCache.
 */
#include "game/map/MapFogObj.h"
#include "game/map/MapCache.h"

void MapFogObj::Hide()
{
    MapRenderObj::Hide();
    MapCache::Instance().DeSpawn(Object());
}
