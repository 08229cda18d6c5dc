// The login chests, the seven-day login reward and the travelling merchant's goods.
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/map/MapCellVO.h"
#include "game/march/MapMerchantProxy.h"
#include "net/records/LoginChestRecords.h"
#include "net/transport/NetRTS.h"
#include "ui/toast/ToasterProxy.h"
#include <array>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

using SevenDaysCallback = std::function<void(const std::shared_ptr<ZRClient::SevenDaysViewVO>&)>;

// What 13700 keeps for its reply: the cell whose merchant it updates.
struct MerchantAsk {
    // Shared ownership keeps the cell alive until the reply, even if its other holders let it go
    // meanwhile.
    std::shared_ptr<ZRClient::MapCellVO> cell;
};

// What 13701 keeps for the effect and the toast.
struct Purchase {
    // Serves the flight effect. The request names the offer by merchant_item_id, so this id stays
    // on the client.
    int32_t itemId { 0 };
    std::string itemName;
    int32_t count { 0 };
    // Start point of the flight, handed to the notification as three separate floats.
    std::array<float, 3> position {};
};

// Takes the plain vector, while the replies hold an optional one; the unwrapping lies with Part.
// Without a proxy the list is dropped.
void SeedChests(const std::vector<ApiLoginChestVO>& list)
{
    if (auto chests = ActivityLoginProxy::Instance())
        chests->SeedChests(list);
}

// C is deduced from the member pointer, so one step serves the list, open and unlock replies, each
// of which has its own chest_list.
template <typename C>
auto Chests(std::optional<std::vector<ApiLoginChestVO>> C::*m) { return Part(m, &SeedChests); }

// Only for a caller: without a callback nothing changes, not even the claimed flag.
void SevenDaysToCaller(const SevenDaysServerVO& reply, NetCall<SevenDaysServerVO>& call)
{
    // The type asked for here has to be the one OnGetCanClaimSevenDay stores with Local, hence the
    // shared alias.
    const auto* callback = call.LocalAs<SevenDaysCallback>();
    auto days = SevenDaysLoginProxy::Instance();
    // The pointer is tested before the function it points to, and an empty std::function would
    // throw when called. The reply is parsed only once somebody can take the result.
    if (callback && *callback && days)
        (*callback)(days->Parse(reply));
}

void SeedSevenDays(const SevenDaysServerVO& reply, NetCall<SevenDaysServerVO>&)
{
    if (auto days = SevenDaysLoginProxy::Instance())
        days->Seed7Days(reply);
}

// 13700: the city's merchant takes the reply's visit; then the cell's merchant is current.
void SeedMerchantOfCell(const ReceiveMerchantItemListVO& reply, NetCall<ReceiveMerchantItemListVO>& call)
{
    // Stored by OnGetMerchantItemList. The return below leaves this step alone; CallBack is a step
    // of its own in the entry.
    const auto* ask = call.LocalAs<MerchantAsk>();
    auto proxy = MapMerchantProxy::Instance();
    if (!ask || !ask->cell || !proxy)
        return;
    // A reference into the cell, read when the reply arrives: the writes below change the merchant
    // the cell holds by then, not the one it held at sending.
    const auto& merchant = ask->cell->merchant;
    // A negative obj_id marks the city's merchant. With -1 the visit is taken over; with 0 or 1200
    // the merchant stands on the map and keeps its id, status and times. OnGetMerchantItemList
    // draws the same border for its errors.
    if (merchant && merchant->obj_id < 0) {
        if (const auto* inCity = reply.merchant_status_in_city.get()) {
            // gen_id goes into id while obj_id stays negative, so the next reply still finds the
            // city's merchant here.
            merchant->id = inCity->gen_id;
            merchant->coc_id = inCity->coc_id;
            // The number is cast as it comes, so the values of MapMerchantStatus have to agree
            // with the server's.
            merchant->status = static_cast<MapMerchantStatus>(inCity->status);
            merchant->startTime = inCity->start_time;
            merchant->endTime = inCity->end_time;
        } else {
            // Without a visit the merchant keeps its former id, status and times, and the gap is
            // recorded under the field's name.
            call.Skipped("merchant_status_in_city");
        }
        // Comes after the fields are written and also passes on a null pointer when the reply has
        // no visit.
        proxy->SeedMerchantVOInCity(reply.merchant_status_in_city.get());
    }
    // Runs for map and city merchants alike. An absent list is passed as an empty one, so the
    // proxy gets a list in either case.
    proxy->SeedMerchant(merchant, reply.merchant_saled_list.value_or(std::vector<ApiMerchantItemVO> {}));
}

