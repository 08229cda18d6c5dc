/*
 * Shows the time limit of a special piece on a label and recolours it by state.
 * setSpecialEquipTime picks the state and starts or cancels a repeating call, which runs Refresh
 * by name to rewrite the remaining time.
 */
#include "game/equip/SpecialEquipTimer.h"
#include "content/tables/EquipTables.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"

namespace {

// Used for the method table as well as for scheduling and cancelling, so the names can't drift
// apart.
constexpr const char* REFRESH = "Refresh";

// Takes channels from 0 to 255: 102 becomes 0.4 and 255 becomes 1.
engine::Color Rgb(float r, float g, float b) { return { r / 255.f, g / 255.f, b / 255.f, 1 }; }

}

const engine::MethodTable& SpecialEquipTimer::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SpecialEquipTimer>(Component::Methods(), { { REFRESH, &SpecialEquipTimer::Refresh } });
    return t;
}

void SpecialEquipTimer::RemapReferences(const engine::ReferenceMap& map) { map.Remap(lblSpecialEquipTime); }

void SpecialEquipTimer::setSpecialEquipTime(const std::shared_ptr<ZRClient::EquipVO>& vo)
{
    auto* object = Object();
    if (!vo || !vo->isSpecialEquip()) {
        CancelInvoke(REFRESH);
        if (object)
            object->SetActive(false);
        return;
    }
    equipVO = vo;
    if (object)
        object->SetActive(true);
    const auto label = lblSpecialEquipTime.Get();
    if (vo->isSpecialEquipActive()) {
        if (label) {
            label->SetColor({ 1, 0.25882354f, 0, 1 });
            label->SetEffectColor(Rgb(39, 16, 16));
        }
        // Writes the time at once, as the first repeat comes a second later.
        Refresh();
        // Binding again while the timer runs keeps the running schedule instead of stacking a
        // second one.
        if (!IsInvoking(REFRESH))
            InvokeRepeating(REFRESH, 1, 1);
        return;
    }
    CancelInvoke(REFRESH);
    if (!label)
        return;
    if (vo->isSpecialEquipExpired()) {
        label->SetColor({ 0.5f, 0.5f, 0.5f, 1 });
        label->SetEffectColor({ 0.2f, 0.2f, 0.2f, 1 });
        label->SetText(ZR::Translate("common.expired"));
    } else {
        label->SetColor(Rgb(102, 255, 113));
        label->SetEffectColor(Rgb(73, 66, 23));
        label->SetText(Formatter::FormatTime(vo->equipmentGDS->EFFECTIVE_TIME, false));
    }
}

// Keeps running at zero until the label is bound again.
void SpecialEquipTimer::Refresh()
{
    if (const auto label = lblSpecialEquipTime.Get(); label && equipVO)
        label->SetText(Formatter::FormatTime(equipVO->LeftTime(), false));
}
