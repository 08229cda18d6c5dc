/*
 * Builds the texts of the mail about a dismissed rally by filling translation keys with names from
 * the parsed details. Nothing is cached, so each call translates again.
 */
#include "game/social/reports/RallyDismissContent.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"

namespace ZRClient {

std::string RallyDismissContent::SummaryTitle() const { return ZR::Translate("message.content.rallycancel.title"); }

namespace {
// "(alliance)player" as label markup that prints both as typed.
std::string Named(const ZR::OutsideText& alliance, const ZR::OutsideText& player) { return Utils::AddBrackets(alliance, player); }
}

std::string RallyDismissContent::title() const
{
    return ZR::Translate("message.summary.rallycancel", { { "player", Named(details.alliance_name, details.player_name) } });
}

std::string RallyDismissContent::desc() const
{
    // The parameter names player and target have to match the placeholders in the translated text,
    // as does player in title().
    return ZR::Translate("message.content.rallycancel.desc",
        { { "player", Named(details.alliance_name, details.player_name) }, { "target", Named(details.target_alliance_name, details.target_player_name) } });
}

}
