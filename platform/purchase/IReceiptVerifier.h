#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct IapGDS;

// The store bridge's (ZRPayment) one call up into the game: a delivered receipt checked by
// the game server (request 13200, NetProxy.OnPayment). game/purchase installs it at
// start-up as Service<IReceiptVerifier>. Exactly one of the three answers runs: the
// verified pack's row (null when the reply names none), the server's error number, or
// noticeOnly for a reply that was only a server notice.
class IReceiptVerifier {
public:
    virtual ~IReceiptVerifier() = default;
    virtual void VerifyReceipt(const std::string& receipt_data, int32_t iap_id, const std::string& transaction_id,
        std::function<void(const IapGDS*)> verified, std::function<void(int32_t)> refused, std::function<void()> noticeOnly)
        = 0;
};
