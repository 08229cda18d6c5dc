#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The in-app purchasing service as the store bridge uses it: a configuration of products,
// an initialisation answered to a listener, a controller that looks products up, starts
// and confirms purchases. This machine has no store: the default service answers as a
// device without one; tests put a scripted store in its place.
namespace Purchasing {

enum class ProductType : int32_t { Consumable, NonConsumable, Subscription };
std::string_view ProductTypeName(ProductType type);

enum class InitializationFailureReason : int32_t { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
std::string_view ReasonName(InitializationFailureReason reason);

enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
std::string_view ReasonName(PurchaseFailureReason reason);

enum class PurchaseProcessingResult : int32_t { Complete, Pending };

struct ProductMetadata {
    std::string localizedPriceString;
    double localizedPrice { 0 };
    std::string isoCurrencyCode;
    std::string localizedTitle;
};

struct ProductDefinition {
    std::string id;
    ProductType type { ProductType::Consumable };
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase { true };
    // Set on a delivered purchase.
    std::string receipt;
    std::string transactionID;
};
using ProductPtr = std::shared_ptr<Product>;

struct PurchaseEventArgs {
    ProductPtr purchasedProduct;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    // Null for an id the store does not know.
    virtual ProductPtr WithID(const std::string& productID) const = 0;
    virtual void InitiatePurchase(const ProductPtr& product) = 0;
    virtual void ConfirmPendingPurchase(const ProductPtr& product) = 0;
};

// Apple stores only: purchases waiting for a parent's approval.
class IAppleExtensions {
public:
    virtual ~IAppleExtensions() = default;
    virtual void RegisterPurchaseDeferredListener(std::function<void(const ProductPtr&)> listener) = 0;
};

class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    // Null where the store has no Apple extension.
    virtual IAppleExtensions* GetAppleExtensions() { return nullptr; }
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // Pending keeps the transaction open at the store until it is confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& e) = 0;
    virtual void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(std::shared_ptr<IStoreController> controller, std::shared_ptr<IExtensionProvider> extensions) = 0;
};

class ConfigurationBuilder final {
public:
    // false (and nothing added) for an id already added.
    bool AddProduct(const std::string& id, ProductType type);
    const std::vector<ProductDefinition>& Products() const { return m_products; }

private:
    std::vector<ProductDefinition> m_products;
};

class IPurchasingService {
public:
    virtual ~IPurchasingService() = default;
    // The answer goes to listener, now or later; the listener outlives the service's use.
    virtual void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) = 0;
};

// The process's service: the storeless one until another is set (null puts it back).
IPurchasingService& Service();
void SetService(std::shared_ptr<IPurchasingService> service);
// Whether a service other than the storeless one is set.
bool HasService();

}
