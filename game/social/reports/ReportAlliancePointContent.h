#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/SystemReportJson.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// The player was appointed to an alliance title or removed from it.
class ReportAlliancePointContent final : public MessageContentVO {
public:
    ReportAppointJson details;

    std::string title() const override;
    using MessageContentVO::title;
    std::string msgIco() const override;
    std::string SummaryTitle() const override;
    std::string summary() const override { return title(); }
    // The descriptive line of the report's row.
    std::string desc() const;
    int32_t PlayerAvatar() const { return 0; }

protected:
    bool ParseContent(const std::string& text) override { return ReadSystemReport(text, details, id); }
    void ParseFail() override { details = {}; }
};

}
