/*
 * Plays the store's side of the purchasing interfaces, with the test deciding when each answer
 * comes. Initialize only remembers the listener and the configured products; the answering methods
 * call that listener directly, so Initialize has to run before them. A delivery copies a catalogue
 * product, gives it a signed receipt and keeps it open until it is confirmed. The journal records
 * initialisations, purchases and confirmations in call order.
 */
#pragma once
// A store the test drives: products with their prices, an initialisation answered when
// the test says, purchases the test delivers, fails or defers, and open transactions
// delivered again at every later initialisation until they are confirmed.
#include "tests/support/SourcePaths.h"
#include "platform/purchase/Purchasing.h"
#include <boost/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// What the development world's receipt check reads: product and transaction id, signed
// with the world's store key (HMAC-SHA256 in hexadecimal).
inline std::string StoreSignature(const std::string& key, const std::string& productID, const std::string& transactionID)
{
    // The line break keeps the two ids apart: "ab" with "c" signs other bytes than "a" with "bc".
    const std::string message = productID + "\n" + transactionID;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest,
        &length);
    std::string hex;
    // Two digits and the terminating null; a byte of 10 is written "0a", so SHA-256's 32 bytes
    // give 64 characters.
    char byte[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}

// The JSON is put together by hand, so the ids must contain nothing that needs escaping, such as a
// quote or a backslash.
inline std::string StoreReceipt(const std::string& key, const std::string& productID, const std::string& transactionID)
{
    return R"({"product_id":")" + productID + R"(","transaction_id":")" + transactionID + R"(","signature":")"
        + StoreSignature(key, productID, transactionID) + R"("})";
}

#ifdef ZR_DEVSERVER_WORLD
// The development world's store key (requests/purchase.json), "" when it does not read.
inline std::string DevWorldStoreKey()
{
    std::ifstream in(std::string(ZR_DEVSERVER_WORLD) + "/requests/purchase.json");
    std::stringstream text;
    text << in.rdbuf();
    // With an error code the parser reports bad input instead of throwing; a file that can't be
    // opened leaves empty text, which fails to parse and takes the same path to "".
    boost::system::error_code ec;
    const auto v = boost::json::parse(text.str(), ec);
    const auto* store = !ec && v.is_object() ? v.as_object().if_contains("store") : nullptr;
    const auto* key = store && store->is_object() ? store->as_object().if_contains("key") : nullptr;
    return key && key->is_string() ? std::string(key->as_string()) : std::string();
}
#endif

