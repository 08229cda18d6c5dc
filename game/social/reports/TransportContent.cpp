/*
 * Turns a decoded resource-help record into display text: title, summary, four resource amounts
 * with translated names, and delivery time. Everything but the title depends on details, which
 * ParseFail resets to zeros and empty names.
 */
#include "game/social/reports/TransportContent.h"
#include "core/text/TextCompose.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "game/player/PlayerProxy.h"

namespace ZRClient {

std::string TransportContent::title() const { return ZR::Translate("common.resourcehelp"); }

bool TransportContent::IsSender() const
{
    // Without a player proxy the answer is false, so summary() falls back to the receiver's
    // wording.
    auto player = PlayerProxy::Instance();
    return player && player->playerId() == details.sender_id;
}

std::string TransportContent::summary() const
{
    // The text names the other party: the sender reads the receiver's tag and name, the receiver
    // the sender's.
    if (IsSender())
        return ZR::Translate("message.summary.reinforceto.title", { { "player", Utils::AddBrackets(details.r_alliance_tag, details.r_name) } });
    return ZR::Translate("message.summary.reinforcefrom.title", { { "player", Utils::AddBrackets(details.s_alliance_tag, details.s_name) } });
}

ReportResourceVO TransportContent::wood() const { return { details.wood, ZR::Translate("common.wood.name") }; }
ReportResourceVO TransportContent::food() const { return { details.food, ZR::Translate("common.food.name") }; }
ReportResourceVO TransportContent::stone() const { return { details.stone, ZR::Translate("common.stone.name") }; }
ReportResourceVO TransportContent::ore() const { return { details.ore, ZR::Translate("common.ore.name") }; }
std::string TransportContent::formatTransportTime() const { return Utils::FormatTime(details.done_time); }

}
