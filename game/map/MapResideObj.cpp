/*
 * Shows a stationed tile through the base class's steps, with its own size, position and atlas
 * cut, and returns the object to MapCache when hidden.
 */
#include "game/map/MapResideObj.h"
#include "engine/render/Renderer.h"
#include "game/map/MapCache.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"

void MapResideObj::LayoutWithMove()
{
    scale = { 191, scale.y, 159.5f };
    pos.x = 6;
    // A raised tile keeps its height.
    if (moveState != 1)
        pos.z = 0.2f;
}

void MapResideObj::DisplayTexture()
{
    if (!vo)
        return;
    auto renderer = tile.Get();
    auto map = MapProxy::Instance();
    if (renderer && map)
        map->setAtlasTexture(renderer->Material().get(), vo->obj_type, true, nullptr);
}

void MapResideObj::Hide()
{
    MapRenderObj::Hide();
    // Comes last: once returned, the object may be handed out for another cell.
    MapCache::Instance().DeSpawn(Object());
}