// Shared by the refresh and the purchase. It hands over goods without a merchant, unlike
// SeedMerchantOfCell, which passes both.
void SeedGoods(const std::vector<ApiMerchantItemVO>& list)
{
    if (auto proxy = MapMerchantProxy::Instance())
        proxy->SeedMerchantItems(list, true);
}

// The three parts are independent: a reply with just an inventory changes the items and leaves
// configuration and resources alone.
void ApplyPurchaseRewards(const ApiReceiveRewardsVO& rewards)
{
    if (rewards.inventory)
        Apply::ChangeItems(*rewards.inventory);
    if (rewards.player_config)
        Apply::SeedConfig(*rewards.player_config);
    if (rewards.player_resource)
        Apply::SeedResource(*rewards.player_resource);
}

// 13701: the bought goods fly from where they were bought, then the toast.
void ShowPurchase(const ReceiveExchangeMerchantItemVO&, NetCall<ReceiveExchangeMerchantItemVO>& call)
{
    // The reply parameter is unnamed because the effect and the toast are built wholly from what
    // was kept at sending.
    const auto* bought = call.LocalAs<Purchase>();
    if (!bought)
        return;
    // A reward made up for the effect: item 7 bought 3 times gives the inventory { "7": 3 }. It
    // books nothing; the real change came from ApplyPurchaseRewards.
    ApiReceiveRewardsVO flying;
    flying.inventory = ZR::IdCounts { { std::to_string(bought->itemId), bought->count } };
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<OpenRewardsEffectNotication>(
        bought->position[0], bought->position[1], bought->position[2], std::move(flying), std::nullopt));
    // The effect is already sent at this point, so a missing toaster costs the toast and nothing
    // else.
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate("toaster.item.purchase.successfully", { { "itemname", bought->itemName }, { "count", std::to_string(bought->count) } }),
            "common_tanhao", 0);
}

// The chests are seeded ahead of the callback, which can therefore read the new list.
const NetEntry<ReceiveLoginChestVO> GET_LOGIN_CHEST_LIST { {
    .code = SendAPI::GET_LOGIN_CHEST_LIST, .road = NetRoad::Send },
    { Chests(&ReceiveLoginChestVO::chest_list), CallBack() } };

// The callback comes first here: it receives the rewards while inventory and chests still have
// their old state. Moving it changes what callers see.
const NetEntry<ReceiveOpenChestVO> OPEN_LOGIN_CHEST { {
    .code = SendAPI::OPEN_LOGIN_CHEST, .road = NetRoad::Send,
    .keys = { K::Int32("chest_type") } },
    { CallBackWith(&ReceiveOpenChestVO::rewards), SeedRewards(&ReceiveOpenChestVO::rewards), Chests(&ReceiveOpenChestVO::chest_list) } };

// Items, then chests, then the callback, so the caller finds both up to date.
const NetEntry<ReceiveUnLockChestVO> UNLOCK_LOGIN_CHEST { {
    .code = SendAPI::UNLOCK_LOGIN_CHEST, .road = NetRoad::Send,
    .keys = { K::Int32("chest_type"), K::Int32("item_id") } },
    { ChangeItems(&ReceiveUnLockChestVO::inventory), Chests(&ReceiveUnLockChestVO::chest_list), CallBack() } };

