// Items (use, buy, buy and use) and the travelling peddler's shop.
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "content/tables/ItemTables.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/events/wheel/ChipBalanceNotification.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemProxy.h"
#include "net/records/ItemRecords.h"
#include <array>
#include <exception>
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// Applies a use reply; a model that fails is logged and the caller still hears back.
template <bool buyAndUse>
void ApplyUse(const ReceiveUseItemVO& reply, NetCall<ReceiveUseItemVO>&)
{
    // The catch ends the exception inside this step, so the CallBack() listed after it in both use
    // entries still gets its turn.
    try {
        // ReceiveUseItem applies the reply part by part, so a throw halfway leaves the earlier
        // parts applied and the later ones untouched.
        NetProxy::ReceiveUseItem(reply);
    } catch (const std::exception& e) {
        // Decided at compile time; the two variants differ in nothing but the logged text.
        if constexpr (buyAndUse)
            ZRLog::PrintfError("----buy and use ReceiveUseItemVO error!");
        else
            ZRLog::PrintfError("----ReceiveUseItemVO: " + std::string(e.what()));
    }
}

void ApplyBuy(const ReceiveBuyItemVO& reply, NetCall<ReceiveBuyItemVO>&)
{
    // Items go in before the resources, inside one try: if ChangeItems throws, the resources of
    // the same reply are not seeded.
    try {
        if (reply.item)
            Apply::ChangeItems(*reply.item);
        if (reply.player_resource)
            Apply::SeedResource(*reply.player_resource);
    } catch (const std::exception&) {
        ZRLog::PrintfError("----ReceiveBuyItemVO error!");
    }
}

// 13044: a reward with items flies from where the player bought it.
void ApplyPeddlerRewards(const BuyPeddlerItemVO& reply, NetCall<BuyPeddlerItemVO>& call)
{
    if (!reply.rewards) {
        // Without rewards there is nothing to apply, so the step notes the missing field and
        // leaves; the caller's callback belongs to the next step of BUY_PEDDLER_ITEM.
        call.Skipped("rewards");
        return;
    }
    const ApiReceiveRewardsVO& rewards = *reply.rewards;
    // The flying effect and SeedRewards depend on the inventory part; the config, resource and
    // alliance parts below are applied without it.
    if (rewards.inventory) {
        if (auto proxy = GameRewardsProxy::Instance()) {
            // The changes are taken before SeedRewards, so they are worked out against the counts
            // held before this purchase. Swapping the two lines would compare the rewards with
            // counts that already contain them.
            auto changes = proxy->GetChangeRewards(rewards);
            proxy->SeedRewards(rewards);
            // The position was put on the call by BuyPeddlerItem as a std::array<float, 3>, and
            // the type asked for here must stay the same. If there is none, the effect starts from
            // 0, 0, 0.
            const auto* at = call.LocalAs<std::array<float, 3>>();
            const std::array<float, 3> position = at ? *at : std::array<float, 3> {};
            ZR::MVC::Facade::Instance().SendNotification(
                std::make_shared<OpenRewardsEffectNotication>(position[0], position[1], position[2], rewards, std::move(changes)));
        }
    }
    if (rewards.player_config)
        Apply::SeedConfig(*rewards.player_config);
    if (rewards.player_resource)
        Apply::SeedResource(*rewards.player_resource);
    if (rewards.alliance)
        Apply::SeedAlliance(*rewards.alliance);
}

// Shared by both use entries as the condition on their "index" key; ChoiceIndex is the code that
// decides it.
constexpr std::string_view CHOOSE_BOX = "the item is a choose box";

const NetEntry<ReceiveUseItemVO> ITEM_USE { {
    .code = SendAPI::ITEM_USE, .road = NetRoad::Send1,
    .keys = { K::Int32("item_id"), K::Int32("item_count"), K::Int32("index").Only(CHOOSE_BOX) } },
    { ApplyUse<false>, CallBack() } };

const NetEntry<ReceiveUseItemVO> ITEM_BUY_AND_USE { {
    .code = SendAPI::ITEM_BUY_AND_USE, .road = NetRoad::Send1,
    .keys = { K::Int32("item_id"), K::Int32("item_count"), K::Int32("index").Only(CHOOSE_BOX) } },
    { ApplyUse<true>, CallBack() } };

const NetEntry<ReceiveBuyItemVO> ITEM_BUY { {
    .code = SendAPI::ITEM_BUY, .road = NetRoad::Send1,
    .keys = { K::Int32("item_id"), K::Int32("item_count") } },
    { ApplyBuy, CallBack() } };

// Nothing is seeded from this reply: the list goes straight to the caller, who also supplies the
// busy indicator through GetPeddlerItems.
const NetEntry<GetPeddlerItemsVO> GET_PEDDLER_ITEMS { {
    .code = SendAPI::GET_PEDDLER_ITEMS, .road = NetRoad::Send1, .busy = NetBusy::Caller },
    { CallBack() } };

