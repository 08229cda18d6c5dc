/*
 * Fills one troop line of a report: Awake writes the fixed captions, and SetData writes the
 * picture and the figures whenever the line is given a troop.
 */
#include "game/social/reports/ReportTroopItem.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace {

// A label that is unset or gone is passed over, so one absent widget does not stop the others from
// being filled.
void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

}

void ReportTroopItem::Awake()
{
    Text(lblWounded, ZR::Translate("dialogs.report.wounded.title"));
    Text(lblKilled, ZR::Translate("dialogs.report.killed.title"));
    Text(lblSurvied, ZR::Translate("dialogs.report.survived.title"));
}

void ReportTroopItem::SetData(const ZRClient::ReportTroop& report)
{
    data = report;
    if (auto picture = troopIco.Get()) {
        const auto path = report.troopico();
        // An empty path clears the texture, so a reused line does not keep the picture of the
        // troop before it.
        picture->SetMainTexture(path.empty() ? nullptr : engine::Resources::Load<engine::Texture2D>(path));
    }
    // A trap line has no wounded.
    Text(lblWoundedNumber, report.wounded == -1 ? std::string("~") : ExtraMethods::FormatWithComma(report.wounded));
    Text(lblKilledNumber, std::to_string(report.killed));
    Text(lblSurviedNumber, std::to_string(report.survied));
    Text(lblLevel, Utils::getTroopLevel(report.troopLevel()));
}

void ReportTroopItem::RemapReferences(const engine::ReferenceMap& map)
{
    // The base's references come first, then those declared in this class; a reference added there
    // needs its own line here.
    ViewListItem::RemapReferences(map);
    map.Remap(troopIco);
    map.Remap(lblWounded);
    map.Remap(lblWoundedNumber);
    map.Remap(lblKilled);
    map.Remap(lblKilledNumber);
    map.Remap(lblSurvied);
    map.Remap(lblSurviedNumber);
    map.Remap(lblLevel);
}
