/*
 * Takes a purchase from the store's delivery to its confirmation. ProcessPurchase finds the pack
 * id for the product and asks the receipt verifier; success or a final refusal ends in
 * CompletePurchase, while other errors and missing verdicts go to CheckAgainLater and come back
 * through RunDueChecks. The store is told to close a purchase only in CompletePurchase, so an
 * unfinished one can be delivered again. Pack ids live in pendingIapDic and in PlayerPrefs, and
 * failed purchases have a second pair of records. The code counts on running on one thread.
 */
#include "platform/purchase/IPayment.h"
#include "content/tables/ItemTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/services/IToasterProxy.h"
#include "core/services/Service.h"
#include "core/text/Currencies.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "engine/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/facade/ZRPlatform.h"
#include "platform/purchase/IAPCompletedNotication.h"
#include "platform/purchase/IReceiptVerifier.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

void CountedIndicator(std::string_view name)
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ScreenIndicatorNotification>(name, true, false));
}

void Toast(const std::string& text, float delay)
{
    if (auto toaster = IToasterProxy::Instance())
        toaster->ShowToaster(text, std::string(IPayment::TOAST_ICON), delay);
}

// The decimal price as the store's invariant text: "9.99".
std::string DecimalText(double price)
{
    char buffer[64];
    // Gives the shortest text that reads back as the same double, with a point in every locale:
    // 5.0 becomes "5", not "5.00".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, price);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string Replace(std::string text, std::string_view from, std::string_view to)
{
    // An empty pattern is found at every position, so the loop below would not end.
    if (from.empty())
        return text;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}

void IPayment::InitIAPForLogic()
{
    // The product list is built on the first call and reused by later ones, such as a new try
    // after a failed set-up.
    if (!builder) {
        builder.emplace();
        for (const auto id : BrelvoProductID)
            builder->AddProduct(ZRPlatform::Instance()->GetProductID(std::string(id)), Purchasing::ProductType::Consumable);
        platformConfigurationBuilder(*builder);
    }
    // A call during a running set-up does nothing; OnInitialized and OnInitializeFailed both clear
    // the flag.
    if (isIAPiniting)
        return;
    // Set before the start: a store that answers at once must find it to clear.
    isIAPiniting = true;
    ZRLog::Printf("store set-up started");
    Purchasing::Service().Initialize(*this, *builder);
}

void IPayment::OnInitialized(std::shared_ptr<Purchasing::IStoreController> storeController, std::shared_ptr<Purchasing::IExtensionProvider> provider)
{
    controller = std::move(storeController);
    extensions = std::move(provider);
    // Cleared before IAP_INITIALIZED goes out, so its receivers find the set-up finished and the
    // controller in place.
    isIAPiniting = false;
    if (extensions)
        if (auto* apple = extensions->GetAppleExtensions())
            apple->RegisterPurchaseDeferredListener([this](const Purchasing::ProductPtr& product) { OnDeferred(product); });
    ZRLog::Printf("store set-up done");
    DefaultNotication::Send(DefaultNotication::IAP_INITIALIZED);
}

void IPayment::OnInitializeFailed(Purchasing::InitializationFailureReason reason)
{
    ZRLog::PrintfWarning("store set-up failed: " + std::string(Purchasing::ReasonName(reason)));
    Toast(std::string(Purchasing::ReasonName(reason)), 2.0f);
    // Without a controller getProduct answers null, and the price methods fall back to the price
    // in the product id.
    controller.reset();
    extensions.reset();
    isIAPiniting = false;
}

void IPayment::OnDeferred(const Purchasing::ProductPtr& product)
{
    ZRLog::Printf("purchase deferred: " + (product ? product->definition.id : std::string()));
}

void IPayment::ClearPendingIapDic()
{
    // Clears memory only. The ids saved in PlayerPrefs stay, so GetIAPIDFromPendingProduct can
    // still resolve a purchase delivered later.
    pendingIapDic.clear();
    m_later.clear();
    m_unanswered.clear();
    m_watch.Stop();
}


Purchasing::ProductPtr IPayment::getProduct(const std::string& productID) const
{
    return controller ? controller->WithID(productID) : nullptr;
}

float IPayment::FallbackPrice(const std::string& productID) const
{
    // Removing the prefix leaves the number: the prefix followed by "4.99" gives 4.99. Trailing
    // text makes the whole result 0.
    const std::string number = Replace(productID, ProductPrefix(), "");
    float price = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), price);
    // The id comes with the server's pack lists: one that names no price costs 0 here.
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(price))
        return 0;
    return price;
}

