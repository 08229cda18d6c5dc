/*
 * Fills one resource line with its name and its comma-grouped amount, 12500 as "12,500", behind
 * the caller's prefix.
 */
#include "game/social/reports/ReportResourceItem.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"

void ReportResourceItem::Awake()
{
    // White, so that the colour code in the prefix decides the tint.
    if (auto number = lblNumber.Get())
        number->SetColor({ 1, 1, 1, 1 });
}

void ReportResourceItem::SetData(const ZRClient::ReportResourceVO& vo, const std::string& prefix)
{
    if (auto title = lblTitle.Get())
        title->SetText(vo.title);
    // The title is already set by now, so a missing number label costs only the amount.
    auto number = lblNumber.Get();
    if (!number)
        return;
    const std::string amount = ExtraMethods::FormatWithComma(vo.lost);
    if (LanguageManager::isGameLangRTL()) {
        // Shaped here, so the colour code in front stays out of the label's own conversion.
        number->SetRtlConvert(false);
        number->SetText(prefix + ZRRTL::Convert(amount));
    } else {
        number->SetText(prefix + amount);
    }
}

void ReportResourceItem::RemapReferences(const engine::ReferenceMap& map)
{
    // A copied line must write to its own labels, not to those of its source.
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblNumber);
}
