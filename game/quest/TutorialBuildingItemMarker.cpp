/*
 * Names the marker after its row's building; without a row or building, the ID left by the base
 * Refresh stands.
 */
#include "game/quest/TutorialBuildingItemMarker.h"
#include "engine/SceneObject.h"
#include "game/city/BuildListItem.h"

void TutorialBuildingItemMarker::Refresh()
{
    TutorialHighlightTargetMarker::Refresh();
    auto* o = Object();
    auto row = o ? o->GetComponentInParent<BuildListItem>() : nullptr;
    if (row && row->buildingVO)
        ID = "BuildListItem_" + row->buildingVO->type_name();
}
