#include "game/hud/BottomRight.h"
#include "engine/ReferenceMap.h"

void BottomRight::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(btnSmallGame);
    map.Remap(allianceTipIco);
}
