/*
 * Fills one line with the experience and power of the next level and reports the height it takes.
 * Init writes the captions once; SetData rewrites captions and numbers for a pair of levels and
 * then lays the widgets out from left to right. Each widget's place is derived from the one before
 * it, so the layout chain has to run in order, and after the texts are written.
 */
#include "game/city/BuildReward.h"
#include "ui/widgets/ViewEvents.h"
#include "content/tables/CostRecords.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {

// Places widget right of previous: x = previous x + (both widths) / 2 in whole units.
void After(const engine::UIWidget* previous, engine::UIWidget* widget, int extra = 0)
{
    if (!previous || !widget || !previous->Object() || !widget->Object())
        return;
    const auto from = previous->Object()->LocalPosition();
    auto at = widget->Object()->LocalPosition();
    // Half of both widths makes the edges touch when both widgets are placed by their centre: x 10
    // with widths 40 and 60 gives 60. The integer division drops the half of an odd sum.
    at.x = from.x + static_cast<float>((previous->Width() + widget->Width()) / 2 + extra);
    widget->Object()->SetLocalPosition(at);
}

using ViewEvents::SetText;

}

void BuildReward::Init()
{
    SetText(lblExp, ZR::Translate("common.xp") + ": ");
    SetText(lblPower, ZR::Translate("common.power") + ": ");
}

int32_t BuildReward::SetData(const ZRClient::BuildingPtr& curr_build, const ZRClient::BuildingPtr& next_build)
{
    // Without a next level the widgets keep what they last showed.
    if (!next_build)
        return 0;
    const auto next = next_build->reward();
    // The captions are written again: a level without a reward empties them, and the
    // dialog refills for the following level.
    if (const auto* xp = next.Find(RewardConstatns::REWARD_XP)) {
        SetText(lblExp, ZR::Translate("common.xp") + ": ");
        SetText(lblExpNumber, "+" + ExtraMethods::FormatWithComma(*xp));
    } else {
        SetText(lblExp, "");
        SetText(lblExpNumber, "");
    }
    if (const auto* power = next.Find(RewardConstatns::REWARD_POWER)) {
        int64_t current = 0;
        // Power is shown as the gain over the current level: 500 next and 300 now gives +200.
        // Without a current building, or below level 1, the full amount counts.
        if (curr_build && curr_build->level >= 1)
            if (const auto* had = curr_build->reward().Find(RewardConstatns::REWARD_POWER))
                current = *had;
        SetText(lblPower, ZR::Translate("common.power") + ": ");
        SetText(lblPowerNumer, "+" + ExtraMethods::FormatWithComma(*power - current));
    } else {
        SetText(lblPower, "");
        SetText(lblPowerNumer, "");
    }
    After(icoExp.Get().get(), lblExp.Get().get());
    After(lblExp.Get().get(), lblExpNumber.Get().get());
    After(lblExpNumber.Get().get(), icoPower.Get().get(), 8);
    After(icoPower.Get().get(), lblPower.Get().get());
    After(lblPower.Get().get(), lblPowerNumer.Get().get());
    // Two entries at the default offset of 20 give 40; an empty reward gives 0.
    return static_cast<int32_t>(next.size()) * offset;
}

void BuildReward::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblExp);
    map.Remap(lblExpNumber);
    map.Remap(lblPower);
    map.Remap(lblPowerNumer);
    map.Remap(icoExp);
    map.Remap(icoPower);
}
