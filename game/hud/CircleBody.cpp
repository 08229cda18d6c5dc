/*
 * Fills the caption and button lists in matching order, so one index finds both, and remaps the
 * references for a clone.
 */
#include "game/hud/CircleBody.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

void CircleBody::Awake()
{
    lables = { lblInfo, lblUpgrade, lblAction, lblAction1 };
    buttons = { btnInfo, btnUpgrade, btnAction, btnAction1 };
}

void CircleBody::RemapReferences(const engine::ReferenceMap& map)
{
    for (auto* label : { &lblInfo, &lblUpgrade, &lblAction, &lblAction1 })
        map.Remap(*label);
    for (auto* button : { &btnInfo, &btnUpgrade, &btnAction, &btnAction1, &btnBookmark })
        map.Remap(*button);
    // The lists hold their own copies of the references, so remapping the fields does not reach
    // them.
    for (auto& label : lables)
        map.Remap(label);
    for (auto& button : buttons)
        map.Remap(button);
}
