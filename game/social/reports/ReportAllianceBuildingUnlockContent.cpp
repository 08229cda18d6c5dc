/*
 * Supplies the icon, heading, summary and description of the mail about an unlocked alliance
 * building type.
 */
#include "game/social/reports/ReportAllianceBuildingUnlockContent.h"
#include "core/utils/Translate.h"
#include "game/war/AllianceBuildingVO.h"

namespace ZRClient {

std::string ReportAllianceBuildingUnlockContent::msgIco() const { return "ico_mail_territory"; }

// The unlock report is listed under the destroy report's heading.
std::string ReportAllianceBuildingUnlockContent::SummaryTitle() const { return ZR::Translate("dialogs.message.territorydestroyreport.summarytitle"); }

std::string ReportAllianceBuildingUnlockContent::title() const
{
    // An unlock concerns a type and not a building on the map, so its name is the one parameter
    // and no coordinates are passed.
    return ZR::Translate("dialogs.message.territoryunlockreport.summary", { { "typename", AllianceBuildingVO::GetBuildingNameByTypeId(details.building_type) } });
}

std::string ReportAllianceBuildingUnlockContent::desc() const
{
    return ZR::Translate("dialogs.message.territoryunlockreport.content", { { "typename", AllianceBuildingVO::GetBuildingNameByTypeId(details.building_type) } });
}

}
