/*
 * Draws a cell's decoration by its id, which picks the texture path, the object name, the
 * transform and the render queue. Ids outside the drawn ranges go to Hide, which also hands the
 * object back to the map cache.
 */
#include "game/map/MapDecoObj.h"
#include "core/map/MapConstants.h"
#include "game/map/MapCache.h"
#include "game/map/MapCellVO.h"
#include "ui/widgets/DepthAdjust.h"
#include <algorithm>

namespace {
// The index among the stones; -1 for another decoration.
int32_t StoneIndex(int32_t dectype)
{
    const auto& stones = MapConstants::stonetypes;
    const auto at = std::find(stones.begin(), stones.end(), dectype);
    return at == stones.end() ? -1 : static_cast<int32_t>(at - stones.begin());
}
}

void MapDecoObj::Display()
{
    if (vo && IsShown(vo->dectype))
        MapRenderObj::Display();
    else
        Hide();
}

void MapDecoObj::Layout()
{
    auto* picture = Picture();
    if (!picture || !vo)
        return;
    auto p = picture->LocalPosition();
    // Stones get a wider, shifted quad than trees; y is kept from the current position in both
    // cases.
    if (StoneIndex(vo->dectype) >= 0) {
        picture->SetLocalPosition({ 173, p.y, 50 });
        picture->SetLocalScale({ 519, 1, 400 });
    } else {
        picture->SetLocalPosition({ 0, p.y, 0 });
        picture->SetLocalScale({ 173, 1, 200 });
    }
}

void MapDecoObj::DisplayName()
{
    if (auto* picture = Picture(); picture && vo)
        picture->SetName(std::to_string(vo->dectype));
}

void MapDecoObj::DisplayPath()
{
    if (vo)
        tilePath = std::string(PATH_ROOT) + std::to_string(vo->dectype);
}

void MapDecoObj::DisplayTexture()
{
    MapRenderObj::DisplayTexture();
    // Each stone has its own queue: index 2 gives 3012. Trees have index -1, raised to 0, and
    // share 3010 with the first stone.
    if (auto depth = storeDepth.Get(); depth && vo)
        depth->renderQueue = 3010 + std::max(0, StoneIndex(vo->dectype));
}

void MapDecoObj::Hide()
{
    MapRenderObj::Hide();
    MapCache::Instance().DeSpawn(Object());
}
