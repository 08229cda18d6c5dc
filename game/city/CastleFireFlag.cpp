/*
 * Shows a progress value as a row of fires over the castle. Awake collects the child sprites named
 * "0" to "6" with their full widths, and SetPrecent then switches and scales them, so Awake has to
 * come first. The fires are weak references, and a missing one is skipped.
 */
#include "game/city/CastleFireFlag.h"
#include "core/utils/RoundToInt.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/frame/ZRFrameManager.h"
#include <algorithm>
#include <string>

const engine::MethodTable& CastleFireFlag::Methods() const
{
    static const engine::MethodTable table =
        engine::MethodTable::Of<CastleFireFlag>(CollectionFlag::Methods(), { { "OnClickCastleFire", &CastleFireFlag::OnClickCastleFire } });
    return table;
}

void CastleFireFlag::Awake()
{
    auto holder = fire.Get();
    auto* object = holder ? holder->Object() : nullptr;
    if (!object)
        return;
    for (int32_t i = 0; i < FIRE_COUNT; ++i) {
        auto child = object->Find(std::to_string(i));
        auto sprite = child ? child->GetComponent<engine::UISprite>() : nullptr;
        fires[static_cast<size_t>(i)] = sprite;
        sizes[static_cast<size_t>(i)] = sprite ? sprite->Width() : 0;
    }
}

void CastleFireFlag::SetPrecent(float percent)
{
    CollectionFlag::SetPrecent(percent);
    // At 0.5 alpha is 0.8 and n is 3.33 rounded to 3, so fires 0 to 3 show and a sprite 50 wide
    // becomes 40. At 1 fire 0 still shows, at alpha 0.6.
    const float alpha = 1 - 0.4f * percent;
    if (auto holder = fire.Get())
        holder->SetAlpha(alpha);
    const int32_t n = ZR::RoundToInt((1 - percent) * 100 * 0.06667f);
    // Fires are switched and resized only when n changes; the alpha above follows every call.
    // preCount starts at -1, which n does not reach for values from 0 to 1, so the first call gets
    // through.
    if (n == preCount)
        return;
    // n reaches 7 at p = 0; the seventh fire is the last there is.
    const int32_t last = std::min(n, FIRE_COUNT - 1);
    for (int32_t i = 0; i < FIRE_COUNT; ++i) {
        auto sprite = fires[static_cast<size_t>(i)].Get();
        if (!sprite || !sprite->Object())
            continue;
        const bool shown = i <= last;
        sprite->Object()->SetActive(shown);
        if (shown) {
            // Scaled from the width stored in Awake, not the current one, or the fires would
            // shrink further with each change.
            const int width = ZR::RoundToInt(alpha * static_cast<float>(sizes[static_cast<size_t>(i)]));
            sprite->SetDimensions(width, width);
        }
    }
    preCount = n;
}

void CastleFireFlag::OnClickCastleFire()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show("durabilityview_dialog", "durabilityview_content", {}, "popwindow");
}

void CastleFireFlag::RemapReferences(const engine::ReferenceMap& map)
{
    CollectionFlag::RemapReferences(map);
    map.Remap(fire);
    for (auto& f : fires)
        map.Remap(f);
}
