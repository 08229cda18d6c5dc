#pragma once
#include "game/items/ItemVO.h"
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/SystemReportJson.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZRClient {

// What a stay at a merchant station on the map yielded: where, from when to when, and the
// items.
class MerchantStationContent final : public MessageContentVO {
public:
    MerchantStationJson details;

    std::string title() const override { return SummaryTitle(); }
    using MessageContentVO::title;
    std::string msgIco() const override { return "ico_mail_gether"; }
    std::string headbg() const override { return "msg_2"; }
    void headbg(std::string name) override { m_headbg = std::move(name); }
    std::string SummaryTitle() const override;
    std::string summary() const override;
    int32_t x() const { return details.x; }
    int32_t y() const { return details.y; }
    int32_t startTime() const { return details.start_time; }
    int32_t endTime() const { return details.end_time; }
    // Built on first use, in the order of the rewards; ids below 1 are none.
    const std::vector<ItemPtr>& items() const;

protected:
    bool ParseContent(const std::string& text) override;
    void ParseFail() override;

private:
    std::string m_headbg;
    mutable std::optional<std::vector<ItemPtr>> m_items;
};

}