// It must be owned by a shared_ptr, because AnswerReady hands itself out through shared_from_this,
// which throws otherwise.
class ScriptedStore final : public Purchasing::IPurchasingService,
                            public Purchasing::IStoreController,
                            public Purchasing::IExtensionProvider,
                            public Purchasing::IAppleExtensions,
                            public std::enable_shared_from_this<ScriptedStore> {
public:
    std::string key { "scripted-store-key" };
    std::string transactionPrefix { "T" };
    bool apple { false };
    int initStarts { 0 };
    std::vector<std::string> journal;
    std::vector<Purchasing::ProductDefinition> configured;
    // Delivered and not yet confirmed; AnswerReady sends these again.
    std::vector<Purchasing::ProductPtr> open;

    void AddProduct(const std::string& id, const std::string& priceText, double price, const std::string& iso, const std::string& title,
        bool available = true)
    {
        auto p = std::make_shared<Purchasing::Product>();
        p->definition = { id, Purchasing::ProductType::Consumable };
        p->metadata = { priceText, price, iso, title };
        p->availableToPurchase = available;
        // Adding an id a second time replaces the earlier product.
        m_products[id] = p;
    }
    // The six tiers in dollars.
    void AddTiers()
    {
        // One text serves for everything: "4.99" ends the id and gives "$4.99", the price 4.99 and
        // the title "Tier 4.99".
        for (const char* tier : { "0.99", "4.99", "9.99", "19.99", "49.99", "99.99" })
            AddProduct(std::string("com.brelvo.hlv.") + tier, std::string("$") + tier, std::stod(tier), "USD", std::string("Tier ") + tier);
    }

    void Initialize(Purchasing::IStoreListener& listener, const Purchasing::ConfigurationBuilder& builder) override
    {
        ++initStarts;
        // Kept as a bare pointer, so the listener must stay alive as long as the test makes the
        // store answer.
        m_listener = &listener;
        configured = builder.Products();
        journal.push_back("initialize " + std::to_string(configured.size()));
    }
    // The set-up succeeds; open transactions come again.
    void AnswerReady()
    {
        m_listener->OnInitialized(shared_from_this(), shared_from_this());
        // Loops over a copy, since the listener may confirm during ProcessPurchase and that erases
        // from open.
        const auto again = open;
        for (const auto& p : again)
            m_listener->ProcessPurchase({ p });
    }
    void AnswerFailed(Purchasing::InitializationFailureReason reason) { m_listener->OnInitializeFailed(reason); }

    Purchasing::ProductPtr WithID(const std::string& productID) const override
    {
        auto it = m_products.find(productID);
        // A product is found only if it is in the catalogue and was also configured at Initialize;
        // before that the answer is null for each id.
        const bool known = std::any_of(configured.begin(), configured.end(), [&](const auto& d) { return d.id == productID; });
        return it != m_products.end() && known ? it->second : nullptr;
    }
    void InitiatePurchase(const Purchasing::ProductPtr& product) override
    {
        journal.push_back("purchase " + product->definition.id);
        // Only remembered here; the outcome comes when the test calls Deliver, Fail or Defer.
        m_buying = product;
    }
    void ConfirmPendingPurchase(const Purchasing::ProductPtr& product) override
    {
        journal.push_back("confirm " + product->definition.id + " " + product->transactionID);
        // Matched by transaction id, as two open purchases can be of the same product.
        std::erase_if(open, [&](const auto& p) { return p->transactionID == product->transactionID; });
    }
    IAppleExtensions* GetAppleExtensions() override { return apple ? this : nullptr; }
    void RegisterPurchaseDeferredListener(std::function<void(const Purchasing::ProductPtr&)> listener) override { m_deferred = std::move(listener); }

    // The purchase under way (or productID) delivered with a fresh transaction.
    Purchasing::PurchaseProcessingResult Deliver(const std::string& productID = {})
    {
        // Without a productID a purchase must have been initiated first; an unknown productID
        // throws from at().
        auto base = productID.empty() ? m_buying : m_products.at(productID);
        // A copy, so that the transaction and receipt don't end up on the catalogue's product.
        auto p = std::make_shared<Purchasing::Product>(*base);
        // Counts T1, T2 and so on, and is not reset by a new initialisation.
        p->transactionID = transactionPrefix + std::to_string(++m_transactions);
        p->receipt = StoreReceipt(key, p->definition.id, p->transactionID);
        // Must come before ProcessPurchase: a listener that confirms at once then finds the
        // transaction to remove.
        open.push_back(p);
        return m_listener->ProcessPurchase({ p });
    }
    void Fail(Purchasing::PurchaseFailureReason reason, bool withProduct = true)
    {
        // Without the product the listener gets null, for testing a failure that names none.
        m_listener->OnPurchaseFailed(withProduct ? m_buying : nullptr, reason);
    }
    void Defer()
    {
        // Does nothing until a deferred listener has been registered.
        if (m_deferred)
            m_deferred(m_buying);
    }

private:
    std::map<std::string, Purchasing::ProductPtr> m_products;
    Purchasing::IStoreListener* m_listener { nullptr };
    Purchasing::ProductPtr m_buying;
    std::function<void(const Purchasing::ProductPtr&)> m_deferred;
    int m_transactions { 0 };
};

}
