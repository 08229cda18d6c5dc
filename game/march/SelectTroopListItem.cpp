/*
 * Shows one troop type with its count and lets the player change that count by button, slider or
 * typed text. SetData fills the cell, and the input handlers turn what the player did into a
 * wanted number for Ask. Ask stores the granted number in currentCount, and SetTroopCount writes
 * it back to the input and the slider. While those writes run, isLock makes the slider and input
 * handlers return early.
 */
#include "game/march/SelectTroopListItem.h"
#include "core/constants/ColorConstants.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/IdText.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "game/troops/TroopVO.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

const engine::MethodTable& SelectTroopListItem::Methods() const
{
    // TroopCell wires the slider, input and buttons to these strings, so renaming one here means
    // changing it there; the compiler does not check the match.
    static const engine::MethodTable t = engine::MethodTable::Of<SelectTroopListItem>(ViewListItem::Methods(),
        { { "OnAdd", &SelectTroopListItem::OnAdd }, { "OnSub", &SelectTroopListItem::OnSub }, { "OnSlider", &SelectTroopListItem::OnSlider },
            { "OnInputChangeValue", &SelectTroopListItem::OnInputChangeValue } });
    return t;
}

void SelectTroopListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblLevel);
    map.Remap(troopIco);
    map.Remap(lblTroopName);
    map.Remap(slider);
    map.Remap(txtNum);
    map.Remap(lblCount);
}

int32_t SelectTroopListItem::Available() const { return troop ? std::max(troop->count, 0) : 0; }

int32_t SelectTroopListItem::ModeCount() const
{
    if (!troop)
        return 0;
    return mode == 0 ? troop->recommendMarchCount : troop->settingCount;
}

void SelectTroopListItem::SetData(const std::shared_ptr<ZRClient::TroopVO>& vo, int32_t count, int32_t marchMode)
{
    // A null troop returns with the lock still set, so an empty cell ignores its slider and input.
    isLock = true;
    troop = vo;
    mode = marchMode;
    if (!troop)
        return;
    if (auto ico = troopIco.Get())
        ico->SetMainTexture(CityProxy::loadTroopIcoTexture(*troop));
    if (auto label = lblLevel.Get())
        label->SetText(Utils::getTroopLevel(troop->Level()));
    if (auto label = lblTroopName.Get())
        label->SetText(troop->name());
    if (auto label = lblCount.Get())
        label->SetText(mode != 0 ? "/" + ExtraMethods::FormatWithComma(troop->count) : std::string());
    currentCount = count;
    SetTroopCount();
}

void SelectTroopListItem::SetTroopCount()
{
    isLock = true;
    const int32_t available = Available();
    if (auto input = txtNum.Get()) {
        input->ActiveTextColor = troop && currentCount > troop->count ? ColorConstants::COST_RED_COLOR_TINT : ColorConstants::BROWN_COLOR;
        input->SetValue(ExtraMethods::FormatWithComma(currentCount));
    }
    // No soldier of the type leaves the bar empty rather than dividing by zero.
    sliderValue = available > 0 ? static_cast<float>(currentCount) / static_cast<float>(available) : 0.f;
    if (auto bar = slider.Get())
        bar->SetValue(sliderValue);
    isLock = false;
    // Reached from SetData too: a cell filled with a count other than the mode's own reports an
    // edit at once. The lock is already released here.
    if (troop && currentCount != ModeCount() && enterEditModeHandler)
        enterEditModeHandler(*this);
}

void SelectTroopListItem::Ask(int64_t wanted)
{
    if (!troop)
        return;
    // The 64-bit argument lets OnAdd step past the largest int32_t without overflow before it is
    // cut back. OnSub at 0 sends -1 to UpdateSelectTotal; without that callback the clamp turns it
    // into 0.
    const auto clamped = static_cast<int32_t>(std::clamp<int64_t>(wanted, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    currentCount = UpdateSelectTotal ? UpdateSelectTotal(troop->type_id, clamped, Available()) : std::clamp(clamped, 0, Available());
    SetTroopCount();
}

void SelectTroopListItem::OnAdd() { Ask(int64_t { currentCount } + 1); }

void SelectTroopListItem::OnSub() { Ask(int64_t { currentCount } - 1); }

void SelectTroopListItem::OnSlider()
{
    auto bar = slider.Get();
    // An unchanged bar must not reach the ceil below: 3 of 10 is stored as a float slightly above
    // 0.3, and times 10 it would round up to 4.
    if (isLock || !bar || !troop || bar->Value() == sliderValue)
        return;
    Ask(static_cast<int64_t>(std::ceil(static_cast<double>(bar->Value()) * Available())));
}

void SelectTroopListItem::OnInputChangeValue()
{
    auto input = txtNum.Get();
    if (isLock || !input || !troop)
        return;
    if (input->Value().empty())
        input->SetValue("0");
    const int32_t typed = ParseIdText<int32_t>(input->Value()).value_or(0);
    // Text that does not parse counts as 0, and 500 typed with 300 available asks for 300.
    Ask(std::clamp(typed, 0, Available()));
}

void DoubleSelectTroopListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(leftItem);
    map.Remap(rightItem);
}
