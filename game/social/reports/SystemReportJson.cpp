/*
 * Decodes the JSON content of a system mail into one of the report records. The template's body
 * lives here rather than in the header, so other sources link against the instantiations listed at
 * the end.
 */
#include "game/social/reports/SystemReportJson.h"
#include "core/json/JsonUtil.h"
#include <string>

template <typename T>
bool ReadSystemReport(std::string_view text, T& out, int64_t mailId)
{
    T read {};
    // The mail id only goes into the label passed along, such as "mail 42 content".
    const bool ok = JsonUtil::FillObject(text, read, "mail " + std::to_string(mailId) + " content");
    // Nothing half-read is kept: a failure is the empty record.
    out = ok ? std::move(read) : T {};
    return ok;
}

// A record type without a line here still compiles where it is read but fails to link, so a new
// record needs its own.
template bool ReadSystemReport(std::string_view, ReportTroopCapacityJson&, int64_t);
template bool ReadSystemReport(std::string_view, ReportHealingJson&, int64_t);
template bool ReadSystemReport(std::string_view, ReportBuildingUnlockJson&, int64_t);
template bool ReadSystemReport(std::string_view, ReportBuildingDestroyJson&, int64_t);
template bool ReadSystemReport(std::string_view, ReportAppointJson&, int64_t);
template bool ReadSystemReport(std::string_view, MerchantStationJson&, int64_t);
template bool ReadSystemReport(std::string_view, BeScoutJson&, int64_t);
template bool ReadSystemReport(std::string_view, MapAttackedTowerJson&, int64_t);
template bool ReadSystemReport(std::string_view, MapDestroyedTowerJson&, int64_t);
template bool ReadSystemReport(std::string_view, RallyDismissJson&, int64_t);
template bool ReadSystemReport(std::string_view, ScoutJson&, int64_t);
template bool ReadSystemReport(std::string_view, ResideJson&, int64_t);
template bool ReadSystemReport(std::string_view, TransportJson&, int64_t);
template bool ReadSystemReport(std::string_view, AllianceReportJson&, int64_t);
