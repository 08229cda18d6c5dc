/*
 * Searches the step's highlights for a clickable one; an empty list gives false.
 */
#include "game/quest/TutorialStepVO.h"
#include <algorithm>

bool TutorialStepVO::HasClickableHighlight() const
{
    return Highlights && std::any_of(Highlights->begin(), Highlights->end(), [](const HighlightVO& h) { return h.Clickable; });
}
