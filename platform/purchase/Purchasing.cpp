/*
 * Gives the purchasing enums their fixed names, keeps the product list free of duplicate ids and
 * holds the process-wide service slot. Service() reads the slot on every call and falls back to a
 * service that fails each initialisation, so callers get a usable reference before anything is
 * installed.
 */
#include "platform/purchase/Purchasing.h"
#include <algorithm>
#include <array>
#include <utility>

namespace Purchasing {

std::string_view ProductTypeName(ProductType type)
{
    switch (type) {
    case ProductType::Consumable:
        return "Consumable";
    case ProductType::NonConsumable:
        return "NonConsumable";
    case ProductType::Subscription:
        return "Subscription";
    }
    return "Consumable";
}

std::string_view ReasonName(InitializationFailureReason reason)
{
    // The names follow the order of the enumerators, so a new reason needs the same position in
    // both lists; value 1 gives "NoProductsAvailable".
    constexpr std::array<std::string_view, 3> NAMES { "PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown" };
    // A negative value turns into a huge size_t here, so the single upper-bound test below rejects
    // it too.
    const auto i = static_cast<size_t>(reason);
    return i < NAMES.size() ? NAMES[i] : "PurchasingUnavailable";
}

std::string_view ReasonName(PurchaseFailureReason reason)
{
    constexpr std::array<std::string_view, 8> NAMES { "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable", "SignatureInvalid",
        "UserCancelled", "PaymentDeclined", "DuplicateTransaction", "Unknown" };
    const auto i = static_cast<size_t>(reason);
    return i < NAMES.size() ? NAMES[i] : "Unknown";
}

bool ConfigurationBuilder::AddProduct(const std::string& id, ProductType type)
{
    // An id added twice keeps the type of its first entry.
    if (std::any_of(m_products.begin(), m_products.end(), [&](const ProductDefinition& p) { return p.id == id; }))
        return false;
    m_products.push_back({ id, type });
    return true;
}

namespace {

// A device without a store: every initialisation fails at once.
class StorelessService final : public IPurchasingService {
public:
    void Initialize(IStoreListener& listener, const ConfigurationBuilder&) override
    {
        // The answer comes before Initialize returns, so the listener must be ready for it when it
        // calls.
        listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    }
};

std::shared_ptr<IPurchasingService>& Slot()
{
    static std::shared_ptr<IPurchasingService> slot;
    return slot;
}

}

IPurchasingService& Service()
{
    static StorelessService storeless;
    auto& slot = Slot();
    // The reference is good only while the slot keeps that service, so fetch it again after
    // SetService.
    return slot ? *slot : storeless;
}

void SetService(std::shared_ptr<IPurchasingService> service) { Slot() = std::move(service); }

bool HasService() { return Slot() != nullptr; }

}
