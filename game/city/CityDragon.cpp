/*
 * Fires the animator's "fly" trigger on every enable, unless the body reference is empty.
 */
#include "game/city/CityDragon.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Animator.h"

void CityDragon::OnEnable()
{
    if (auto animator = body.Get())
        animator->SetTrigger("fly");
}

void CityDragon::RemapReferences(const engine::ReferenceMap& map) { map.Remap(body); }
