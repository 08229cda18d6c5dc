// The timed activities: the list, one point activity's page, the ranking logs; and the
// player's fog view points.
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/march/MapFogProxy.h"
#include "net/records/ActivityRecords.h"

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

using ListCallback = std::function<void(const std::optional<ActivityProxy::List>&)>;
using PageCallback = std::function<void(const ZRView::PaymentDataPtr&)>;

// 13300: the caller gets the list the model made, or nothing for a reply without one.
void SeedList(const ActivityListServerVO& reply, NetCall<ActivityListServerVO>& call)
{
    auto activities = ActivityProxy::Instance();
    // Without the activity model the handler ends here, before the callback, so a caller of
    // OnGetActivityList can't rely on hearing back in that case.
    if (!activities)
        return;
    const auto list = activities->SeedActivity(reply.list);
    // An absent list is reported as skipped but doesn't end the handler: the callback below still
    // runs and receives the empty optional.
    if (!list)
        call.Skipped("list");
    // Two tests, because the pointer is null when no local of this type was kept, and the
    // std::function it points to may itself be empty; calling an empty one throws
    // std::bad_function_call.
    if (const auto* callback = call.LocalAs<ListCallback>(); callback && *callback)
        (*callback)(list);
}

void SeedPage(const Activity_PaymentDataServerVO& reply, NetCall<Activity_PaymentDataServerVO>&)
{
    if (auto activities = ActivityProxy::Instance())
        activities->SeedActivityPaymentData(reply);
}

// Without a callback the reply is dropped.
void PageToCaller(const Activity_PaymentDataServerVO& reply, NetCall<Activity_PaymentDataServerVO>& call)
{
    // The local is looked up by type, so OnGetActivityInfoInstant has to store exactly a
    // PageCallback.
    const auto* callback = call.LocalAs<PageCallback>();
    auto activities = ActivityProxy::Instance();
    // The record is built only when there is someone to receive it, and goes straight to the
    // callback; SeedActivityPaymentData, which SeedPage uses, is not called on this path.
    if (callback && *callback && activities)
        (*callback)(activities->SeedPaymentData(reply));
}

// The kind is the caller's, kept for the reply: the server is not sent it.
template <bool isLord>
void SeedLog(const Activity_PaymentListLogVO& reply, NetCall<Activity_PaymentListLogVO>& call)
{
    if (!reply.list)
        call.Skipped("list");
    // OnGetActivityLog(7, 2, 3, vo) sends id 7 and page 2 and keeps 3 as the local, which arrives
    // here as the type; with no local the type falls back to 0.
    const auto* type = call.LocalAs<int32_t>();
    // The model is called for a missing list too, and isLord, fixed by the entry, tells it which
    // of the two logs the rows belong to.
    if (auto activities = ActivityProxy::Instance())
        activities->SeedActivityPaymentLog(reply.list, type ? *type : 0, isLord);
}

void SeedViews(const std::vector<ApiMapViewPoint>& views)
{
    if (auto fog = MapFogProxy::Instance())
        fog->SeedViewPoints(views, true);
}

const NetEntry<ActivityListServerVO> GET_ACTIVITY_LIST { {
    .code = SendAPI::GET_ACTIVITY_LIST, .road = NetRoad::Send, .busy = NetBusy::Caller },
    { SeedList } };

// Shares its server code with GET_ACTIVITY_GDS_INSTANT; the two differ in who gets the page (the
// model here, the caller there) and in the busy indicator, which only this one takes from the
// caller.
const NetEntry<Activity_PaymentDataServerVO> GET_ACTIVITY_GDS { {
    .code = SendAPI::GET_ACTIVITY_GDS, .road = NetRoad::Send,
    .keys = { K::Int64("id") }, .busy = NetBusy::Caller },
    { SeedPage } };

const NetEntry<Activity_PaymentDataServerVO> GET_ACTIVITY_GDS_INSTANT { {
    .code = SendAPI::GET_ACTIVITY_GDS, .road = NetRoad::Send,
    .keys = { K::Int64("id") } },
    { PageToCaller } };

const NetEntry<Activity_PaymentListLogVO> GET_ACTIVITY_LOG { {
    .code = SendAPI::GET_ACTIVITY_LOG, .road = NetRoad::Send,
    .keys = { K::Int64("id"), K::Int32("page") }, .busy = NetBusy::Caller },
    { SeedLog<false> } };

const NetEntry<Activity_PaymentListLogVO> GET_ACTIVITY_LORD_LOG { {
    .code = SendAPI::GET_ACTIVITY_LORD_LOG, .road = NetRoad::Send,
    .keys = { K::Int64("id"), K::Int32("page") }, .busy = NetBusy::Caller },
    { SeedLog<true> } };

// Part passes the views on only when the reply has them, so a reply without them leaves the fog as
// it is.
const NetEntry<MapViewPointVO> GET_PLAYER_MAP_VIEWS { {
    .code = SendAPI::GET_PLAYER_MAP_VIEWS, .road = NetRoad::Send, .withoutArgs = true },
    { Part(&MapViewPointVO::views, &SeedViews) } };

}

void NetProxy::OnGetActivityList(Indicator vo, std::function<void(const std::optional<std::vector<ZRClient::ActivityPtr>>&)> CallBack)
{
    NetCall(GET_ACTIVITY_LIST).Args().Local(ListCallback(std::move(CallBack))).Busy(std::move(vo)).Send();
}

void NetProxy::OnGetActivityInfo(int64_t id, Indicator vo) { NetCall(GET_ACTIVITY_GDS).Args(id).Busy(std::move(vo)).Send(); }

void NetProxy::OnGetActivityInfoInstant(int64_t id, std::function<void(const ZRView::PaymentDataPtr&)> callback)
{
    NetCall(GET_ACTIVITY_GDS_INSTANT).Args(id).Local(PageCallback(std::move(callback))).Send();
}

void NetProxy::OnGetActivityLog(int64_t id, int32_t page, int32_t type, Indicator vo)
{
    NetCall(GET_ACTIVITY_LOG).Args(id, page).Local(type).Busy(std::move(vo)).Send();
}

void NetProxy::OnGetActivityLordLog(int64_t id, int32_t page, int32_t type, Indicator vo)
{
    NetCall(GET_ACTIVITY_LORD_LOG).Args(id, page).Local(type).Busy(std::move(vo)).Send();
}

void NetProxy::InitViewPoints() { NetCall(GET_PLAYER_MAP_VIEWS).Args().Send(); }
