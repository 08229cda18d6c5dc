/*
 * Words the mail about an alliance title being given or taken away; op_type picks the wording and
 * title_type the title.
 */
#include "game/social/reports/ReportAlliancePointContent.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceTitle.h"

namespace ZRClient {

namespace {

// Any other op_type is worded as a removal, in title() and desc() alike.
constexpr int32_t APPOINTED = 1;

}

std::string ReportAlliancePointContent::msgIco() const { return "ico_mail_alliance"; }

std::string ReportAlliancePointContent::SummaryTitle() const { return ZR::Translate("dialogs.message.allianceofficer.summarytitle"); }

std::string ReportAlliancePointContent::title() const
{
    return ZR::Translate(details.op_type == APPOINTED ? "dialogs.message.appointreport.summary" : "dialogs.message.deposereport.summary");
}

std::string ReportAlliancePointContent::desc() const
{
    const std::string name = AllianceTitleName(details.title_type);
    // An appointment has its own text per title, keyed by the title's name, while removals share
    // one text that takes the name as a parameter.
    if (details.op_type == APPOINTED)
        return ZR::Translate("dialogs.message.appointreport." + name);
    return ZR::Translate("dialogs.message.deposereport.content", { { "allianceofficer", ZR::Translate("common.alliance." + name) } });
}

}
