#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/SystemReportJson.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// An alliance notice: an invitation to join, a rejected application or a removal. For an
// invitation the mail's reward_time holds the answer: 0 until answered, then the status
// the server returned.
class AllianceContent final : public MessageContentVO {
public:
    using AllianceReportJson = ::AllianceReportJson;
    static constexpr int32_t TYPE_INVITATION = 9;
    static constexpr int32_t TYPE_APPLY_REJECTED = 10;
    static constexpr int32_t TYPE_KICKED_OUT = 11;

    AllianceReportJson details;

    std::string title() const override;
    void title(std::string text) override { MessageContentVO::title(std::move(text)); }
    std::string msgIco() const override { return "ico_mail_alliance"; }
    std::string SummaryTitle() const override;
    std::string summary() const override { return title(); }
    // Who did what with which alliance, in the player's language.
    std::string desc() const;
    int32_t PlayerAvatar() const { return 0; }
    // An invitation not answered yet.
    bool haveButtons() const { return details.message_type == TYPE_INVITATION && reward_time == 0; }
    int64_t allianceId() const { return details.alliance_id; }
    int64_t invite_id() const { return details.invite_id; }

protected:
    bool ParseContent(const std::string& text) override { return ReadSystemReport(text, details, id); }
    void ParseFail() override { details = {}; }
};

}
