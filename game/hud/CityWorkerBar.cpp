/*
 * Passes the job bar's three widget references through a clone's map.
 */
#include "game/hud/CityWorkerBar.h"
#include "engine/ReferenceMap.h"

void CityWorkerBar::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(slider);
    map.Remap(lblTime);
    map.Remap(ico);
}
