/*
 * Fills one bonus row's labels and arrow from plain values, skipping widgets whose weak reference
 * yields nothing.
 */
#include "game/social/reports/ReportBonusItem.h"
#include "core/constants/ColorConstants.h"
#include "core/utils/InvariantNumber.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void ReportBonusItem::SetData(const std::string& bonusName, bool displayArrow, float bonusValue, bool isValue)
{
    if (auto name = lblBonus.Get())
        name->SetText(bonusName);
    if (auto value = lblBonusValue.Get()) {
        const std::string suffix = isValue ? "" : "%";
        // Zero counts as not positive, so it gets the red colours and no plus sign. A percentage
        // of 5 is written as a plus, a space, the number and a percent sign; for a negative value
        // no sign is added here.
        const bool up = bonusValue > 0;
        value->SetColor(up ? ColorConstants::COST_GREEN_COLOR_TINT : ColorConstants::COST_RED_COLOR_TINT);
        value->SetEffectColor(up ? ColorConstants::COST_GREEN_COLOR_OUTLINE : ColorConstants::COST_RED_COLOR_OUTLINE);
        value->SetText((up ? "+ " : "") + ZR::FloatText(bonusValue) + suffix);
    }
    if (auto arrow = imgArrow.Get())
        arrow->ObjectPtr()->SetActive(displayArrow);
}

void ReportBonusItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblBonus);
    map.Remap(lblBonusValue);
    map.Remap(imgArrow);
}
