/*
 * Chooses the translated texts for a report of troops that found no room. title and desc make the
 * same three-way choice: a plain text, a building capacity text or a building slot text. The
 * target type decides first and detail_reason second, so a new case belongs in both methods.
 */
#include "game/social/reports/ReportTroopCapacityContent.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "game/map/MapTypeConstants.h"
#include "game/war/AllianceBuildingVO.h"

namespace ZRClient {

namespace {

// The report carries the target type as a plain number, hence the cast. target_obj_typeid is
// looked up as a building type just when this holds.
bool ToAllianceBuilding(const ReportTroopCapacityJson& d) { return d.target_obj_type == static_cast<int32_t>(MapTypeConstants::ALLIANCE_BUILDING); }

}

std::string ReportTroopCapacityContent::msgIco() const { return "ico_mail_sys"; }

std::string ReportTroopCapacityContent::SummaryTitle() const { return ZR::Translate("dialogs.message.troopcapacityreport.summarytitle"); }

std::string ReportTroopCapacityContent::title() const
{
    if (!ToAllianceBuilding(details))
        return ZR::Translate("dialogs.message.troopcapacityreport.summary");
    const std::string name = AllianceBuildingVO::GetBuildingNameByTypeId(details.target_obj_typeid);
    // For an alliance building, reason 0 gives the capacity text and another value, such as 1, the
    // slot text.
    if (details.detail_reason == 0)
        return ZR::Translate("dialogs.message.territorycapacityreport.summary", { { "typename", name } });
    return ZR::Translate("dialogs.message.territoryslotreport.summary", { { "typename", name } });
}

std::string ReportTroopCapacityContent::desc() const
{
    // Prepared before the branches because each of the three texts takes it.
    const std::string count = ExtraMethods::FormatWithComma(details.troops_total);
    if (!ToAllianceBuilding(details))
        return ZR::Translate("dialogs.message.troopcapacityreport.content", { { "count", count } });
    const std::string name = AllianceBuildingVO::GetBuildingNameByTypeId(details.target_obj_typeid);
    if (details.detail_reason == 0)
        return ZR::Translate("dialogs.message.territorycapacityreport.content", { { "typename", name }, { "count", count } });
    return ZR::Translate("dialogs.message.territoryslotreport.content", { { "typename", name }, { "count", count } });
}

}