const NetEntry<ReceiveLoginRewardsVO> GET_CHEST_REWARDS { {
    .code = SendAPI::GET_CHEST_REWARDS, .road = NetRoad::Send,
    .keys = { K::Int32("chest_id") } },
    { CallBack() } };

// Same server code as GET_SEVENDAYS_LIST, but the result goes to the caller and the stored state
// is left as it was.
const NetEntry<SevenDaysServerVO> GET_SEVENDAYS_STATE { {
    .code = SendAPI::GET_SEVENDAYS_LIST, .road = NetRoad::Send },
    { SevenDaysToCaller } };

const NetEntry<SevenDaysServerVO> GET_SEVENDAYS_LIST { {
    .code = SendAPI::GET_SEVENDAYS_LIST, .road = NetRoad::Send, .busy = NetBusy::Caller },
    { SeedSevenDays } };

// As with opening a chest, the callback gets the rewards before they are seeded. No step here
// touches the seven-day state, so the claimed day is not marked by this entry.
const NetEntry<SevenDaysClaimServerVo> CLAIM_SEVENDAYS_ITEM { {
    .code = SendAPI::CLAIM_SEVENDAYS_ITEM, .road = NetRoad::Send,
    .keys = { K::Int32("day") }, .busy = NetBusy::Caller },
    { CallBackWith(&SevenDaysClaimServerVo::rewards), SeedRewards(&SevenDaysClaimServerVo::rewards) } };

// SeedMerchantOfCell needs the MerchantAsk kept with the request, so this entry has to be sent
// with Local.
const NetEntry<ReceiveMerchantItemListVO> MERCHANT_SALE_LIST { {
    .code = SendAPI::MERCHANT_SALE_LIST, .road = NetRoad::Send,
    .keys = { K::Int64("monster_id") }, .busy = NetBusy::Caller },
    { SeedMerchantOfCell, CallBack() } };

// The same server code without a cell: just the goods are replaced, and merchant_status_in_city is
// not read.
const NetEntry<ReceiveMerchantItemListVO> MERCHANT_SALE_REFRESH { {
    .code = SendAPI::MERCHANT_SALE_LIST, .road = NetRoad::Send,
    .keys = { K::Int64("monster_id") } },
    { Part(&ReceiveMerchantItemListVO::merchant_saled_list, &SeedGoods), CallBack() } };

// Rewards and goods are applied before ShowPurchase, so the effect and the toast follow a purchase
// that is already booked.
const NetEntry<ReceiveExchangeMerchantItemVO> MERCHANT_EXCHANGE_ITEM { {
    .code = SendAPI::MERCHANT_EXCHANGE_ITEM, .road = NetRoad::Send,
    .keys = { K::Int64("monster_id"), K::Int32("merchant_item_id") } },
    { Part(&ReceiveExchangeMerchantItemVO::rewards, &ApplyPurchaseRewards), Part(&ReceiveExchangeMerchantItemVO::merchant_saled_list, &SeedGoods),
        ShowPurchase } };

}

void NetProxy::OnGetLoginChestList(std::function<void()> callBack)
{
    // The handler just logs the server's message; it does not run callBack.
    NetCall(GET_LOGIN_CHEST_LIST)
        .Args()
        .Callback(std::move(callBack))
        .OnError(ErrorCallback([](const Error& e) { ZRLog::PrintfWarning("error" + e.error_msg); }))
        .Send();
}

void NetProxy::OnOpenLoginChest(int32_t chestType, std::function<void(const ZRServer::ApiReceiveRewardsVO&)> callBack)
{
    NetCall(OPEN_LOGIN_CHEST).Args(chestType).CallbackWith(std::move(callBack)).Send();
}

void NetProxy::OnUnlockLoginChest(int32_t chestType, int32_t itemId, std::function<void()> callback, ErrorCallback errorCallback)
{
    NetCall(UNLOCK_LOGIN_CHEST).Args(chestType, itemId).Callback(std::move(callback)).OnError(std::move(errorCallback)).Send();
}

