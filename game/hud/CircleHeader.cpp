/*
 * Passes the heading's two label references through a clone's reference map.
 */
#include "game/hud/CircleHeader.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"

void CircleHeader::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblTitle);
    map.Remap(lblNumber);
}