std::string IPayment::localizedPriceString(const std::string& productID) const
{
    if (auto product = getProduct(productID))
        return product->metadata.localizedPriceString;
    // Before the store knows the product, the prefix is simply exchanged for "$", so an id ending
    // in "4.99" shows "$4.99".
    return Replace(productID, ProductPrefix(), "$");
}

std::string IPayment::originalPriceString(const std::string& productID, float percent) const
{
    std::string symbol = "$";
    float price = FallbackPrice(productID);
    if (auto product = getProduct(productID)) {
        symbol = Utils::getCurrency(product->metadata.isoCurrencyCode);
        price = static_cast<float>(product->metadata.localizedPrice);
    }
    // percent is a fraction added on top: 0.5 with a price of 10 gives 15, and 0 leaves the price
    // as it is.
    return symbol + ZR::FormatF2(static_cast<double>((percent + 1) * price));
}

void IPayment::AddPendingProduct(const std::string& productID, int32_t iapID)
{
    // Written to memory and to PlayerPrefs under the bare product id; the saved copy is what a
    // delivery after a restart finds. A second call for the same product replaces the pack id.
    pendingIapDic[productID] = iapID;
    engine::PlayerPrefs::SetInt(productID, iapID);
}

void IPayment::DeletePendingProduct(const std::string& productID)
{
    pendingIapDic.erase(productID);
    if (engine::PlayerPrefs::HasKey(productID))
        engine::PlayerPrefs::DeleteKey(productID);
}

int32_t IPayment::GetIAPIDefault(const std::string& productID) const
{
    // The pack id follows from the position in BrelvoProductID: the first entry gives 94000001,
    // the third 94000003. Reordering the list would change which pack a product stands for. An id
    // outside the list gives 0.
    for (size_t i = 0; i < BrelvoProductID.size(); ++i)
        if (BrelvoProductID[i] == productID)
            return 94000001 + static_cast<int32_t>(i);
    return 0;
}

int32_t IPayment::GetIAPIDFromPendingProduct(const std::string& productID)
{
    // The sources are asked from the most to the least direct: pending in memory, pending in
    // PlayerPrefs, failed in memory, failed in PlayerPrefs, then the default by position. The
    // first that has the product decides, even when its value is 0.
    if (auto it = pendingIapDic.find(productID); it != pendingIapDic.end())
        return it->second;
    int32_t iapID = 0;
    const std::string failedKey = std::string(FAILED_KEY_PREFIX) + productID;
    if (engine::PlayerPrefs::HasKey(productID))
        iapID = engine::PlayerPrefs::GetInt(productID);
    else if (auto failed = pengingIapDic2FixSCA.find(productID); failed != pengingIapDic2FixSCA.end()) {
        iapID = failed->second;
        // Remembers that the id came from a failure record, so CompletePurchase knows to remove
        // that record.
        m_fromFailure.insert(productID);
    } else if (engine::PlayerPrefs::HasKey(failedKey)) {
        iapID = engine::PlayerPrefs::GetInt(failedKey);
        m_fromFailure.insert(productID);
    } else
        iapID = GetIAPIDefault(productID);
    // Kept in memory only, so repeated deliveries get the same pack id until the entry is removed.
    pendingIapDic[productID] = iapID;
    return iapID;
}

Purchasing::PurchaseProcessingResult IPayment::ProcessPurchase(const Purchasing::PurchaseEventArgs& e)
{
    // One thread: the resolution and the request start need no lock to stay together.
    if (!e.purchasedProduct) {
        ZRLog::PrintfError("store delivery without a product, ignored");
        return Purchasing::PurchaseProcessingResult::Pending;
    }
    const int32_t iapID = GetIAPIDFromPendingProduct(e.purchasedProduct->definition.id);
    VerifyPurchaseReceiptFromGameServer(e.purchasedProduct, iapID);
    // Pending on every path: the store must keep the purchase open until the receipt check has
    // ended and CompletePurchase confirms it.
    return Purchasing::PurchaseProcessingResult::Pending;
}

