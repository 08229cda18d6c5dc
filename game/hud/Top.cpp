/*
 * Fills in the world list title once at start and leaves it hidden, and passes a tap on the rate
 * button to the support manager. Widgets are reached through weak references that are tested
 * first, so one that is gone is skipped.
 */
#include "game/hud/Top.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/player/GameSupportManager.h"

void Top::Awake()
{
    if (auto title = lblWorldListTitle.Get()) {
        title->SetText(ZR::Translate("worldlist.title"));
        if (auto* o = title->Object())
            o->SetActive(false);
    }
}

const engine::MethodTable& Top::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<Top>(Component::Methods(),
        { { "OnClickShowRateView", &Top::OnClickShowRateView }, { "OnClickZoom", &Top::OnClickZoom }, { "CheckZoomState", &Top::CheckZoomState } });
    return t;
}

void Top::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(fbZoom);
    map.Remap(fbZoomin);
    map.Remap(fbZoomout);
    map.Remap(goRate);
    map.Remap(topMask);
    map.Remap(lblWorldListTitle);
}

void Top::SetRateViewButtonVisible(bool visible)
{
    if (auto rate = goRate.Get())
        rate->SetActive(visible);
}

void Top::OnClickShowRateView()
{
    // Without a support manager the tap does nothing.
    if (const auto& support = GameSupportManager::Instance())
        support->ShowInGameAppRating();
}
