/*
 * Fills two labels, activates its own object and schedules Hide by the name listed in the method
 * table.
 */
#include "game/map/TransferImage.h"
#include "core/utils/Translate.h"

const engine::MethodTable& TransferImage::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<TransferImage>(Component::Methods(), { { "Hide", &TransferImage::Hide } });
    return table;
}

void TransferImage::Show(const std::string& tips)
{
    if (auto l = lblName.Get())
        l->SetText(ZR::Translate("common.entering"));
    if (auto l = lblKingdom.Get())
        l->SetText(tips);
    if (auto o = Object())
        o->SetActive(true);
    // Drops the earlier timer: a second notice after 1.5 seconds then stays until 3.5, not 2.
    CancelInvoke("Hide");
    Invoke("Hide", SHOW_SECONDS);
}

void TransferImage::Hide()
{
    if (auto o = Object())
        o->SetActive(false);
}
