#pragma once
#include "core/mvc/Proxy.h"
#include "game/alliance/AllianceTipConstants.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The alliance's unread counters; so far what the server's counter map sets, and their
// clearing when the player has no alliance.
class AllianceTipProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceTipProxy";
    AllianceTipProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceTipProxy> Instance() { return FindRegistered<AllianceTipProxy>(NAME); }

    // The counters kept (buildings are not), by kind.
    std::map<AllianceTipConstants, int32_t> tips { { AllianceTipConstants::RALLY, 0 }, { AllianceTipConstants::HELP, 0 },
        { AllianceTipConstants::MEMBER, 0 }, { AllianceTipConstants::GIFT, 0 }, { AllianceTipConstants::COMMENTS, 0 } };

    // Keys are kinds in decimal text; entries of kinds not kept are skipped. Sends
    // "update_notice_tip"; an absent map does nothing.
    void SeedAllianceTip(const std::optional<std::map<std::string, int32_t>>& counters);
    // One more of that counter when it is kept; then "update_notice_tip".
    void UpdateAllianceTip(AllianceTipConstants tip);
    // Every counter kept to 0, then "update_notice_tip".
    void ClearTips();
    // Without an alliance (no player model counts as none) ClearTips; in an alliance asks
    // the server for the alliance's counters (16071), whose reply seeds them.
    void GetTipList();
    // Some kept counter is at least 1.
    bool HaveTips() const;
    // The counter of the kind for the player's current alliance; 0 for another alliance.
    int32_t GetTipCountByType(int64_t allianceId, AllianceTipConstants tip) const;
};
