/*
 * Registers OnClick by name in the component's method table and passes a tap upward with the
 * area's index.
 */
#include "game/city/UnlockFlag.h"
#include "engine/SceneObject.h"

const engine::MethodTable& UnlockFlag::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<UnlockFlag>(Component::Methods(), { { "OnClick", &UnlockFlag::OnClick } });
    return table;
}

void UnlockFlag::OnClick()
{
    if (auto* object = Object())
        object->SendMessageUpwards("OnUnLockSlots", index, true);
}
