/*
 * Supplies the healing report's mail icon and translated texts; title() and SummaryTitle() read
 * different keys, and desc() puts the two troop counts into its sentence.
 */
#include "game/social/reports/ReportHealingContent.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"

namespace ZRClient {

std::string ReportHealingContent::msgIco() const { return "ico_mail_sys"; }

std::string ReportHealingContent::SummaryTitle() const { return ZR::Translate("dialogs.message.healingreport.summarytitle"); }

std::string ReportHealingContent::title() const { return ZR::Translate("dialogs.message.healingreport.summary"); }

std::string ReportHealingContent::desc() const
{
    // The translated text must use these same placeholder names, cured and died.
    return ZR::Translate("dialogs.message.healingreport.content",
        { { "cured", ExtraMethods::FormatWithComma(details.healed) }, { "died", ExtraMethods::FormatWithComma(details.died) } });
}

}
