#pragma once
#include "game/social/reports/SystemReportContent.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// The player was appointed to an alliance title or removed from it.
class ReportAlliancePointContent final : public SystemReportContent<ReportAppointJson> {
public:
    std::string title() const override;
    using MessageContentVO::title;
    std::string msgIco() const override;
    std::string SummaryTitle() const override;
    // The descriptive line of the report's row.
    std::string desc() const;
};

}
