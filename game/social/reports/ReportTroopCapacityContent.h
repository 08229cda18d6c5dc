#pragma once
#include "game/social/reports/SystemReportContent.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// Troops sent back because the place they were sent to had no room for them.
class ReportTroopCapacityContent final : public FixedPictureReport<ReportTroopCapacityJson> {
public:
    std::string title() const override;
    using MessageContentVO::title;
    std::string msgIco() const override;
    std::string SummaryTitle() const override;
    // The descriptive line of the report's row.
    std::string desc() const;
};

}
