/*
 * Takes the marker's id from the object of the enclosing ResearchNode; without such a node the id
 * stays as it was.
 */
#include "game/quest/TutorialResearchItemMarker.h"
#include "engine/SceneObject.h"
#include "game/property/ResearchNode.h"

void TutorialResearchItemMarker::Refresh()
{
    TutorialHighlightTargetMarker::Refresh();
    auto* o = Object();
    auto node = o ? o->GetComponentInParent<ResearchNode>() : nullptr;
    if (auto* nodeObject = node ? node->Object() : nullptr)
        ID = "ResearchItem_" + nodeObject->Name();
}
