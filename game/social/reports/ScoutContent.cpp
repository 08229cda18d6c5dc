#include "game/social/reports/ScoutContent.h"
#include "core/reward/DisplayLookups.h"
#include "game/social/reports/PvpReportJson.h"

namespace ZRClient {

bool ScoutContent::ParseContent(const std::string& text)
{
    // The server writes an empty map as "[]"; the whole text is mended, names too.
    std::string mended = text;
    for (size_t at = mended.find("[]"); at != std::string::npos; at = mended.find("[]", at + 2))
        mended.replace(at, 2, "{}");
    return ReadSystemReport(mended, details, id);
}

std::vector<ReportBonus> ScoutContent::GetScoutBonus() const
{
    std::vector<ReportBonus> out;
    if (!details.info.troops_bonus)
        return out;
    for (const auto& [key, value] : *details.info.troops_bonus) {
        const auto property = ReportKeyId(key);
        if (key == "0" || !property)
            continue;
        out.push_back(ReportBonus { Utils::getPropertyName(*property), false, value, *property % 10 != 0 });
    }
    return out;
}

}
