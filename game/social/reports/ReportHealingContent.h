#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/SystemReportJson.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// A healing report: troops healed and troops that died.
class ReportHealingContent final : public MessageContentVO {
public:
    ReportHealingJson details;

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

protected:
    bool ParseContent(const std::string& text) override { return ReadSystemReport(text, details, id); }
    void ParseFail() override { details = {}; }

private:
    std::string m_headbg;
};

}
