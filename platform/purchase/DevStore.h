#pragma once
#include "core/constants/ZRVersion.h"
#include "platform/purchase/Purchasing.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if ZR_DEV_BUILD
// A development build's store, in the platform store's place when the client plays on the
// development servers (a release build has none). It sells every configured product at
// the price its id names; a purchase sheet answers on the next frame, paid with a receipt
// signed with the development world's store key (the devserver checks it as a game server
// does), or cancelled or declined when nextSheet says so. Transactions stay open until
// confirmed and come again at every later set-up, as a device's store keeps them.
class DevStore final : public Purchasing::IPurchasingService,
                       public Purchasing::IStoreController,
                       public Purchasing::IExtensionProvider,
                       public std::enable_shared_from_this<DevStore> {
public:
    // The store key: this variable, else "dev_store_key" in the client configuration, else
    // in the built-in one (the development world's value). Never logged.
    static constexpr std::string_view KEY_ENVIRONMENT = "ZR_DEV_STORE_KEY";
    static constexpr std::string_view KEY_SETTING = "dev_store_key";
    static std::string ConfiguredKey();

    enum class Sheet { Pay, Cancel, Decline };
    // The answer of the next purchase sheet only; Pay after it.
    Sheet nextSheet { Sheet::Pay };

    explicit DevStore(std::string key) : m_key(std::move(key)) { }

    void Initialize(Purchasing::IStoreListener& listener, const Purchasing::ConfigurationBuilder& builder) override;
    Purchasing::ProductPtr WithID(const std::string& productID) const override;
    void InitiatePurchase(const Purchasing::ProductPtr& product) override;
    void ConfirmPendingPurchase(const Purchasing::ProductPtr& product) override;

    size_t OpenTransactions() const { return m_open.size(); }

private:
    void AnswerSheet(const Purchasing::ProductPtr& product, Sheet sheet);
    std::string NewTransactionID();

    std::string m_key;
    Purchasing::IStoreListener* m_listener { nullptr };
    std::map<std::string, Purchasing::ProductPtr> m_products;
    std::vector<Purchasing::ProductPtr> m_open;
    std::string m_run;
    uint64_t m_transactions { 0 };
};

// Puts the development store in the store's place, with the configured key; false (the
// storeless device kept) when no key is configured.
bool InstallDevStore();
#endif
