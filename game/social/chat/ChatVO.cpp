/*
 * Turns one received chat line into what the views show: a title, a display text and the answers
 * to what a player may do with the line. The constructor does the work once, stripping marks,
 * filtering words and composing texts, while msg keeps the line as it came. System lines are
 * composed from a comma-separated record, marked alliance lines from an "@"-separated one. The
 * remaining methods answer from the fields set there, together with the current player, kingdom
 * and language.
 */
#include "game/social/chat/ChatVO.h"
#include "content/LanguageManager.h"
#include "content/WordFilterSystem.h"
#include "core/records/ZRGameVO.h"
#include "core/text/ChatText.h"
#include "core/text/Digest.h"
#include "core/text/PlayerText.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceTitle.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/CHAT_TYPE.h"
#include "game/social/chat/ChatConstants.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include <array>
#include <map>
#include <utility>

namespace ZRView {

namespace {

// In one pass: erasing each mark in place moved the rest of the text once a mark.
void RemoveAll(std::string& text, std::string_view marker)
{
    // An empty marker is found at every position without moving forward, so the loop below would
    // never end.
    if (marker.empty())
        return;
    // A text without the marker is left as it is, with no copy made. Otherwise the stretches
    // between marks are joined: "a#b#c" without "#" becomes "abc".
    size_t at = text.find(marker);
    if (at == std::string::npos)
        return;
    std::string kept;
    kept.reserve(text.size());
    size_t from = 0;
    for (; at != std::string::npos; at = text.find(marker, from)) {
        kept.append(text, from, at - from);
        from = at + marker.size();
    }
    kept.append(text, from, std::string::npos);
    text = std::move(kept);
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    // There is at least one piece, so callers may use front() even for an empty text. Neighbouring
    // separators give empty pieces: "a,,b" splits into "a", "" and "b".
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// A piece that is not there is the empty text.
const std::string& Piece(const std::vector<std::string>& pieces, size_t i)
{
    static const std::string none;
    return i < pieces.size() ? pieces[i] : none;
}

// "{0}", "{1}", ... of a translated text filled in order.
std::string Positional(std::string text, const std::vector<std::string>& args)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string slot = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted argument, so an argument that contains its own
        // slot cannot loop forever.
        for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + args[i].size()))
            text.replace(at, slot.size(), args[i]);
    }
    return text;
}

// A composed line's text: the key's translation filled from its arguments, or the
// "@"-joined text for a key the client does not compose.
std::string DecodeCustom(const std::string& text)
{
    // The pieces are key, id, x and y: "key@5@120@80" gives id 5 at 120, 80. An id that is no
    // number yields an empty name, and an unknown key returns the text whole, separators included.
    const auto pieces = Split(text, '@');
    const std::string& key = pieces.front();
    const auto id = ParseIntText<int32_t>(Piece(pieces, 1));
    if (key == PushChatConstants::REQ_STORE)
        return ZR::Translate(key, { { "itemname", id ? ItemProxy::getItemName(*id) : std::string() } });
    if (key == PushChatConstants::PLACE_RESOURCE_SITE)
        return ZR::Translate(key, { { "typename", id ? AllianceTerritoryProxy::GetResourceSiteName(*id) : std::string() },
                                      { "x", Piece(pieces, 2) }, { "y", Piece(pieces, 3) } });
    if (key == PushChatConstants::ADD_BUILDING_DEFENSE)
        return ZR::Translate(key, { { "typename", id ? ZRClient::AllianceBuildingVO::GetBuildingNameByTypeId(*id) : std::string() } });
    return text;
}

}

ChatVO::ChatVO(int32_t playerId, ZR::OutsideText playerName, ZR::OutsideText text, int32_t avatarId, int32_t vipLevel, int32_t sentAt, int32_t type,
    ZR::OutsideText allianceName)
    : player_id(playerId), player_name(std::move(playerName)), msg(std::move(text)), avatar(avatarId), alliance_name(std::move(allianceName)),
      vip_level(vipLevel), time(sentAt), chatType(type)
{
    // Works on a copy, because getTitle still looks for the VIP mark in msg and getDynamic reads
    // its record from there.
    std::string shown = msg.Raw();
    RemoveAll(shown, ChatConstants::CHAT_VIP_FLAG);
    if (auto filter = WordFilterSystem::Ins())
        shown = filter->replaceSensitive(shown, 0);
    m_from_lang = Utils::GetTagFromContent(ChatConstants::TRANSLATION_FLAG, shown);
    // A mark counts only in its own channel; elsewhere it has no effect. It must be gone before
    // DecodeCustom, which compares the whole first piece with the known keys.
    if (chatType == static_cast<int32_t>(CHAT_TYPE::ALLIANCE) && shown.find(ChatConstants::PUSH_CUSTOM_FLAG) != std::string::npos) {
        isCustom = true;
        RemoveAll(shown, ChatConstants::PUSH_CUSTOM_FLAG);
        shown = DecodeCustom(shown);
    }
    if (chatType == static_cast<int32_t>(CHAT_TYPE::KINGDOM) && shown.find(ChatConstants::PUSH_BROADCAST) != std::string::npos) {
        isBroadcast = true;
        RemoveAll(shown, ChatConstants::PUSH_BROADCAST);
    }
    // An origin that cannot be read as a number is kept as 0.
    if (chatType == static_cast<int32_t>(CHAT_TYPE::CROSS))
        from_server = ParseIntText<int32_t>(Utils::GetTagFromContent(ChatConstants::FORM_SERVER, shown)).value_or(0);
    // A system line discards the cleaned text and takes the one composed from its record.
    escape_msg = isSystem() ? getDynamic() : ZR::OutsideText(std::move(shown));
    chatTitle = getTitle();
}

