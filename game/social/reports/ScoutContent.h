#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/ReportRecords.h"
#include "game/social/reports/SystemReportJson.h"
#include <string>
#include <vector>

namespace ZRClient {

// A scout report: what the player's scouts saw at their target.
class ScoutContent final : public MessageContentVO {
public:
    ScoutJson details;

    // The target's bonuses, in the report's order.
    std::vector<ReportBonus> GetScoutBonus() const;

protected:
    bool ParseContent(const std::string& text) override;
    void ParseFail() override { details = {}; }
};

}
