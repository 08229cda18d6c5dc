#pragma once
#include "game/social/chat/ITranslator.h"
#include "game/social/mail/MessageContentVO.h"
#include "ui/widgets/RewardVO.h"
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {

// A system mail: an announcement, an event's result or a compensation, often with rewards.
// Its title and body are a translation key with "#"-groups of "name:value" pairs, so each
// player reads them in his own language; text that is no loaded key shows as stored.
class NewsContent final : public MessageContentVO, public TranslatorFields {
public:
    using Pairs = std::map<std::string, std::string>;
    // The key part and the arguments of a stored title or body.
    struct Parsed {
        std::string key;
        Pairs pairs;
    };
    // Split at "#", empty pieces dropped: the first piece is the key; each later piece
    // split at ":", empty pieces dropped, gives name-value pairs in order when it yields an
    // even, non-zero number of parts, and nothing otherwise.
    static Parsed ParseText(std::string_view text);

    // Reserved: the title label always shows the title.
    bool HasTitleLink { false };
    Pairs titlepairs;
    Pairs contentpairs;
    std::string _originContent;
    std::string _title;
    std::string _message;

    std::string title() const override;
    void title(std::string text) override;
    std::string msgIco() const override { return "ico_mail_sys"; }
    std::string SummaryTitle() const override;
    // The title as label markup: what the server wrote prints as it stands (a title holds
    // no links); a loaded key's own text keeps its markup.
    std::string ShownTitle() const;
    // What the mailbox's row shows.
    std::string summary() const override { return ShownTitle(); }
    // The body in the player's language, or as stored.
    std::string Message() const;
    // Message as the body label's markup: what the server wrote (the stored body, the
    // arguments) prints as it stands but for its links; a loaded key's own text keeps its
    // markup.
    std::string ShownMessage() const;
    // The translation as the body label's markup, its links kept.
    std::string ShownTranslation() const;
    // One reward per entry of the mail's reward list; ids without an item row are left out.
    std::vector<RewardPtr> rewards() const;

    ZR::OutsideText source_msg() const override { return Message(); }
    bool canTranslation() const override { return true; }
    bool canshowTips() const override { return false; }

protected:
    bool ParseContent(const std::string& text) override;

private:
    // The stored text unless its key is loaded; then the key's text with the arguments.
    static std::string Localise(const std::string& stored, const std::string& key, const Pairs& arguments);
    // The title's and the body's arguments; forLabel escapes the values the server wrote.
    Pairs TitleArguments(bool forLabel) const;
    Pairs BodyArguments(bool forLabel) const;
};

}
