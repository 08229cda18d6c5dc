// Store purchases: receipt validation and the purchase answers the server pushes, the
// three offer lists, and the gold a time card pays each day.
#include "core/mvc/DefaultNotication.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRNet.h"
#include "game/purchase/PaymentProxy.h"
#include "content/records/PaymentRecords.h"
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

using OfferBack = std::function<void(const IapGDS*)>;

// The flag is a template argument so that both variants fit the step list as plain functions. It
// is handed on as the second argument of PaymentProxy::RefreshPayment: true for a validated
// receipt, false for the gold of a card.
template <bool Notify>
void RefreshPayment(const ReceivePaymentVO& reply, NetCall<ReceivePaymentVO>&)
{
    if (auto payment = PaymentProxy::Instance())
        payment->RefreshPayment(reply, Notify);
}

// The offer bought, or nothing when the reply names none.
void CallBackOffer(const ReceivePaymentVO& reply, NetCall<ReceivePaymentVO>& call)
{
    // A missing list and an empty one both give null; with two offers the first is taken. The
    // pointer leads into the reply, so a callback that needs the offer after the reply is gone has
    // to copy it.
    const IapGDS* first = reply.iap_cfg && !reply.iap_cfg->empty() ? &reply.iap_cfg->front() : nullptr;
    // The callback is kept as the call's local value because it takes an offer pointer. LocalAs
    // has to name the type that OnPayment stored, OfferBack.
    if (const auto* back = call.LocalAs<OfferBack>())
        NetRequest::Call(*back, first);
}

// The list of the class asked for, then the card times in their order.
void SeedIapList(const AcceptIAPList& reply, NetCall<AcceptIAPList>& call)
{
    auto payment = PaymentProxy::Instance();
    if (!payment)
        return;
    // The class is taken from the arguments sent, so a list asked for with class 3 is seeded as
    // class 3. A missing or non-integer value counts as 0.
    const auto* iapClass = call.Arguments().if_contains("iap_class");
    payment->seed(reply.product_ids, reply.extra_gold, reply.bought_count, reply.iap_cfg,
        iapClass && iapClass->is_int64() ? static_cast<int32_t>(iapClass->get_int64()) : 0);
    payment->seedTimeCardTime(reply.weekly_card_draw_time, reply.weekly_card_end_time, reply.monthly_card_draw_time, reply.monthly_card_end_time,
        reply.quarterly_card_draw_time, reply.quarterly_card_end_time, reply.yearly_card_draw_time, reply.yearly_card_end_time);
}

void SeedRandom(const AcceptIAPRandomList& reply, NetCall<AcceptIAPRandomList>&)
{
    if (auto payment = PaymentProxy::Instance())
        payment->seedRandom(reply.product_ids, reply.extra_gold, reply.iap_cfg, reply.next_time);
}

void SeedDaily(const AcceptDailyIAPList& reply, NetCall<AcceptDailyIAPList>&)
{
    if (auto payment = PaymentProxy::Instance())
        payment->seedDailyIapList(reply.iap_today_counts, reply.iap_cfg);
}

// The payment is refreshed first, so that the caller receives the offer when the payment model is
// already up to date. CallBackOffer takes the place of the usual CallBack() step.
const NetEntry<ReceivePaymentVO> VALIDATE_PAYMENT_RECEIPT { {
    .code = SendAPI::VALIDATE_PAYMENT_RECEIPT, .road = NetRoad::Send1,
    .keys = { K::Text("receipt_data"), K::Int32("iap_id"), K::Text("transaction_id") } },
    { RefreshPayment<true>, CallBackOffer } };

// The order matters: views that read the list on the notification, and the caller after them, need
// the seeded data.
const NetEntry<AcceptIAPList> IAP_LIST { {
    .code = SendAPI::IAP_LIST, .road = NetRoad::Send1,
    .keys = { K::Int32("iap_class"), K::Int32("iap_type") } },
    { SeedIapList, Notify(DefaultNotication::PURCHASE_IAP_UPDATED), CallBack() } };

const NetEntry<AcceptIAPRandomList> IAP_RANDOM_LIST { {
    .code = SendAPI::IAP_RANDOM_LIST, .road = NetRoad::Send },
    { SeedRandom, Notify(DefaultNotication::PURCHASE_RANDOM_UPDATED), CallBack() } };

const NetEntry<AcceptDailyIAPList> DAILY_IAP_LIST { {
    .code = SendAPI::DAILY_IAP_LIST, .road = NetRoad::Send1 },
    { SeedDaily, Notify(DefaultNotication::PURCHASE_DAILY_UPDATED), CallBack() } };

// No purchase report: the card's gold is no payment.
const NetEntry<ReceivePaymentVO> DRAW_GOLD_BY_CARD { {
    .code = SendAPI::DRAW_GOLD_BY_CARD, .road = NetRoad::Send,
    .keys = { K::Int32("iap_id") } },
    { RefreshPayment<false>, CallBack() } };

// An empty callback stays empty. Wrapping it anyway would yield a handler that looks set and
// throws std::bad_function_call when it runs. A set one is called without the error's details.
NetRequest::ErrorCallback Plain(std::function<void()> error)
{
    if (!error)
        return {};
    return [error = std::move(error)](const NetRequest::Error&) { error(); };
}

}

void NetProxy::OnPayment(const std::string& receipt_data, int32_t iap_id, const std::string& transaction_id, std::function<void(const IapGDS*)> callback,
    std::function<void(int32_t)> errorback)
{
    // The caller's error callback takes a number, so it goes into the second place of OnError and
    // the first stays empty. The arguments follow the order of the entry's keys.
    NetCall(VALIDATE_PAYMENT_RECEIPT)
        .Args(receipt_data, iap_id, transaction_id)
        .Local(OfferBack(std::move(callback)))
        .OnError({}, std::move(errorback))
        .Send();
}

void NetProxy::OnReceivePaymentRefresh()
{
    // This only registers a handler for the code that OnPayment also uses; it sends nothing.
    // Pushed answers get the same refresh with notification, but there is no caller to hand an
    // offer to.
    ZR::Net::ZRNet::Instance().Reveive<ReceivePaymentVO>(NetAPI::GAME_SERVER, SendAPI::VALIDATE_PAYMENT_RECEIPT, [](const ReceivePaymentVO& reply) {
        // The proxy is looked up for each answer instead of being captured, so the registered
        // handler does not keep it alive or hold on to an old one.
        if (auto payment = PaymentProxy::Instance())
            payment->RefreshPayment(reply, true);
    });
}

void NetProxy::OnIapList(std::function<void()> callback, std::function<void()> error, int32_t iap_class, int32_t iap_type)
{
    // The class goes before the type, as in the entry's keys. SeedIapList later reads it back from
    // these arguments.
    NetCall(IAP_LIST).Args(iap_class, iap_type).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::OnIapRandomList(std::function<void()> callback, std::function<void()> error)
{
    NetCall(IAP_RANDOM_LIST).Args().Callback(std::move(callback)).OnError(Plain(std::move(error))).Send();
}

void NetProxy::OnDailyIapList(std::function<void()> callback, std::function<void()> error)
{
    NetCall(DAILY_IAP_LIST).Args().Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::OnDrawGoldByCard(int32_t iap_id, std::function<void()> callback, std::function<void()> error)
{
    // Plain turns the argument-free callback into one that accepts the error. The refresh behind
    // this entry passes false, unlike the one after OnPayment.
    NetCall(DRAW_GOLD_BY_CARD).Args(iap_id).Callback(std::move(callback)).OnError(Plain(std::move(error))).Send();
}
