#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/SystemReportJson.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// The notice that a rally the player joined was dismissed.
class RallyDismissContent final : public MessageContentVO {
public:
    RallyDismissJson details;

    std::string title() const override;
    void title(std::string text) override { MessageContentVO::title(std::move(text)); }
    std::string msgIco() const override { return "ico_mail_sys"; }
    std::string SummaryTitle() const override;
    std::string summary() const override { return title(); }
    // Who dismissed the rally on whom.
    std::string desc() const;
    int32_t PlayerAvatar() const { return 0; }

protected:
    bool ParseContent(const std::string& text) override { return ReadSystemReport(text, details, id); }
    void ParseFail() override { details = {}; }
};

}
