#pragma once
#include "core/mvc/Proxy.h"
#include "game/alliance/AllianceTipConstants.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The alliance's unread counters behind the red marks of the alliance button and dialog:
// filled from the server, raised by its notices, cleared on leaving; the comments the
// player has seen are remembered on the device.
class AllianceTipProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceTipProxy";
    // The count once kept for the whole device; the first read of a player's own key takes it over.
    static constexpr std::string_view READ_COMMENT_COUNT_KEY = "read_comment_count";
    // The read count of the player's board in his alliance: another player or alliance on the
    // device has its own.
    static std::string ReadCommentCountKey();
    AllianceTipProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceTipProxy> Instance() { return FindRegistered<AllianceTipProxy>(NAME); }

    // The counters kept (buildings are not), by kind.
    std::map<AllianceTipConstants, int32_t> tipsDic { { AllianceTipConstants::RALLY, 0 }, { AllianceTipConstants::HELP, 0 },
        { AllianceTipConstants::MEMBER, 0 }, { AllianceTipConstants::GIFT, 0 }, { AllianceTipConstants::COMMENTS, 0 } };

    // Keys are kinds in decimal text; entries of kinds not kept are skipped. Sends
    // "update_notice_tip"; an absent map does nothing.
    void SeedAllianceTip(const std::optional<std::map<std::string, int32_t>>& counters);
    // One more of that counter, then "update_notice_tip"; a kind not kept does nothing.
    void UpdateAllianceTip(AllianceTipConstants tip);
    // Every counter kept to 0, then "update_notice_tip".
    void ClearTips();
    // Without an alliance (an id of 0 or less, or no player model) ClearTips; otherwise
    // asks the server for the alliance's counters (16071), whose reply seeds them.
    void GetTipList();
    // Some counter is at least 1, the comments counted without those already read.
    bool HaveTips() const;
    // The stored "read_comment_count", 0 when absent.
    int32_t ReadCommentCount() const;
    // The comment counter as the server gave it.
    int32_t GetCommentTotal() const;
    // The counter of the kind for the player's current alliance; 0 for another alliance or
    // a kind not kept; comments without those read, never below 0.
    int32_t GetTipCountByType(int64_t allianceId, AllianceTipConstants tip) const;
    // The comments counted so far become read; then "update_notice_tip".
    void UpdateReadCommmentCount();

private:
    int32_t Count(AllianceTipConstants tip) const;
};
