/*
 * Names a troop row's highlight target after its troop type, so a type_id of 7 gives
 * "TroopItem_7".
 */
#include "game/quest/TutorialTroopItemMarker.h"
#include "engine/SceneObject.h"
#include "game/troops/TroopListItem.h"
#include <string>

void TutorialTroopItemMarker::Refresh()
{
    TutorialHighlightTargetMarker::Refresh();
    auto* o = Object();
    // Without a row or its data, ID stays as the base left it.
    auto row = o ? o->GetComponentInParent<TroopListItem>() : nullptr;
    if (row && row->data)
        ID = "TroopItem_" + std::to_string(row->data->type_id);
}
