/*
 * Names the marker after its grandparent object; with fewer levels above, the base ID stands.
 */
#include "game/quest/TutorialCircleMenuItemMarker.h"
#include "engine/SceneObject.h"

void TutorialCircleMenuItemMarker::Refresh()
{
    TutorialHighlightTargetMarker::Refresh();
    auto* o = Object();
    auto* parent = o ? o->Parent() : nullptr;
    if (auto* position = parent ? parent->Parent() : nullptr)
        ID = "CircleMenu_" + position->Name();
}
