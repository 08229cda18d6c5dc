#pragma once
#include "core/mvc/Proxy.h"
#include "game/events/ActivityVO.h"
#include "game/events/Activity_PaymentDataVO.h"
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

// The timed activities (events): the list with its main and top-up activity, and the
// pages and ranking logs turned into their client records.
class ActivityProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view ACTIVITY_STATE = "activity_state";
    static constexpr std::string_view UPDATE_ACTIVITY_STATE = "update_activity_state";
    // Stores attr under the preference "activity_state"; then "update_activity_state".
    static void SetActivityAttr(int32_t attr);
    // An event wants the player's attention: the stored state is not 1.
    static bool AttrActive();
    static constexpr std::string_view NAME = "ActivityProxy";
    ActivityProxy() : Proxy(NAME) { }
    static std::shared_ptr<ActivityProxy> Instance() { return FindRegistered<ActivityProxy>(NAME); }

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
    // Then "get_payment_activity_lord_log" (isLord) or "get_payment_activity_log" with the logs.
    void SeedActivityPaymentLog(const std::vector<ZRServer::Activity_PaymentLogServerVO>& list, int32_t type, bool isLord);
};
