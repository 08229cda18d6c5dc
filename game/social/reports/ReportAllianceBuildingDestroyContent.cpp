/*
 * Turns the details of a destroyed alliance building into the mail's icon, heading, summary and
 * description. Both texts look up the building's name by its type id and take the alliance from
 * PlayerName, so the two cannot disagree.
 */
#include "game/social/reports/ReportAllianceBuildingDestroyContent.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "game/war/AllianceBuildingVO.h"

namespace ZRClient {

std::string ReportAllianceBuildingDestroyContent::msgIco() const { return "ico_mail_territory"; }

std::string ReportAllianceBuildingDestroyContent::SummaryTitle() const { return ZR::Translate("dialogs.message.territorydestroyreport.summarytitle"); }

std::string ReportAllianceBuildingDestroyContent::PlayerName() const { return Utils::AddBrackets(details.alliance_tag, details.alliance_name); }

std::string ReportAllianceBuildingDestroyContent::title() const
{
    // Coordinates go into this summary only; desc() passes just the building and the alliance.
    return ZR::Translate("dialogs.message.territorydestroyreport.summary",
        { { "typename", AllianceBuildingVO::GetBuildingNameByTypeId(details.building_typeid) }, { "player", PlayerName() },
            { "x", std::to_string(details.x) }, { "y", std::to_string(details.y) } });
}

std::string ReportAllianceBuildingDestroyContent::desc() const
{
    return ZR::Translate("dialogs.message.territorydestroyreport.content",
        { { "typename", AllianceBuildingVO::GetBuildingNameByTypeId(details.building_typeid) }, { "player", PlayerName() } });
}

}
