/*
 * Hides its object a set time after it is enabled, using a delayed call by name that disabling
 * cancels.
 */
#include "game/hud/effects/StarBombAnimation.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Animator.h"

const engine::MethodTable& StarBombAnimation::Methods() const
{
    static const engine::MethodTable table =
        engine::MethodTable::Of<StarBombAnimation>(Component::Methods(), { { "HideSelf", &StarBombAnimation::HideSelf } });
    return table;
}

void StarBombAnimation::OnEnable()
{
    // A length of 0 means not yet known: it is measured from the animator's current clip and kept
    // for later enables, while a preset length is used as it is.
    if (length == 0)
        if (auto animator = animatorCircle.Get())
            length = LENGTH_FACTOR * animator->CurrentClipLength();
    Invoke("HideSelf", length);
}

// Without this, a call left from an earlier showing could hide the object too soon after it is
// enabled again.
void StarBombAnimation::OnDisable() { CancelInvoke("HideSelf"); }

void StarBombAnimation::HideSelf()
{
    if (auto* object = Object())
        object->SetActive(false);
}

void StarBombAnimation::RemapReferences(const engine::ReferenceMap& map) { map.Remap(animatorCircle); }
