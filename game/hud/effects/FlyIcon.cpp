/*
 * Ends the icon's life: the tween's call, resolved through the method table, destroys the object
 * it sits on.
 */
#include "game/hud/effects/FlyIcon.h"

void FlyIcon::OnTweenFinish()
{
    if (auto object = ObjectPtr())
        engine::SceneObject::Destroy(object);
}

const engine::MethodTable& FlyIcon::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<FlyIcon>(engine::Component::Methods(), { { "OnTweenFinish", &FlyIcon::OnTweenFinish } });
    return t;
}
