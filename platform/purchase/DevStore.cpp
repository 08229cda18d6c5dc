/*
 * Plays the platform store inside a development build. Initialize builds the catalogue from prices
 * found in the product ids and redelivers open purchases; InitiatePurchase queues an answer that
 * AnswerSheet gives on the main queue. A paid purchase stays in m_open until
 * ConfirmPendingPurchase removes it, whatever ProcessPurchase returns. InstallDevStore registers
 * the store when a key is configured.
 */
#include "platform/purchase/DevStore.h"

#if ZR_DEV_BUILD
#include "core/logging/ZRLog.h"
#include "core/storage/ClientConfig.h"
#include "core/text/Digest.h"
#include "core/utils/InvariantNumber.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "platform/purchase/ZRPayment.h"
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <utility>

namespace {

// The price a tier's id names ("com.brelvo.hlv.4.99" -> 4.99); nothing for another id.
std::optional<double> PriceOf(const std::string& productID)
{
    const std::string_view prefix = ZRPayment::PRODUCT_PREFIX;
    // An id equal to the bare prefix names no price and is refused here as well.
    if (productID.size() <= prefix.size() || productID.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const char* first = productID.data() + prefix.size();
    const char* last = productID.data() + productID.size();
    double price = 0;
    const auto [end, ec] = std::from_chars(first, last, price);
    // The number must fill the rest of the id: "4.99x" stops before last and is refused, as are
    // zero, negative and infinite prices.
    if (ec != std::errc() || end != last || !std::isfinite(price) || price <= 0)
        return std::nullopt;
    return price;
}

std::string Receipt(const std::string& key, const std::string& productID, const std::string& transactionID)
{
    // The signature covers the product id, a line break and the transaction id, in that order. A
    // checker must join them the same way to get the same value.
    return R"({"product_id":")" + productID + R"(","transaction_id":")" + transactionID + R"(","signature":")"
        + Utils::HmacSha256Hex(key, productID + "\n" + transactionID) + R"("})";
}

}

std::string DevStore::ConfiguredKey()
{
    // An empty value counts as unset at each step, so the search goes on to the next source.
    if (const char* env = std::getenv(std::string(KEY_ENVIRONMENT).c_str()); env && *env)
        return env;
    if (auto configured = ClientConfig::Setting({ KEY_SETTING }); configured && !configured->empty())
        return *configured;
    if (auto text = engine::Resources::LoadText("config/client"))
        if (auto builtIn = ClientConfig::SettingIn(*text, { KEY_SETTING }); builtIn && !builtIn->empty())
            return *builtIn;
    return {};
}

void DevStore::Initialize(Purchasing::IStoreListener& listener, const Purchasing::ConfigurationBuilder& builder)
{
    // Kept as a plain pointer and not owned: the listener must outlive the store's use of it. A
    // second call replaces listener and catalogue but keeps m_open.
    m_listener = &listener;
    m_products.clear();
    for (const auto& definition : builder.Products()) {
        const auto price = PriceOf(definition.id);
        // A product without a readable price is left out, so WithID answers null for it.
        if (!price)
            continue;
        auto product = std::make_shared<Purchasing::Product>();
        product->definition = definition;
        const std::string text = "$" + ZR::FormatF2(*price);
        product->metadata = { text, *price, "USD", text };
        m_products[definition.id] = product;
    }
    if (m_products.empty()) {
        listener.OnInitializeFailed(Purchasing::InitializationFailureReason::NoProductsAvailable);
        return;
    }
    // The store is its own controller and extension provider. shared_from_this needs a shared_ptr
    // to own the object already, as InstallDevStore arranges.
    listener.OnInitialized(shared_from_this(), shared_from_this());
    // What was paid and never confirmed comes again, as a device's store does at start.
    const auto open = m_open;
    for (const auto& purchase : open)
        m_listener->ProcessPurchase({ purchase });
}

Purchasing::ProductPtr DevStore::WithID(const std::string& productID) const
{
    auto it = m_products.find(productID);
    return it != m_products.end() ? it->second : nullptr;
}

void DevStore::InitiatePurchase(const Purchasing::ProductPtr& product)
{
    if (!product)
        return;
    // Taken at the buy call, not when the sheet answers, so setting nextSheet afterwards affects
    // the following purchase.
    const Sheet sheet = std::exchange(nextSheet, Sheet::Pay);
    // The sheet answers later, as a store's does, never inside the buy call.
    engine::MainQueue().Post([weak = weak_from_this(), product, sheet] {
        if (auto self = weak.lock())
            self->AnswerSheet(product, sheet);
    });
}

void DevStore::AnswerSheet(const Purchasing::ProductPtr& product, Sheet sheet)
{
    if (!m_listener)
        return;
    if (sheet != Sheet::Pay) {
        m_listener->OnPurchaseFailed(
            product, sheet == Sheet::Cancel ? Purchasing::PurchaseFailureReason::UserCancelled : Purchasing::PurchaseFailureReason::PaymentDeclined);
        return;
    }
    // The purchase is a copy: the catalogue product stays without transaction and receipt, and two
    // purchases of one product keep separate ids.
    auto purchase = std::make_shared<Purchasing::Product>(*product);
    purchase->transactionID = NewTransactionID();
    purchase->receipt = Receipt(m_key, purchase->definition.id, purchase->transactionID);
    // Stored before the listener hears of it, so a confirmation given inside ProcessPurchase finds
    // it.
    m_open.push_back(purchase);
    ZRLog::Printf("development store: " + purchase->definition.id + " paid");
    m_listener->ProcessPurchase({ purchase });
}

void DevStore::ConfirmPendingPurchase(const Purchasing::ProductPtr& product)
{
    if (!product)
        return;
    // Matched by transaction id, not by pointer, so another copy of the product confirms it too.
    // An unknown id removes nothing.
    std::erase_if(m_open, [&](const Purchasing::ProductPtr& p) { return p->transactionID == product->transactionID; });
}

std::string DevStore::NewTransactionID()
{
    // Unique across runs too: the devserver refuses a transaction it has seen.
    if (m_run.empty()) {
        // Drawn once per store object; the counter then tells its purchases apart, ending in "-1",
        // "-2" and so on.
        std::random_device device;
        m_run = std::to_string(device()) + std::to_string(device());
    }
    return "dev-" + m_run + "-" + std::to_string(++m_transactions);
}

bool InstallDevStore()
{
    std::string key = DevStore::ConfiguredKey();
    if (key.empty()) {
        ZRLog::PrintfWarning("development store: no store key configured (ZR_DEV_STORE_KEY or dev_store_key), purchases stay unavailable");
        return false;
    }
    Purchasing::SetService(std::make_shared<DevStore>(std::move(key)));
    ZRLog::Printf("development store: in the store's place");
    return true;
}
#endif
