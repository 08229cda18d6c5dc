// The kingdom's throne: towers, details, past kings, titles and gifts, and the king's
// grants. The four reads ask the kingdom on view: the own kingdom by their own code,
// another kingdom as 11008 on its guest socket, "info_type" saying what comes back.
#include "core/records/ZRGameVO.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/catalogue/ServerProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "net/records/ThroneRecords.h"
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// Reads seed the kingdom on view, grants the player's own.
template <typename T, void (ThroneBattleProxy::*seed)(const T&, int32_t), bool own>
void SeedThrone(const T& part)
{
    // With the own kingdom 5 and kingdom 9 on view, a read seeds under 9 and a grant under 5. The
    // raw pointer is taken because the standard smart pointers have no ->* operator for the member
    // function.
    if (auto throne = ThroneBattleProxy::Instance())
        (throne.get()->*seed)(part, own ? ZRGameVO::kid : ZRGameVO::CurrentKid);
}
// These constants give each instantiation a short name that Part can take as a step. The first
// template argument must match the type of the reply field it is paired with.
constexpr auto SeedTowersShown = &SeedThrone<std::vector<ApiThroneTowerVO>, &ThroneBattleProxy::SeedThroneTower, false>;
constexpr auto SeedDetailShown = &SeedThrone<ApiThroneDetailsVO, &ThroneBattleProxy::SeedThroneInfo, false>;
constexpr auto SeedKingsShown = &SeedThrone<std::vector<ApiThroneKingVO>, &ThroneBattleProxy::SeedKingHistory, false>;
constexpr auto SeedTitlesShown = &SeedThrone<std::vector<ApiThroneTitlesVO>, &ThroneBattleProxy::SeedThroneTitles, false>;
// The grant's variant differs from the one above only in the last flag, which files the titles
// under the player's own kingdom whatever is on view.
constexpr auto SeedTitlesOwn = &SeedThrone<std::vector<ApiThroneTitlesVO>, &ThroneBattleProxy::SeedThroneTitles, true>;
constexpr auto SeedGiftsShown = &SeedThrone<std::vector<ApiThroneGiftVO>, &ThroneBattleProxy::SeedThroneGifts, false>;
constexpr auto SeedGiftsOwn = &SeedThrone<std::vector<ApiThroneGiftVO>, &ThroneBattleProxy::SeedThroneGifts, true>;

// The guest socket's info types.
enum InfoType : int64_t { DETAILS = 0, TITLES = 1, KING_LIST = 2, GIFTS = 3 };
constexpr int32_t GUEST = SendAPI::GET_GUEST_THRONE_DETAIL;

const NetEntry<ReceiveThroneTowerVO> THRONE_TOWERS { {
    .code = SendAPI::GET_THRONE_TOWER, .road = NetRoad::Send },
    { Part(&ReceiveThroneTowerVO::guard_towers, SeedTowersShown) } };

// This entry and its guest twin share reply type and steps, so a caller gets the same result by
// either route. A step added to one belongs in the other too.
const NetEntry<ReceiveThroneDetailsVO> THRONE_DETAILS { {
    .code = SendAPI::GET_THRONE_DETAIL, .road = NetRoad::Send },
    { Part(&ReceiveThroneDetailsVO::throne_detail, SeedDetailShown), CallBack() } };
// The fixed key brings its own value, so the caller passes no argument for it. That lets
// OnGetThroneDetails use an empty Args() for both routes.
const NetEntry<ReceiveThroneDetailsVO> GUEST_THRONE_DETAILS { {
    .code = GUEST, .road = NetRoad::GuestSend,
    .keys = { K::Fixed("info_type", DETAILS) } },
    { Part(&ReceiveThroneDetailsVO::throne_detail, SeedDetailShown), CallBack() } };

// NetBusy::Caller goes with the indicator that OnGetThroneKingList hands over through Busy(). The
// details entries have no such setting, and their method takes no indicator.
const NetEntry<ReceiveThroneKingListVO> THRONE_KING_LIST { {
    .code = SendAPI::GET_THRONE_KING_LIST, .road = NetRoad::Send, .busy = NetBusy::Caller },
    { Part(&ReceiveThroneKingListVO::king_history, SeedKingsShown), CallBack() } };
// The code is the same for all guest entries; here info_type 2 asks for the past kings.
const NetEntry<ReceiveThroneKingListVO> GUEST_THRONE_KING_LIST { {
    .code = GUEST, .road = NetRoad::GuestSend,
    .keys = { K::Fixed("info_type", KING_LIST) }, .busy = NetBusy::Caller },
    { Part(&ReceiveThroneKingListVO::king_history, SeedKingsShown), CallBack() } };

const NetEntry<ReceiveThroneTitlesVO> THRONE_TITLES { {
    .code = SendAPI::GET_THRONE_TITLES, .road = NetRoad::Send, .busy = NetBusy::Caller },
    { Part(&ReceiveThroneTitlesVO::titles, SeedTitlesShown), CallBack() } };
const NetEntry<ReceiveThroneTitlesVO> GUEST_THRONE_TITLES { {
    .code = GUEST, .road = NetRoad::GuestSend,
    .keys = { K::Fixed("info_type", TITLES) }, .busy = NetBusy::Caller },
    { Part(&ReceiveThroneTitlesVO::titles, SeedTitlesShown), CallBack() } };

// Only the own route has a player_id key. The guest twin has just the fixed one, which is why
// OnGetThroneGiftsByPlayer chooses its arguments by route.
const NetEntry<ReceiveThroneGiftsVO> THRONE_GIFTS { {
    .code = SendAPI::GET_THRONE_GIFTS, .road = NetRoad::Send,
    .keys = { K::Int32("player_id") }, .busy = NetBusy::Caller },
    { Part(&ReceiveThroneGiftsVO::king_gifts, SeedGiftsShown), CallBack() } };
