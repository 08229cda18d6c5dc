/*
 * Turns the raw text of a mail into the text and language tag shown for it, and picks its title
 * and icon. ParseContent stores both results; canTranslation later compares that language with the
 * game's. Direction comes from isSelf, worked out at each call from the current player, while
 * whole-alliance messages take fixed titles and the player's own avatar.
 */
#include "game/social/mail/PrivateContent.h"
#include "content/LanguageManager.h"
#include "content/WordFilterSystem.h"
#include "core/text/ChatText.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/ChatConstants.h"

namespace ZRClient {

namespace {

int32_t IconNumber(const std::string& icon) { return ParseIntText<int32_t>(icon).value_or(0); }

}

bool PrivateContent::isSelf() const
{
    // Without a player proxy the mail counts as received.
    auto player = PlayerProxy::Instance();
    return player && player->playerId() == from_id;
}

int32_t PrivateContent::playerAvatar() const { return IconNumber(from_icon); }

std::string PrivateContent::title() const
{
    return type == ALLIANCE_TOALL ? ZR::Translate("common.alliancetoall") : SummaryTitle();
}

std::string PrivateContent::SummaryTitle() const
{
    return type == ALLIANCE_TOALL ? ZR::Translate("common.broadcastmessage") : playerName().Markup();
}

std::string PrivateContent::msgIco() const
{
    if (type == ALLIANCE_TOALL) {
        auto player = PlayerProxy::Instance();
        return PlayerProxy::getIcoPath(player ? player->Avatar() : 0);
    }
    return PlayerProxy::getIcoPath(IconNumber(isSelf() ? to_icon : from_icon));
}

bool PrivateContent::canTranslation() const { return !isSelf() && m_from_lang != LanguageManager::GetGameLangISOCode(); }

bool PrivateContent::ParseContent(const std::string& source)
{
    std::string text = source;
    const auto vip = ChatConstants::CHAT_VIP_FLAG;
    if (text.find(vip) != std::string::npos) {
        const std::string with = type == ALLIANCE_TOALL ? std::string() : ZR::Translate("common.toallmsg");
        // The search resumes behind the inserted text, so a translation that contained the marker
        // could not loop forever.
        for (size_t at = text.find(vip); at != std::string::npos; at = text.find(vip, at + with.size()))
            text.replace(at, vip.size(), with);
    }
    if (auto filter = WordFilterSystem::Ins())
        text = filter->replaceSensitive(text, 0);
    // The language is read before the split below: its tag ends the text, so the first piece would
    // no longer hold it.
    m_from_lang = Utils::GetTagFromContent(ChatConstants::TRANSLATION_FLAG, text);
    const auto tag = ChatConstants::CHAT_ALLIANCE_FLAG;
    if (text.find(tag) != std::string::npos) {
        // The first piece that is not empty: a text starting with the marker keeps the tag.
        std::string first;
        size_t start = 0;
        // A marker at the very end leaves start equal to the size, where substr still yields an
        // empty piece and the loop breaks.
        while (first.empty() && start <= text.size()) {
            const size_t at = text.find(tag, start);
            first = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
            if (at == std::string::npos)
                break;
            start = at + tag.size();
        }
        _content = first;
        // Nothing but markers: no text to show.
        return !first.empty();
    }
    _content = text;
    return true;
}

}
