#pragma once
#include "game/social/reports/SystemReportContent.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// An alliance building was destroyed by another alliance.
class ReportAllianceBuildingDestroyContent final : public FixedPictureReport<ReportBuildingDestroyJson> {
public:
    std::string title() const override;
    using MessageContentVO::title;
    std::string msgIco() const override;
    std::string SummaryTitle() const override;
    // The descriptive line of the report's row.
    std::string desc() const;
    // The destroying alliance, its tag in brackets.
    std::string PlayerName() const;
};

}