const NetEntry<ReceiveThroneGiftsVO> GUEST_THRONE_GIFTS { {
    .code = GUEST, .road = NetRoad::GuestSend,
    .keys = { K::Fixed("info_type", GIFTS) }, .busy = NetBusy::Caller },
    { Part(&ReceiveThroneGiftsVO::king_gifts, SeedGiftsShown), CallBack() } };

// Nothing is stored: the title_info part goes straight to the caller, who gets that part and not
// the whole reply.
const NetEntry<ReceiveThroneTitleInfo> PLAYER_TITLE_INFO { {
    .code = SendAPI::GET_THRONE_PLAYER_TITLE_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("player_id") } },
    { CallBackWith(&ReceiveThroneTitleInfo::title_info) } };

// The reply is of the same type as that of the titles read, but it is seeded through
// SeedTitlesOwn, since a grant concerns the player's own kingdom.
const NetEntry<ReceiveThroneTitlesVO> GRANT_TITLE { {
    .code = SendAPI::THRONE_GRANT_TITLE, .road = NetRoad::Send,
    .keys = { K::Int32("player_id"), K::Int32("title_id") } },
    { Part(&ReceiveThroneTitlesVO::titles, SeedTitlesOwn), CallBack() } };

const NetEntry<ReceiveThroneGiftsVO> GRANT_GIFT { {
    .code = SendAPI::THRONE_GRANT_GIFT, .road = NetRoad::Send,
    .keys = { K::Int32("player_id"), K::Int32("chest_id") } },
    { Part(&ReceiveThroneGiftsVO::king_gifts, SeedGiftsOwn), CallBack() } };

// ThroneRead and OnGetThroneGiftsByPlayer both decide by this test, so route and arguments stay in
// step.
bool ViewingAnotherKingdom() { return ZRGameVO::kid != ZRGameVO::CurrentKid; }

// The address of the kingdom on view; empty when the kingdom list does not know it.
std::string ShownKingdomAddress()
{
    // A missing proxy and a missing kingdom record both end in an empty address, without an error
    // at this point.
    auto kingdoms = ServerProxy::Instance();
    auto shown = kingdoms ? kingdoms->GetCurrentServerVO() : nullptr;
    return shown ? shown->Address() : std::string();
}

// The same read, by the route of the kingdom on view.
template <typename R>
NetCall<R> ThroneRead(const NetEntry<R>& own, const NetEntry<R>& guest)
{
    // Both entries must have the same reply type R, so that the caller can chain the same calls
    // whichever one is chosen.
    if (!ViewingAnotherKingdom())
        return NetCall(own);
    NetCall call(guest);
    // Only the guest route needs an address, as another kingdom is reached on its own socket. It
    // is set here so that no caller has to know which route was taken.
    call.To(ShownKingdomAddress());
    return call;
}

}

void NetProxy::OnGetThroneTowers() { NetCall(THRONE_TOWERS).Args().Send(); }

void NetProxy::OnGetThroneDetails(std::function<void()> callback)
{
    ThroneRead(THRONE_DETAILS, GUEST_THRONE_DETAILS).Args().Callback(std::move(callback)).Send();
}

void NetProxy::OnGetThroneKingList(std::function<void()> callback, Indicator vo)
{
    ThroneRead(THRONE_KING_LIST, GUEST_THRONE_KING_LIST).Args().Callback(std::move(callback)).Busy(std::move(vo)).Send();
}

void NetProxy::OnGetThroneTitles(std::function<void()> callback, Indicator vo)
{
    ThroneRead(THRONE_TITLES, GUEST_THRONE_TITLES).Args().Callback(std::move(callback)).Busy(std::move(vo)).Send();
}

void NetProxy::OnGetThroneGiftsByPlayer(int32_t player_id, std::function<void()> callback, Indicator vo)
{
    auto call = ThroneRead(THRONE_GIFTS, GUEST_THRONE_GIFTS);
    // The arguments have to fit the entry ThroneRead just chose. For player 42 the own route sends
    // 42 as player_id; the guest route takes no argument, its only key being fixed.
    if (ViewingAnotherKingdom())
        call.Args();
    else
        call.Args(player_id);
    call.Callback(std::move(callback)).Busy(std::move(vo)).Send();
}

void NetProxy::GetThronePlayerTitleInfo(int32_t player_id, std::function<void(const ApiThroneTitleInfo&)> callback)
{
    // CallbackWith pairs with the entry's CallBackWith step: the callback's parameter is the type
    // of the title_info field.
    NetCall(PLAYER_TITLE_INFO).Args(player_id).CallbackWith(std::move(callback)).Send();
}

void NetProxy::GrantPlayerThroneTitle(int32_t player_id, int32_t title_id, std::function<void()> callback, std::function<void()> error)
{
    // The wrapper drops the error's details, so the caller learns that the grant failed but not
    // why.
    NetCall(GRANT_TITLE).Args(player_id, title_id).Callback(std::move(callback))
        .OnError(NetRequest::ErrorCallback([error = std::move(error)](const NetRequest::Error&) { NetRequest::Call(error); }))
        .Send();
}

void NetProxy::GrantPlayerThroneGift(int32_t player_id, int32_t chest_id, std::function<void()> callback)
{
    // Unlike the title grant, this one has no error callback, so the caller is told of success
    // only.
    NetCall(GRANT_GIFT).Args(player_id, chest_id).Callback(std::move(callback)).Send();
}