void IPayment::VerifyPurchaseReceiptFromGameServer(const Purchasing::ProductPtr& product, int32_t iap_id)
{
    auto verifier = Service<IReceiptVerifier>::Get();
    if (!verifier) {
        ZRLog::PrintfError("purchase of " + product->definition.id + ": no receipt check installed, left pending");
        return;
    }
    ZRLog::Printf("purchase of " + product->definition.id + " delivered, pack " + std::to_string(iap_id) + ": checking the receipt");
    // The callbacks hold the product by shared pointer, so it lives until the answer comes. They
    // stand for a good receipt, an error number and no verdict, in this order.
    verifier->VerifyReceipt(
        product->receipt, iap_id, product->transactionID, [this, product](const IapGDS* row) { PurchaseVerifySuccessCallback(product, row); },
        [this, product, iap_id](int32_t error_no) { PurchaseVerifyfailedCallback(product, iap_id, error_no); },
        [this, product, iap_id] { CheckAgainLater(product, iap_id, "no verdict"); });
}

void IPayment::PurchaseVerifySuccessCallback(const Purchasing::ProductPtr& product, const IapGDS* iapGDS)
{
    ZRPlatform::Instance()->TrackPurchaseEvent(product->definition.id, std::string(Purchasing::ProductTypeName(product->definition.type)),
        DecimalText(product->metadata.localizedPrice), product->metadata.isoCurrencyCode);
    // Completed before the notification, so its receivers see the pending records already cleared.
    CompletePurchase(product);
    SendPurchaseCompleteNoti(iapGDS);
}

void IPayment::PurchaseVerifyfailedCallback(const Purchasing::ProductPtr& product, int32_t iap_id, int32_t error_no)
{
    // Only a final refusal may close the purchase. Any other error leaves it open with the store
    // and is asked again.
    if (!IsFinalRefusal(error_no)) {
        CheckAgainLater(product, iap_id, "error " + std::to_string(error_no));
        return;
    }
    ZRLog::PrintfWarning(
        "purchase of " + product->definition.id + ", pack " + std::to_string(iap_id) + ": receipt refused, error " + std::to_string(error_no));
    // The player is told by the transport, which shows the server's error.
    CompletePurchase(product);
}

void IPayment::CheckAgainLater(const Purchasing::ProductPtr& product, int32_t iap_id, const std::string& why)
{
    const std::string& id = product->definition.id;
    // The full-screen indicator of its start goes at the first miss; the checks go on behind.
    LowerMask(id);
    // A new entry starts at 0, so the first miss counts as 1. With RECEIPT_RETRIES at 3, for
    // example, misses 1 to 3 would queue a retry and the fourth would give up.
    const int32_t missed = ++m_unanswered[id];
    if (missed > RECEIPT_RETRIES) {
        ZRLog::PrintfWarning("purchase of " + id + ", pack " + std::to_string(iap_id) + ": receipt check " + why + " after "
            + std::to_string(RECEIPT_RETRIES) + " retries, failed; the store delivers it again at the next start");
        // Giving up clears the count and the memory entry but neither confirms the purchase nor
        // deletes the saved pack id. A new delivery therefore starts with a full set of retries
        // and can still find its pack.
        m_unanswered.erase(id);
        pendingIapDic.erase(id);
        Toast(ZR::Translate(UNCONFIRMED_TEXT), 0);
        return;
    }
    // The wait doubles with each miss: one, two, then four times RECEIPT_RETRY_WAIT.
    const float wait = RECEIPT_RETRY_WAIT * static_cast<float>(1 << (missed - 1));
    ZRLog::PrintfWarning("purchase of " + id + ", pack " + std::to_string(iap_id) + ": receipt check " + why + ", asked again in "
        + std::to_string(static_cast<int>(wait)) + " s");
    m_later.push_back({ product, iap_id, engine::Time::TimeSinceStart() + wait });
    m_watch.Start([this] { RunDueChecks(); });
}