const NetEntry<BuyPeddlerItemVO> BUY_PEDDLER_ITEM { {
    .code = SendAPI::BUY_PEDDLER_ITEM, .road = NetRoad::Send1,
    .keys = { K::Int32("item_id") } },
    { ApplyPeddlerRewards, CallBack() } };

// The resources are seeded before the caller hears back, so a callback that reads them sees the
// state after the refresh.
const NetEntry<RefreshPeddlerItemsVO> REFRESH_PEDDLER_ITEMS { {
    .code = SendAPI::REFRESH_PEDDLER_ITEMS, .road = NetRoad::Send1 },
    { SeedResource(&RefreshPeddlerItemsVO::player_resource), CallBack() } };

// "index" goes only with a choose box, whose row says so; the index is read only then.
std::optional<int32_t> ChoiceIndex(int32_t itemId, const std::optional<int32_t>& index)
{
    // An item id without a table row counts as no choose box. An index of 2 passed with an
    // ordinary or unknown item is therefore dropped and comes back as nullopt.
    const auto row = ItemProxy::getItemGDS(itemId);
    if (!row || !ItemProxy::IsChooseBox(row->TYPE))
        return std::nullopt;
    // A missing choice is warned about and does not hold the request back: the empty optional is
    // returned and the caller goes on to Send().
    if (!index)
        ZRLog::PrintfWarning("choose box " + std::to_string(itemId) + " used without the chosen reward");
    return index;
}

}

// Each part of the reply is optional and applied on its own; an absent one leaves its model as it
// was. Both use requests arrive here through ApplyUse.
void NetProxy::ReceiveUseItem(const ReceiveUseItemVO& reply)
{
    if (reply.player_resource)
        Apply::SeedResource(*reply.player_resource);
    if (reply.item)
        Apply::ChangeItems(*reply.item);
    if (reply.player_buff)
        Apply::SeedBuff(*reply.player_buff);
    if (reply.player_config)
        Apply::SeedConfig(*reply.player_config);
    if (reply.player_wish)
        Apply::SeedWish(*reply.player_wish);
    if (reply.rewards) {
        // The dialog lists the gains over the counts held before the chest is applied.
        if (auto proxy = GameRewardsProxy::Instance()) {
            proxy->NotifyChestObtainView(*reply.rewards);
            proxy->SeedRewards(*reply.rewards);
        }
    }
    // A second set of item changes, kept apart from reply.item and applied after the rewards.
    if (reply.inventory)
        Apply::ChangeItems(*reply.inventory);
    if (reply.job)
        Apply::SeedWorker(*reply.job);
    // The marker, not zero, tells a missing value, so a reply with 0 swords is still seeded. The
    // last argument carries the same marker because this reply brings no value for it.
    if (reply.swords != SmallGameProxy::NOT_SENT) {
        if (auto game = SmallGameProxy::Instance())
            game->SeedMonsterInfo(nullptr, nullptr, reply.swords, SmallGameProxy::NOT_SENT);
        // Sent whether or not the small game's proxy exists.
        DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    }
    // A balance of 500 is announced with 500; 0 or less sends nothing.
    if (reply.chip_balance > 0)
        ZR::MVC::Facade::Instance().SendNotification(
            std::make_shared<ChipBalanceNotification>(ChipBalanceNotification::UPDATE_CHIP_BALANCE, reply.chip_balance));
}

void NetProxy::OnUseItem(int32_t itemId, int32_t count, std::function<void()> callback, std::function<void()> error, std::optional<int32_t> index)
{
    // The arguments follow the order of the entry's keys: item_id, item_count, index. ChoiceIndex
    // runs first and may empty the last one.
    NetCall(ITEM_USE).Args(itemId, count, ChoiceIndex(itemId, index)).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::OnBuyItem(int32_t itemId, int32_t count, std::function<void()> callback, std::function<void()> error)
{
    NetCall(ITEM_BUY).Args(itemId, count).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::OnBuyAndUseItem(int32_t itemId, int32_t count, std::function<void()> callback, std::function<void()> error,
    std::optional<int32_t> index)
{
    NetCall(ITEM_BUY_AND_USE).Args(itemId, count, ChoiceIndex(itemId, index)).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::GetPeddlerItems(std::function<void(const GetPeddlerItemsVO&)> callback, std::function<void()> error, Indicator vo)
{
    NetCall(GET_PEDDLER_ITEMS).Args().Callback(std::move(callback)).OnError(std::move(error)).Busy(std::move(vo)).Send();
}

void NetProxy::BuyPeddlerItem(int32_t id, std::array<float, 3> position, std::function<void(const BuyPeddlerItemVO&)> callback,
    std::function<void()> error)
{
    // The position is not among the entry's keys: it stays with the call through Local until
    // ApplyPeddlerRewards reads it.
    NetCall(BUY_PEDDLER_ITEM).Args(id).Local(position).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::RefreshPeddlerItems(std::function<void(const RefreshPeddlerItemsVO&)> callback, std::function<void()> error)
{
    NetCall(REFRESH_PEDDLER_ITEMS).Args().Callback(std::move(callback)).OnError(std::move(error)).Send();
}
