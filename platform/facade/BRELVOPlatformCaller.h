#pragma once
#include "platform/facade/IPlatForm.h"
#include <functional>

// The maker's own edition: the sign-in succeeds at once, the line-server arguments are
// the account's, the store slots go to the store purchase service and three tracking
// slots to attribution. Every other slot keeps the base's (no effect).
class BRELVOPlatformCaller final : public IPlatForm {
public:
    // The account lives in the game layer above; start-up hands its arguments in.
    explicit BRELVOPlatformCaller(std::function<ZR::Net::ZRArgs()> accountArgs) : m_accountArgs(std::move(accountArgs)) { }

    void ILoginPlatForm() override;
    void ISwitchUser(const std::function<void()>& callback) override;
    void ITrackCastleLevel6Event(int32_t level, int64_t exp) override;
    void ITrackPurchaseEvent(const std::string& contentID, const std::string& contentType, const std::string& revenue,
        const std::string& currency) override;
    void ITrackTutorialCompletionEvent(const std::string& af_success, const std::string& af_content_id) override;
    ZR::Net::ZRArgs ILineSvrArgs() override;
    void IInitIAPForLogic() override;
    std::string IlocalizedPriceString(const std::string& productID) override;
    std::string IoriginalPriceString(const std::string& productID, float percent) override;
    void IBuyProductID(const std::string& productID, int32_t iap_id, const std::shared_ptr<ZRClient::IapVO>& iapVO) override;
    bool IisIAPInitialized() override;
    std::string IGetProductID(const std::string& OriginID) override { return OriginID; }
    void IClearPendingIapDic() override;

private:
    std::function<ZR::Net::ZRArgs()> m_accountArgs;
};
