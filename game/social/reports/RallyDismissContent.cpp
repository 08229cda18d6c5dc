#include "game/social/reports/RallyDismissContent.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"

namespace ZRClient {

std::string RallyDismissContent::SummaryTitle() const { return ZR::Translate("message.content.rallycancel.title"); }

std::string RallyDismissContent::title() const
{
    return ZR::Translate("message.summary.rallycancel", { { "player", Utils::AddBrackets(details.alliance_name, details.player_name) } });
}

std::string RallyDismissContent::desc() const
{
    return ZR::Translate("message.content.rallycancel.desc", { { "player", Utils::AddBrackets(details.alliance_name, details.player_name) },
                                                                 { "target", Utils::AddBrackets(details.target_alliance_name, details.target_player_name) } });
}

}