void NetProxy::OnGetChestRewardsList(int32_t chestId, std::function<void(const ZRServer::ReceiveLoginRewardsVO&)> callBack)
{
    // Its error handler does nothing: errors of error_type 1 stay silent.
    NetCall(GET_CHEST_REWARDS).Args(chestId).Callback(std::move(callBack)).OnError(ErrorCallback([](const Error&) { })).Send();
}

void NetProxy::OnGetCanClaimSevenDay(std::function<void(const std::shared_ptr<ZRClient::SevenDaysViewVO>&)> callback)
{
    // The callback travels as Local because the entry has no CallBack step and the caller wants
    // the parsed view, not the raw reply.
    NetCall(GET_SEVENDAYS_STATE).Args().Local(SevenDaysCallback(std::move(callback))).Send();
}

void NetProxy::OnGetSevenDaysList(Indicator vo) { NetCall(GET_SEVENDAYS_LIST).Args().Busy(std::move(vo)).Send(); }

void NetProxy::OnClaimSevenDaysItem(int32_t day, std::function<void(const ZRServer::ApiReceiveRewardsVO&)> callback, Indicator vo)
{
    NetCall(CLAIM_SEVENDAYS_ITEM).Args(day).CallbackWith(std::move(callback)).Busy(std::move(vo)).Send();
}

void NetProxy::OnGetMerchantItemList(const std::shared_ptr<ZRClient::MapCellVO>& vo, std::function<void()> callBack, ErrorCallback errorCallback, bool init, Indicator VO)
{
    // Has to precede the reading of vo->obj_id below. On this path neither callBack nor
    // errorCallback is called.
    if (!vo) {
        ZRLog::PrintfError("merchant goods asked without the merchant's cell; request not sent");
        return;
    }
    // A merchant on the map the player asked about explains a refusal; the city's and the
    // start-up's load stay silent.
    auto onError = [cell = vo, init, errorCallback = std::move(errorCallback)](const Error& e) {
        // Judged when the error arrives: with init false, obj_id 1200 shows the server's reason
        // and -1 does not.
        if (!init && cell->merchant && cell->merchant->obj_id >= 0)
            NetRTS::HandleSvrCode(e.error_no, e.errStr());
        // Stands outside the condition, so the caller also hears of the errors that stay silent
        // for the player.
        NetRequest::Call(errorCallback, e);
    };
    // obj_id is sent as monster_id even when negative. The cell is held twice, by MerchantAsk for
    // the reply and by onError for a failure.
    NetCall(MERCHANT_SALE_LIST)
        .Args(vo->obj_id)
        .Local(MerchantAsk { vo })
        .Callback(std::move(callBack))
        .OnError(ErrorCallback(std::move(onError)))
        .Busy(std::move(VO))
        .Send();
}

void NetProxy::OnRefreshMerchantItemList(int64_t obj_id, std::function<void()> callBack)
{
    NetCall(MERCHANT_SALE_REFRESH).Args(obj_id).Callback(std::move(callBack)).Send();
}

void NetProxy::OnExchangeMerchantItem(int64_t monsterId, int32_t id, int32_t itemId, const std::string& itemName, int32_t count,
    std::array<float, 3> position)
{
    // Args follows the order of the entry's keys: id fills merchant_item_id. The item's own id,
    // name, count and position are not sent but wait for ShowPurchase.
    NetCall(MERCHANT_EXCHANGE_ITEM)
        .Args(monsterId, id)
        .Local(Purchase { itemId, itemName, count, position })
        .OnError(ErrorCallback([](const Error& e) {
            // The reason is handled first, then the notification goes out; both happen for
            // whatever error reaches this handler.
            NetRTS::HandleSvrCode(e.error_no, e.errStr());
            DefaultNotication::Send(MapMerchantProxy::REFRESH_MARCHANT_DATA);
        }))
        .Send();
}
