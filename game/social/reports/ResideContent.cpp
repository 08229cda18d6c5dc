/*
 * Parses a reside report and, on first use, turns its troop map into a list of troop objects that
 * is cached until the next parse.
 */
#include "game/social/reports/ResideContent.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/social/reports/PvpReportJson.h"
#include "game/troops/TroopProxy.h"

namespace ZRClient {

bool ResideContent::ParseContent(const std::string& text)
{
    // Dropped before reading, so troops() cannot answer from an earlier text.
    m_troops.reset();
    return ReadSystemReport(text, details, id);
}

void ResideContent::ParseFail()
{
    m_troops.reset();
    details = {};
}

std::string ResideContent::SummaryTitle() const { return ZR::Translate("dialogs.message.residetitle"); }

std::string ResideContent::subTitle() const { return ZR::Translate("common.residetitle"); }

// The reference points into the cache and ends with the next parse; copy the list to keep it
// longer.
const std::vector<TroopPtr>& ResideContent::troops() const
{
    if (m_troops)
        return *m_troops;
    // Created before the check below, so a report without troops caches an empty list.
    m_troops.emplace();
    if (!details.troops)
        return *m_troops;
    for (const auto& [key, count] : *details.troops) {
        if (key == "0")
            continue; // no troop type
        const auto type = ReportKeyId(key);
        if (!type) {
            ZRLog::PrintfError("mail " + std::to_string(id) + ": troop key \"" + key + "\" is no type id");
            continue;
        }
        auto troop = TroopProxy::GetTroopVOById(*type);
        troop->count = count;
        m_troops->push_back(std::move(troop));
    }
    return *m_troops;
}

}
