/*
 * Points a cloned strip's references at the clone's own objects, so that drawing it leaves its
 * template alone.
 */
#include "game/equip/EquipInlay.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

void EquipInlay::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(grid);
    for (size_t i = 0; i < SOCKETS; ++i) {
        map.Remap(icon[i]);
        map.Remap(hole[i]);
        map.Remap(locks[i]);
    }
}
