#pragma once
#include "engine/HeartbeatWatch.h"
#include "platform/purchase/IReceiptVerifier.h"
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Application;
}

// The store bridge's receipt check: request 13200 through NetProxy.OnPayment. A reply that
// was only a notice runs none of the request's callbacks; the transport reports it by
// command, and replies come back in order, so it answers the oldest check still open. A
// check with no answer after TIME_OUT seconds of the frame clock takes the same road; a
// late answer still runs.
class ReceiptVerifier final : public IReceiptVerifier {
public:
    static constexpr float TIME_OUT = 30.0f;
    void VerifyReceipt(const std::string& receipt_data, int32_t iap_id, const std::string& transaction_id,
        std::function<void(const IapGDS*)> verified, std::function<void(int32_t)> refused, std::function<void()> noticeOnly) override;
    size_t Open() const { return m_open.size(); }
    // The transport's report of a 13200 reply that was only a notice.
    void OnNoticeOnly();

private:
    struct Check {
        uint64_t id;
        std::function<void()> noticeOnly;
        float deadline;
    };
    bool Close(uint64_t id);
    void TimeOut();

    std::deque<Check> m_open;
    uint64_t m_next { 0 };
    // The heartbeat subscription that times the open checks.
    engine::HeartbeatWatch m_watch;
};

// The purchase services of start-up: the receipt check for the store bridge, which hears
// of notice-only replies.
void InstallPurchaseServices();
