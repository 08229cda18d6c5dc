/*
 * Copies a server record into a help entry and puts its job into words. The constructor keeps the
 * payload as raw JSON, and desc() reads it each time it is called: the job kind picks the text,
 * NumberText turns payload numbers into strings, and BuildingName and ResearchName turn those into
 * names. A value that cannot be read becomes an empty string along this path, so the sentence is
 * still built.
 */
#include "game/alliance/AllianceHelpVO.h"
#include "content/tables/BuildingConstants.h"
#include "core/utils/Translate.h"
#include "game/city/WorkerType.h"
#include "game/player/PlayerProxy.h"
#include "game/property/ResearchProxy.h"
#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <cmath>

namespace {

// A whole number of the payload as text; anything else gives the empty text.
std::string NumberText(const std::map<std::string, boost::json::value>& content, const std::string& key)
{
    const auto it = content.find(key);
    if (it == content.end())
        return {};
    const auto& v = it->second;
    // JSON numbers come in three kinds, and each is tried in turn. A number sent as a string
    // matches none of them and gives the empty text.
    if (v.is_int64())
        return std::to_string(v.get_int64());
    if (v.is_uint64())
        return std::to_string(v.get_uint64());
    if (v.is_double()) {
        const double d = v.get_double();
        // The limit lies below 2^53, about 9.007e15, where a double still holds whole numbers
        // exactly, so the cast loses nothing. 12.0 gives "12", while 12.5 gives the empty text.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return std::to_string(static_cast<int64_t>(d));
    }
    return {};
}

std::string BuildingName(const std::string& typeText)
{
    // Nine characters at most keep the number within 32 bits. The text comes from NumberText, so
    // std::stoll gets a plain whole number and has no reason to throw.
    if (typeText.empty() || typeText.size() > 9)
        return {};
    // The nullptr is what comes back for a number that names no member of the enum, which the next
    // test turns into an empty name.
    const char* member = boost::describe::enum_to_string(static_cast<BuildingConstants>(std::stoll(typeText)), nullptr);
    if (!member)
        return {};
    std::string lower(member);
    // MARKET becomes market and the key building.market.name. The cast to unsigned char is needed
    // because std::tolower is undefined for negative char values.
    for (auto& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return ZR::Translate("building." + lower + ".name");
}

std::string ResearchName(const std::string& idText)
{
    if (idText.empty())
        return {};
    auto research = ResearchProxy::Instance();
    return research ? research->getResearchName(idText) : std::string();
}

}

AllianceHelpVO::AllianceHelpVO(const ZRServer::ApiAllianceHelpListVO& record)
    : playerId(record.player_id)
    , workerId(record.id)
    , avatar(record.player_avatar)
    , name(record.player_name)
    , current(record.help_count)
    , total(record.max_help_count)
    , jw_type(record.jw_type)
    , jw_subtype(record.jw_subtype)
    , content(record.jw_content)
{
}

bool AllianceHelpVO::isSelf() const
{
    // Without a player the entry counts as someone else's.
    auto player = PlayerProxy::Instance();
    return player && player->playerId() == playerId;
}

std::string AllianceHelpVO::desc() const
{
    // The number comes straight from the server, so a kind not listed here ends in default. The
    // three quest kinds share one text and differ in the quest_type word.
    switch (static_cast<WorkerType>(jw_type)) {
    case WorkerType::BUILDING:
        return ZR::Translate("alliancehelp.helpbuild.tip", { { "level", NumberText(content, "to_level") }, { "build", BuildingName(NumberText(content, "b_type")) } });
    case WorkerType::RESEARCH:
        return ZR::Translate("alliancehelp.helpresearch.tip", { { "research", ResearchName(NumberText(content, "t_id")) }, { "level", NumberText(content, "to_level") } });
    case WorkerType::HOSPITAL: return ZR::Translate("alliancehelp.helpheal.tip");
    case WorkerType::CASTLE_FIRE: return ZR::Translate("alliancehelp.helpfire.tip");
    case WorkerType::ALLIANCE_QUEST: return ZR::Translate("alliancehelp.helpalliancequest.tip", { { "quest_type", ZR::Translate("common.alliance") } });
    case WorkerType::PERSONAL_QUEST: return ZR::Translate("alliancehelp.helpalliancequest.tip", { { "quest_type", ZR::Translate("common.personal") } });
    case WorkerType::VIP_QUEST: return ZR::Translate("alliancehelp.helpalliancequest.tip", { { "quest_type", ZR::Translate("common.vip") } });
    default: return {};
    }
}
