#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/SystemReportJson.h"
#include "game/troops/TroopVO.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZRClient {

// A report of the player's troops residing on a map cell.
class ResideContent final : public MessageContentVO {
public:
    ResideJson details;

    std::string msgIco() const override { return "ico_mail_occpy"; }
    std::string headbg() const override { return "msg_4"; }
    void headbg(std::string name) override { MessageContentVO::headbg(std::move(name)); }
    std::string SummaryTitle() const override;
    std::string summary() const override { return subTitle(); }

    std::string subTitle() const;
    int32_t x() const { return details.x; }
    int32_t y() const { return details.y; }
    // Plain decimal, no separators.
    std::string troopcount() const { return std::to_string(details.troops_total); }
    // Every entry in the report's order, the key "0" too; built once. Keys that are no
    // type id are skipped (logged).
    const std::vector<TroopPtr>& troops() const;

protected:
    bool ParseContent(const std::string& text) override;
    void ParseFail() override;

private:
    mutable std::optional<std::vector<TroopPtr>> m_troops;
};

}
