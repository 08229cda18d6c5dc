#pragma once
#include "core/mvc/Proxy.h"
#include "game/events/activity/ActivityVO.h"
#include "game/events/activity/Activity_PaymentDataVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ActivityServerVO;
struct Activity_PaymentDataServerVO;
struct Activity_PaymentLogServerVO;
}

// The timed activities (events): the list with its main and top-up activity, the pages
// and ranking logs turned into their client records, and the device's "something new"
// state.
class ActivityProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "ActivityProxy";
    // Device-wide preferences: this one, and each activity's seen flag under its id.
    static constexpr std::string_view ACTIVITY_STATE = "activity_state";
    static constexpr std::string_view UPDATE_ACTIVITY_STATE = "update_activity_state";
    // The leaderboard rows a log keeps.
    static constexpr size_t LOG_RANK_ROWS = 10;

    ActivityProxy() : Proxy(NAME) { }
    static std::shared_ptr<ActivityProxy> Instance() { return FindRegistered<ActivityProxy>(NAME); }

    // Stores "activity_state" 1 (all seen) or 0, then "update_activity_state".
    static void SetActivityAttr(bool attr);
    // Something new waits: "activity_state" is not there or holds other than 1.
    static bool AttrActive();

    using List = std::vector<ZRClient::ActivityPtr>;

    // The first activity of the last list with time left; replaced by every list.
    ZRClient::ActivityPtr mainActivity;
    // The first activity of the last list that is the top-up one.
    ZRClient::ActivityPtr topupActivity;

    // Ordered by event_id; then "get_activity_list" with it. Nothing for no list.
    std::optional<List> SeedActivity(const std::optional<std::vector<ZRServer::ActivityServerVO>>& list);
    ZRView::PaymentDataPtr SeedPaymentData(const ZRServer::Activity_PaymentDataServerVO& server) const;
    // SeedPaymentData, then "get_payment_activity_info" with the page.
    void SeedActivityPaymentData(const ZRServer::Activity_PaymentDataServerVO& server);
    // Then "get_payment_activity_lord_log" (isLord) or "get_payment_activity_log" with
    // the logs; nothing for no list.
    void SeedActivityPaymentLog(const std::optional<std::vector<ZRServer::Activity_PaymentLogServerVO>>& list, int32_t type, bool isLord);
    // All seen (every seen flag 1; an empty list too) or not; nothing for no list.
    static void UpdateActivityState(const std::optional<List>& list);
};
