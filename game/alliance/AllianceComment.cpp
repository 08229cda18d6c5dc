/*
 * Turns a raw board comment into what the board can show and decides what the current player may
 * do with it. The constructor splits the language tag from the text, and canTranslation later
 * compares that tag with the game language. The permission checks read the player's alliance, id
 * and rank afresh through Me, so they follow a change of rank or alliance.
 */
#include "game/alliance/AllianceComment.h"
#include "content/LanguageManager.h"
#include "core/text/ChatText.h"
#include "game/player/PlayerProxy.h"
#include <charconv>
#include <utility>

namespace ZRClient {

AllianceComment::AllianceComment(int64_t allianceid, int64_t from_allianceid, std::string badge, ZR::OutsideText content, int32_t playerid,
    ZR::OutsideText from_alliance_tag, ZR::OutsideText playername, int32_t sendtime, bool IsInBlackList, int64_t id)
    : playerid(playerid)
    , allianceid(allianceid)
    , from_allianceid(from_allianceid)
    , from_alliance_tag(std::move(from_alliance_tag))
    , playername(std::move(playername))
    , badge(std::move(badge))
    , content(std::move(content))
    , sendtime(sendtime)
    , IsInBlackList(IsInBlackList)
    , id(id)
{
    // Reads the member, because the parameter of the same name has already been moved from. The
    // tag is taken from a copy, which leaves content whole: "hello&lang=en" gives the tag "en" and
    // the shown text "hello".
    std::string msg = this->content.Raw();
    m_from_lang = Utils::GetTagFromContent(LANG_TAG, msg);
    escape_msg = ZR::OutsideText(std::move(msg));
}

std::string AllianceComment::GetName() const { return from_allianceid != 0 ? "(" + from_alliance_tag + ")" + playername : playername.Markup(); }

std::optional<int32_t> AllianceComment::AvatarId() const
{
    int32_t value = 0;
    const char* first = badge.data();
    const char* last = first + badge.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole string must be a non-negative int32: "12" gives 12, while "12a" stops early, "-5"
    // is negative and a number too large sets error.
    if (badge.empty() || error != std::errc() || end != last || value < 0)
        return std::nullopt;
    return value;
}

namespace {
struct Viewer {
    // Not 0, because a comment built without data has alliance id 0 and would otherwise count as
    // the board of a player who is not loaded.
    int64_t allianceId { -1 };
    int32_t id { 0 };
    int32_t rank { 0 };
};

Viewer Me()
{
    auto player = PlayerProxy::Instance();
    if (!player || !player->playerVO)
        return {};
    return { player->allianceID(), player->playerId(), player->alliancePos() };
}
}

bool AllianceComment::GetOperationPermission() const { return allianceid == Me().allianceId; }

bool AllianceComment::GetBlackPermission() const
{
    const auto me = Me();
    // Rank 4 is the lowest that passes. Without a loaded player the alliance id is -1 and the rank
    // 0, so the answer is false.
    return !IsInBlackList && allianceid == me.allianceId && from_allianceid != allianceid && playerid != me.id && me.rank > 3;
}

bool AllianceComment::canTranslation() const { return m_from_lang != LanguageManager::GetGameLangISOCode(); }

}