void IPayment::RunDueChecks()
{
    // The tolerance lets frames of a tenth of a second reach a wait of one.
    constexpr float tolerance = 1e-4f;
    const float now = engine::Time::TimeSinceStart() + tolerance;
    // Due checks are moved out of m_later before any is asked. An answer given inside the call can
    // queue a new check, which would invalidate the iterators of a loop over m_later.
    std::vector<LaterCheck> due;
    for (auto it = m_later.begin(); it != m_later.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = m_later.erase(it);
        } else {
            ++it;
        }
    }
    // Stopped before the checks run, so one that queues itself again can start the watch afresh.
    if (m_later.empty())
        m_watch.Stop();
    // A check answered meanwhile (a late reply) has nothing left to ask.
    for (const auto& check : due)
        if (IsProductPending(check.product->definition.id))
            VerifyPurchaseReceiptFromGameServer(check.product, check.iap_id);
}



void IPayment::CompletePurchase(const Purchasing::ProductPtr& product)
{
    const std::string& id = product->definition.id;
    // After a failed set-up there is no controller to tell; the local records are cleared all the
    // same.
    if (controller)
        controller->ConfirmPendingPurchase(product);
    DeletePendingProduct(id);
    m_unanswered.erase(id);
    // The failure record goes only if the pack id was read from it; a product resolved from its
    // pending entry keeps an older failure record.
    if (m_fromFailure.erase(id))
        ForgetFailure(id);
    LowerMask(id);
}

void IPayment::ForgetFailure(const std::string& productID)
{
    // Both copies must go, or the next lookup would find the failed purchase again.
    pengingIapDic2FixSCA.erase(productID);
    const std::string key = std::string(FAILED_KEY_PREFIX) + productID;
    if (engine::PlayerPrefs::HasKey(key))
        engine::PlayerPrefs::DeleteKey(key);
}

void IPayment::RaiseMask(const std::string& productID)
{
    // The set lets each product raise the indicator once, however often this is called, so one
    // LowerMask balances it.
    if (m_masked.insert(productID).second)
        CountedIndicator(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR);
}

void IPayment::LowerMask(const std::string& productID)
{
    if (m_masked.erase(productID))
        CountedIndicator(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR);
}

void IPayment::SendPurchaseCompleteNoti(const IapGDS* iapGDS)
{
    // The notification takes its own copy of the row, so the pointer need not outlive this call.
    // Without a row nothing is sent.
    if (iapGDS)
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<IAPCompletedNotication>(*iapGDS));
}

void IPayment::OnPurchaseFailed(const Purchasing::ProductPtr& product, Purchasing::PurchaseFailureReason reason)
{
    if (product) {
        const std::string& id = product->definition.id;
        // Read before DeletePendingProduct below, which removes the entries this lookup asks
        // first.
        const int32_t iapID = GetIAPIDFromPendingProduct(id);
        // The pack id moves from the pending to the failure records, in memory and in PlayerPrefs,
        // so a delivery that still arrives after the failure resolves to the right pack.
        pengingIapDic2FixSCA[id] = iapID;
        engine::PlayerPrefs::SetInt(std::string(FAILED_KEY_PREFIX) + id, iapID);
        // The lookup above may have set this mark. It is dropped so that only a later delivery
        // that reads the new record leads to its removal.
        m_fromFailure.erase(id);
        DeletePendingProduct(id);
        // {0} is filled first with the product's title, then {1} with the reason.
        const std::string text = Replace(Replace(std::string(PURCHASE_FAILED), "{0}", product->metadata.localizedTitle), "{1}",
            Purchasing::ReasonName(reason));
        ZRLog::PrintfWarning(text);
        Toast(text, 0);
        // One hide goes out either way: through LowerMask if this product raised the indicator,
        // otherwise through the call at the end, which also serves a failure without a product.
        if (m_masked.count(id)) {
            LowerMask(id);
            return;
        }
    }
    CountedIndicator(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR);
}
