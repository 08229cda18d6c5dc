#pragma once
#include "core/text/OutsideText.h"
#include "game/social/chat/ITranslator.h"
#include "game/social/mail/MessageContentVO.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// A mail of a private conversation, or the player's copy of a message to the whole
// alliance (type 12). Its text may start with the to-all marker, carry the sender's
// alliance tag after "{#&tag&#}" and end with the sender's "&lang=" tag.
class PrivateContent final : public MessageContentVO, public TranslatorFields {
public:
    static constexpr int64_t ALLIANCE_TOALL = 12;

    // The player sent this mail.
    bool isSelf() const;
    // The other party.
    int32_t playerid() const { return isSelf() ? to_id : from_id; }
    ZR::OutsideText playerName() const { return isSelf() ? to_name : from_name; }
    int32_t playerAvatar() const;
    // The translation while it is shown, else the text.
    ZR::OutsideText ContentDetails() const { return Shown(_content); }

    std::string title() const override;
    void title(std::string text) override { MessageContentVO::title(std::move(text)); }
    std::string msgIco() const override;
    std::string SummaryTitle() const override;
    std::string summary() const override { return _content.Markup(); }

    ZR::OutsideText source_msg() const override { return _content; }
    bool canTranslation() const override;
    bool canshowTips() const override { return !isSelf(); }

protected:
    bool ParseContent(const std::string& text) override;

private:
    ZR::OutsideText _content;
};

}
