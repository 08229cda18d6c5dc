/*
 * Turns an alliance notice's message_type into translated text. Each getter looks the type up in
 * one table and translates the key it needs, so a new kind of notice needs a row there rather than
 * another branch.
 */
#include "game/social/mail/AllianceContent.h"
#include "core/text/PlayerText.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include <array>
#include <string_view>

namespace ZRClient {

namespace {

struct NoticeTexts {
    int32_t type;
    std::string_view summaryTitle, summary, desc;
};

// "summarytile" is the key as the translation table spells it.
constexpr std::array<NoticeTexts, 3> TEXTS { {
    { AllianceContent::TYPE_INVITATION, "message.invite.summarytile", "message.invite.summary", "message.invite.desc" },
    { AllianceContent::TYPE_APPLY_REJECTED, "message.reject.summarytitle", "message.reject.summary", "message.reject.desc" },
    { AllianceContent::TYPE_KICKED_OUT, "message.quit.summarytitle", "message.quit.summary", "message.quit.desc" },
} };

// Null for a type without a row; the getters then return an empty string instead of translating a
// missing key.
const NoticeTexts* TextsOf(int32_t type)
{
    for (const auto& t : TEXTS)
        if (t.type == type)
            return &t;
    return nullptr;
}

}

std::string AllianceContent::title() const
{
    const auto* texts = TextsOf(details.message_type);
    return texts ? ZR::Translate(texts->summary) : std::string();
}

std::string AllianceContent::SummaryTitle() const
{
    const auto* texts = TextsOf(details.message_type);
    return texts ? ZR::Translate(texts->summaryTitle) : std::string();
}

std::string AllianceContent::desc() const
{
    const auto* texts = TextsOf(details.message_type);
    if (!texts)
        return {};
    // The translation fills its "player" and "alliance" placeholders by name, so these keys must
    // match those in the translated text.
    return ZR::Translate(texts->desc, { { "player", from_name.Markup() }, { "alliance", Utils::AddBrackets(details.alliance_tag, details.alliance_name) } });
}

}
