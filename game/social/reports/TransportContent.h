#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/ReportRecords.h"
#include "game/social/reports/SystemReportJson.h"
#include <string>
#include <utility>

namespace ZRClient {

// A report of a resource help between two players, worded for the sender or the receiver.
class TransportContent final : public MessageContentVO {
public:
    TransportJson details;

    std::string title() const override;
    void title(std::string text) override { MessageContentVO::title(std::move(text)); }
    std::string msgIco() const override { return "ico_mail_gether"; }
    std::string headbg() const override { return "msg_2"; }
    void headbg(std::string name) override { MessageContentVO::headbg(std::move(name)); }
    std::string SummaryTitle() const override { return title(); }
    std::string summary() const override;

    bool IsSender() const;
    ReportResourceVO wood() const;
    ReportResourceVO food() const;
    ReportResourceVO stone() const;
    ReportResourceVO ore() const;
    // The delivery's "time ago", not the mail's.
    std::string formatTransportTime() const;

protected:
    bool ParseContent(const std::string& text) override { return ReadSystemReport(text, details, id); }
    void ParseFail() override { details = {}; }
};

}
