#pragma once
#include "game/social/reports/SystemReportContent.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// A healing report: troops healed and troops that died.
class ReportHealingContent final : public FixedPictureReport<ReportHealingJson> {
public:
    std::string title() const override;
    using MessageContentVO::title;
    std::string msgIco() const override;
    std::string SummaryTitle() const override;
    // The descriptive line of the report's row.
    std::string desc() const;
};

}
