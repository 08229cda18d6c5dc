/*
 * On a notched screen, places the two anchors at half the usable width either side of x 0, keeping
 * their y and z.
 */
#include "ui/widgets/FixIphoneX.h"
#include "core/scene/ScreenInfo.h"
#include "engine/ReferenceMap.h"

namespace {

void SetX(const engine::Weak<engine::SceneObject>& anchor, float x)
{
    if (auto o = anchor.Get()) {
        auto p = o->LocalPosition();
        o->SetLocalPosition({ x, p.y, p.z });
    }
}

}

void FixIphoneX::Start()
{
    auto* o = Object();
    if (!o)
        return;
    if (!ScreenInfo::hasNotch()) {
        o->SetActive(false);
        return;
    }
    // Whole units, rounded down: a width of 1335 gives 667, so the anchors go to -667 and 667.
    const int32_t half = ScreenInfo::activeUIWidth() >> 1;
    SetX(left, static_cast<float>(-half));
    SetX(right, static_cast<float>(half));
}

void FixIphoneX::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(left);
    map.Remap(right);
}
