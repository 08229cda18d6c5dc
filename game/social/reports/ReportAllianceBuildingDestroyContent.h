#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/SystemReportJson.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// An alliance building was destroyed by another alliance.
class ReportAllianceBuildingDestroyContent final : public MessageContentVO {
public:
    ReportBuildingDestroyJson details;

    std::string title() const override;
    using MessageContentVO::title;
    std::string msgIco() const override;
    // Always the system reports' picture; a set name is kept but not shown.
    std::string headbg() const override { return "msg_8"; }
    void headbg(std::string name) override { m_headbg = std::move(name); }
    std::string SummaryTitle() const override;
    std::string summary() const override { return title(); }
    // The descriptive line of the report's row.
    std::string desc() const;
    int32_t PlayerAvatar() const { return 0; }
    // The destroying alliance, its tag in brackets.
    std::string PlayerName() const;

protected:
    bool ParseContent(const std::string& text) override { return ReadSystemReport(text, details, id); }
    void ParseFail() override { details = {}; }

private:
    std::string m_headbg;
};

}
