/*
 * Adds the two slot callbacks to the inherited method table, so "OnTutorialClick" of the base can
 * still be called by name.
 */
#include "game/quest/TutorialSlotTargetMarker.h"

const engine::MethodTable& TutorialSlotTargetMarker::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<TutorialSlotTargetMarker>(TutorialHighlightTargetMarker::Methods(),
        { { "PreClick", &TutorialSlotTargetMarker::PreClick }, { "ClickSlot", &TutorialSlotTargetMarker::ClickSlot } });
    return table;
}