bool ChatVO::isSelf() const
{
    // While no player proxy is registered, no line counts as the player's own.
    auto player = PlayerProxy::Instance();
    return player && player->playerId() == player_id;
}

// Player 7 at time 100 gives the digest of "7:100". The colon keeps 1 and 23 apart from 12 and 3;
// lines of one player with the same time share a key.
std::string ChatVO::md5Key() const { return Utils::Md5Sum(std::to_string(player_id) + ':' + std::to_string(time)); }

bool ChatVO::isUrl() const
{
    // A link counts only in the alliance channel and only when its text contains a "*".
    return chatType == static_cast<int32_t>(CHAT_TYPE::ALLIANCE) && Utils::GetUrlFromText(escape_msg.Raw()).find('*') != std::string::npos;
}

bool ChatVO::isCross() const { return chatType == static_cast<int32_t>(CHAT_TYPE::CROSS) && from_server != ZRGameVO::write_kid(); }

bool ChatVO::canTranslation() const
{
    // Composed lines are excluded because ZR::Translate has already put them into the player's
    // language.
    if (isSelf() || isSystem() || isUrl() || isCustom)
        return false;
    return m_from_lang != LanguageManager::GetGameLangISOCode();
}

// Wider than canTranslation: composed lines and lines in the player's own language still get the
// menu.
bool ChatVO::canshowTips() const { return !isSelf() && !isSystem() && !isUrl(); }

void ChatVO::ResetData()
{
    // Only the display state is cleared; the texts stay.
    m_isShowTranslation = false;
    m_isTranslating = false;
}

std::string ChatVO::getTitle() const
{
    if (isSystem())
        return ZR::Translate("common.system");
    // VIP level 3, alliance ABC and player Bob give "[FFF843]VIP3[-] (ABC)Bob"; a right-to-left
    // language puts a space before the name.
    std::string title;
    // The mark needs the sender's record too: a flag alone is a text anyone can send.
    if (vip_level > 0 && msg.Raw().find(ChatConstants::CHAT_VIP_FLAG) != std::string::npos)
        title = "[FFF843]VIP" + std::to_string(vip_level) + "[-] ";
    if (!alliance_name.empty()) {
        title += "(" + alliance_name + ")";
        if (LanguageManager::isGameLangRTL())
            title += " ";
    }
    return title + player_name;
}

ZR::OutsideText ChatVO::getDynamic() const
{
    if (!isSystem())
        return {};
    // The first piece is the event's number and its arguments start at piece 1: "5,Ann,Bob" is
    // event 5 with name Ann and targetname Bob. An unknown or unreadable number gives an empty
    // text.
    const auto pieces = Split(msg.Raw(), ',');
    const auto type = ParseIntText<int32_t>(pieces.front());
    if (!type)
        return {};
    auto p = [&](size_t i) { return Piece(pieces, i); };
    switch (*type) {
    // Slots count from 0 and pieces from 1, so "{0}" takes p(1).
    case 1: return Positional(ZR::Translate("alliance.dynamic1"), { p(1) });
    case 2: return Positional(ZR::Translate("alliance.dynamic2"), { p(1) });
    case 3: return Positional(ZR::Translate("alliance.dynamic3"), { p(1) });
    case 4: return Positional(ZR::Translate("alliance.dynamic4"), { p(1), p(2), p(3) });
    case 5: return ZR::Translate("alliance.dynamic5", { { "name", p(1) }, { "targetname", p(2) } });
    case 6: return ZR::Translate("system.chat.appoint", { { "playername", p(1) }, { "allianceofficer", ParseAllianceOfficer(p(2)) } });
    case 7: return ZR::Translate("system.chat.depose", { { "playername", p(1) }, { "allianceofficer", ParseAllianceOfficer(p(2)) } });
    case 8: return ZR::Translate("system.chat.alliance.buildingdefense", { { "player", p(1) }, { "typename", ParseAllianceBuilding(p(2)) } });
    case 9:
    case 10:
    case 11: {
        // The order must follow the event numbers, because the number less 9 is the index: event
        // 10 picks entry 1, the placing text.
        static constexpr std::array<std::string_view, 3> KEYS { "system.chat.alliance.buildingmove", "system.chat.alliance.buildingplace",
            "system.chat.alliance.buildingremove" };
        return ZR::Translate(KEYS[static_cast<size_t>(*type - 9)],
            { { "player", p(1) }, { "typename", ParseAllianceBuilding(p(2)) }, { "x", p(3) }, { "y", p(4) } });
    }
    case 12: return ZR::Translate("alliance.dynamic6", { { "name", p(1) }, { "targetname", p(2) } });
    default: return {};
    }
}

std::string ChatVO::ParseAllianceOfficer(const std::string& value)
{
    const auto title = ParseIntText<int32_t>(value);
    // A number outside the titles stands as its digits, as does a text that is none.
    const std::string name = title ? ZRClient::AllianceTitleName(*title) : value;
    return ZR::Translate("common.alliance." + name);
}

std::string ChatVO::ParseAllianceBuilding(const std::string& value)
{
    const auto typeId = ParseIntText<int32_t>(value);
    // Unlike an officer's title, a building id that cannot be read becomes an empty name.
    return typeId ? ZRClient::AllianceBuildingVO::GetBuildingNameByTypeId(*typeId) : std::string();
}

}
