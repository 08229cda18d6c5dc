#pragma once
#include "engine/HeartbeatWatch.h"
#include "platform/purchase/Purchasing.h"
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct IapGDS;
namespace engine {
class Application;
}
namespace ZRClient {
struct IapVO;
}

// The store bridge: the product configuration, price texts, the purchase start, which pack
// a running purchase is for (in memory and in the preferences, under the store product
// id), and every delivered receipt checked by the game server before the store
// transaction is confirmed. Main thread only.
class IPayment : public Purchasing::IStoreListener {
public:
    static constexpr std::string_view PURCHASE_FAILED = "Purchase {0} Failed. PurchaseFailureReason: {1}";
    static constexpr std::string_view TOAST_ICON = "common_tanhao";

    // The game server's final refusals of a receipt (bad, already used, not for that pack):
    // asked again, it answers the same, so the purchase fails (the transport shows the
    // server's error) and its store transaction is confirmed unpaid.
    static constexpr int32_t INVALID_RECEIPT = 1301;
    static constexpr int32_t USED_RECEIPT = 1302;
    static constexpr int32_t WRONG_PACK = 1303;
    static constexpr std::array<int32_t, 3> FINAL_REFUSALS { INVALID_RECEIPT, USED_RECEIPT, WRONG_PACK };
    static constexpr bool IsFinalRefusal(int32_t error_no)
    {
        return std::find(FINAL_REFUSALS.begin(), FINAL_REFUSALS.end(), error_no) != FINAL_REFUSALS.end();
    }
    // Any other error, or no verdict, is asked again after a wait of the frame clock that
    // doubles each time (1 s, 2 s, 4 s); then the purchase fails, told, and leaves the pending
    // table, so its tier can be bought again. Its transaction stays open (paid, never
    // refused): the store delivers it again at the next start, and its pack is still known.
    static constexpr int32_t RECEIPT_RETRIES = 3;
    static constexpr float RECEIPT_RETRY_WAIT = 1; // seconds
    static constexpr std::string_view UNCONFIRMED_TEXT = "toaster.purchase.unconfirmed";
    // The preference prefix of a failed purchase's pack, by store product id, so that a
    // delivery after a restart still finds it (the pending entry's key is the bare id).
    static constexpr std::string_view FAILED_KEY_PREFIX = "iap_failed.";

    // The six price tiers; the default iap id of tier i is 94000001 + i.
    static constexpr std::array<std::string_view, 6> BrelvoProductID { "com.brelvo.hlv.0.99", "com.brelvo.hlv.4.99", "com.brelvo.hlv.9.99",
        "com.brelvo.hlv.19.99", "com.brelvo.hlv.49.99", "com.brelvo.hlv.99.99" };
    std::shared_ptr<Purchasing::IStoreController> controller;
    std::shared_ptr<Purchasing::IExtensionProvider> extensions;
    std::optional<Purchasing::ConfigurationBuilder> builder;
    bool isIAPiniting { false };
    std::map<std::string, int32_t> pendingIapDic;
    // Iap ids of purchases the store reported failed, kept for a late delivery (mirrored in
    // the preferences under FAILED_KEY_PREFIX).
    std::map<std::string, int32_t> pengingIapDic2FixSCA;

    void OnInitializeFailed(Purchasing::InitializationFailureReason reason) override;
    Purchasing::PurchaseProcessingResult ProcessPurchase(const Purchasing::PurchaseEventArgs& e) override;
    void OnPurchaseFailed(const Purchasing::ProductPtr& product, Purchasing::PurchaseFailureReason reason) override;
    void OnInitialized(std::shared_ptr<Purchasing::IStoreController> controller, std::shared_ptr<Purchasing::IExtensionProvider> extensions) override;

    // "com.brelvo.hlv.4.99" -> "$4.99" while the store does not know the product.
    virtual std::string localizedPriceString(const std::string& productID) const;
    // The price before a discount of percent (1.0 = 100 % more), in "F".
    virtual std::string originalPriceString(const std::string& productID, float percent) const;
    virtual std::string_view ProductPrefix() const { return ""; }
    virtual void BuyProductID(const std::string& productID, int32_t iap_id, const std::shared_ptr<ZRClient::IapVO>& iapVO) { }
    virtual void platformConfigurationBuilder(Purchasing::ConfigurationBuilder&) { }
    virtual void VerifyPurchaseReceiptFromGameServer(const Purchasing::ProductPtr& product, int32_t iap_id);

    void InitIAPForLogic();
    bool isIAPInitialized() const { return controller && extensions; }
    // The soft restart: only the in-memory table goes, with the checks waiting to be asked
    // again (the store delivers those transactions again after its next set-up).
    void ClearPendingIapDic();

    Purchasing::ProductPtr getProduct(const std::string& productID) const;
    bool IsProductPending(const std::string& productID) const { return pendingIapDic.count(productID) > 0; }
    void AddPendingProduct(const std::string& productID, int32_t iapID);
    void DeletePendingProduct(const std::string& productID);
    // Memory, else the preference, the failure table, the default table; then in memory.
    int32_t GetIAPIDFromPendingProduct(const std::string& productID);
    int32_t GetIAPIDefault(const std::string& productID) const;

protected:
    void PurchaseVerifySuccessCallback(const Purchasing::ProductPtr& product, const IapGDS* iapGDS);
    void PurchaseVerifyfailedCallback(const Purchasing::ProductPtr& product, int32_t iap_id, int32_t error_no);
    void CompletePurchase(const Purchasing::ProductPtr& product);
    void SendPurchaseCompleteNoti(const IapGDS* iapGDS);
    void OnDeferred(const Purchasing::ProductPtr& product);
    // The busy mask raised at a purchase's start goes down once, whichever answer ends it.
    void RaiseMask(const std::string& productID);
    void LowerMask(const std::string& productID);
    // The number after the prefix; 0 when there is none.
    float FallbackPrice(const std::string& productID) const;

private:
    void ForgetFailure(const std::string& productID);
    // A check without a verdict: asked again later, or, past the retries, the purchase fails.
    void CheckAgainLater(const Purchasing::ProductPtr& product, int32_t iap_id, const std::string& why);
    void RunDueChecks();

    struct LaterCheck {
        Purchasing::ProductPtr product;
        int32_t iap_id;
        float due; // frame-clock seconds
    };
    std::vector<LaterCheck> m_later;
    // Checks of a product that gave no verdict, since its last verdict.
    std::map<std::string, int32_t> m_unanswered;
    // The heartbeat subscription that runs the later checks.
    engine::HeartbeatWatch m_watch;

    // Products whose busy mask is up.
    std::set<std::string> m_masked;
    // Products whose pending pack came from a failure record, dropped once confirmed.
    std::set<std::string> m_fromFailure;
};
