/*
 * Remaps the holder's weak menu reference through the given map.
 */
#include "game/hud/InMapUI.h"
#include "engine/ReferenceMap.h"
#include "game/hud/MenuList.h"

void InMapUI::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(circleMenu);
}
