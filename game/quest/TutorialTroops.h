#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"

// Troops in the tutorial's content; its content raises ShowGather when they set off.
class TutorialTroops final : public engine::Cloneable<TutorialTroops> {
public:
    engine::Weak<engine::SceneObject> obj3d;
    engine::Weak<engine::SceneObject> gatherWalkingGroup;

    void ShowGather();

private:
    void setGatherWalkingAnimation();
};
