/*
 * Starts a one-shot named timer on every enable, and its method deactivates the owning object.
 */
#include "game/quest/SmallFteVipAnimation.h"
#include "engine/SceneObject.h"
#include <string>

void SmallFteVipAnimation::OnEnable() { Invoke(std::string(FINISHED), SHOW_SECONDS); }

void SmallFteVipAnimation::onStarBombFinished()
{
    if (auto* object = Object())
        object->SetActive(false);
}

const engine::MethodTable& SmallFteVipAnimation::Methods() const
{
    // Invoke finds the method by name through this table; without the entry the burst would stay
    // on.
    static const engine::MethodTable table = engine::MethodTable::Of<SmallFteVipAnimation>(Component::Methods(),
        { { std::string(FINISHED), &SmallFteVipAnimation::onStarBombFinished } });
    return table;
}
