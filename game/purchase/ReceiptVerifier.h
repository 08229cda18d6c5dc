#pragma once
#include "platform/purchase/IReceiptVerifier.h"
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

// The store bridge's receipt check: request 13200 through NetProxy.OnPayment. A reply that
// was only a notice runs none of the request's callbacks; the transport reports it by
// command, and replies come back in order, so it answers the oldest check still open.
class ReceiptVerifier final : public IReceiptVerifier {
public:
    void VerifyReceipt(const std::string& receipt_data, int32_t iap_id, const std::string& transaction_id,
        std::function<void(const IapGDS*)> verified, std::function<void(int32_t)> refused, std::function<void()> noticeOnly) override;
    size_t Open() const { return m_open.size(); }
    // The transport's report of a 13200 reply that was only a notice.
    void OnNoticeOnly();

private:
    struct Check {
        uint64_t id;
        std::function<void()> noticeOnly;
    };
    bool Close(uint64_t id);

    std::deque<Check> m_open;
    uint64_t m_next { 0 };
};

// The purchase services of start-up: the receipt check for the store bridge, which hears
// of notice-only replies.
void InstallPurchaseServices();
