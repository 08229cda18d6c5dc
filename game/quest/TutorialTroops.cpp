/*
 * Shows the walking troops of the tutorial's content and starts their animation.
 */
#include "game/quest/TutorialTroops.h"
#include "engine/render/Animator.h"

void TutorialTroops::ShowGather()
{
    if (auto group = gatherWalkingGroup.Get()) {
        group->SetActive(true);
        // Comes after SetActive, since it does nothing for a group inactive in the hierarchy.
        setGatherWalkingAnimation();
    }
}

void TutorialTroops::setGatherWalkingAnimation()
{
    auto group = gatherWalkingGroup.Get();
    if (!group || !group->ActiveInHierarchy())
        return;
    if (auto animator = group->GetComponent<engine::Animator>())
        animator->SetTrigger("walking");
}
