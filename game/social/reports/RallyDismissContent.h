#pragma once
#include "game/social/reports/SystemReportContent.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// The notice that a rally the player joined was dismissed.
class RallyDismissContent final : public SystemReportContent<RallyDismissJson> {
public:
    std::string title() const override;
    void title(std::string text) override { MessageContentVO::title(std::move(text)); }
    std::string msgIco() const override { return "ico_mail_sys"; }
    std::string SummaryTitle() const override;
    // Who dismissed the rally on whom.
    std::string desc() const;
};

}
