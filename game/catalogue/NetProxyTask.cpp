// Quests: accepting a kingdom quest, and the three timed-quest lists: loading them,
// starting, collecting and refreshing their quests.
#include "core/mvc/DefaultNotication.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/quest/TaskProxy.h"
#include "net/records/TaskRecords.h"
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// The timed-quest lists (alliance, personal, VIP), applied in this order.
constexpr int32_t TIME_TASK_TYPES[] = { 1, 2, 3 };

void SeedTimeTasks(const GetAllianceTaskDicVO& reply, NetCall<GetAllianceTaskDicVO>&)
{
    // The quest model may be gone by the time the reply comes (soft restart).
    auto tasks = TaskProxy::Instance();
    if (!tasks)
        return;
    for (int32_t type : TIME_TASK_TYPES) {
        auto it = reply.mission_dic.find(std::to_string(type));
        if (it == reply.mission_dic.end())
            continue;
        const GetAllianceTaskListVO& entry = it->second;
        tasks->updateTimeTaskRefreshTime(entry.refresh, type);
        if (entry.list && entry.gds_list)
            tasks->initPlayerTimeTasks(*entry.list, *entry.gds_list, type);
    }
}

const NetEntry<GetAllianceTaskDicVO> INIT_ALL_TIME_QUEST { {
    .code = SendAPI::INIT_ALL_TIME_QUEST, .road = NetRoad::Send },
    { SeedTimeTasks, Notify(DefaultNotication::UPDATE_TIME_TASK_LIST) } };

void UpdateTasks(const std::vector<ApiTaskVO>& list)
{
    if (auto tasks = TaskProxy::Instance())
        tasks->updatePlayerTasks(list);
}

// The list type each timed-quest request was sent with.
int32_t TypeSent(const ZR::Net::ZRArgs& args)
{
    const auto* type = args.if_contains("type");
    return type && type->is_int64() ? static_cast<int32_t>(type->get_int64()) : 0;
}

// The refresh time, then the list: with the reply's rows, or re-seeding the quests held.
template <typename R, bool withRows>
void UpdateTimeTasks(const R& reply, NetCall<R>& call)
{
    auto tasks = TaskProxy::Instance();
    if (!tasks)
        return;
    const int32_t type = TypeSent(call.Arguments());
    tasks->updateTimeTaskRefreshTime(reply.refresh, type);
    if (!reply.list) {
        call.Skipped("list");
        return;
    }
    const std::vector<GDSAllianceTaskVO>* rows = nullptr;
    if constexpr (withRows)
        rows = reply.gds_list ? &*reply.gds_list : nullptr;
    tasks->updatePlayerTimeTasks(*reply.list, rows, type);
}

// 16090: without a list the views still hear of the new refresh time.
void UpdateTimeTaskList(const GetAllianceTaskListVO& reply, NetCall<GetAllianceTaskListVO>& call)
{
    if (!reply.list) {
        if (auto tasks = TaskProxy::Instance())
            tasks->updateTimeTaskRefreshTime(reply.refresh, TypeSent(call.Arguments()));
        DefaultNotication::Send(DefaultNotication::UPDATE_TIME_TASK_LIST);
        return;
    }
    UpdateTimeTasks<GetAllianceTaskListVO, true>(reply, call);
}

// 16092's reward block, each part when present.
void SeedCollectedRewards(const ApiReceiveRewardsVO& rewards)
{
    if (rewards.player_config)
        Apply::SeedConfig(*rewards.player_config);
    if (rewards.player_resource)
        Apply::SeedResource(*rewards.player_resource);
    if (rewards.inventory)
        Apply::SeedItems(*rewards.inventory);
}

const NetEntry<AcceptTaskVO> ACCEPT_TASK { {
    .code = SendAPI::ACCEPT_TASK, .road = NetRoad::Send1,
    .keys = { K::Int32("mission_id") } },
    { CallBack(), Part(&AcceptTaskVO::mission_list, &UpdateTasks), SeedResource(&AcceptTaskVO::player_resource),
        ChangeItems(&AcceptTaskVO::inventory), SeedConfig(&AcceptTaskVO::player_config) } };

const NetEntry<GetAllianceTaskListVO> ALLIANCE_QUEST_GET_LIST { {
    .code = SendAPI::ALLIANCE_QUEST_GET_LIST, .road = NetRoad::Send,
    .keys = { K::Int32("type") } },
    { UpdateTimeTaskList } };

using Collect = AcceptAllianceTaskVO;
const NetEntry<Collect> ALLIANCE_QUEST_ACCEPT_QUEST { {
    .code = SendAPI::ALLIANCE_QUEST_ACCEPT_QUEST, .road = NetRoad::Send,
    .keys = { K::Int32("type"), K::Int32("pos_id"), K::Int64("jw_id") } },
    { CallBack(), SeedWorker(&Collect::job), UpdateTimeTasks<Collect, false>, SeedAlliance(&Collect::alliance),
        Part(&Collect::rewards, &SeedCollectedRewards) } };

using Start = StartAllianceTaskVO;
const NetEntry<Start> ALLIANCE_QUEST_BEGIN_QUEST { {
    .code = SendAPI::ALLIANCE_QUEST_BEGIN_QUEST, .road = NetRoad::Send,
    .keys = { K::Int32("type"), K::Int32("pos_id") } },
    { SeedWorker(&Start::job), UpdateTimeTasks<Start, false>, CallBack() } };

using Refresh = RefreshAllianceTaskListVO;
const NetEntry<Refresh> ALLIANCE_QUEST_REFRESH_LIST { {
    .code = SendAPI::ALLIANCE_QUEST_REFRESH_LIST, .road = NetRoad::Send,
    .keys = { K::Int32("type"), K::Int32("gold") },
    .gold = NetGold::Of("gold").ErrorWhenShort() },
    { UpdateTimeTasks<Refresh, true>, SeedResource(&Refresh::player_resource), CallBack() } };

}

void NetProxy::OnInitAllTimeTasklist() { NetCall(INIT_ALL_TIME_QUEST).Args().Send(); }

void NetProxy::OnAcceptTask(int32_t mission_id, std::function<void()> callback, std::function<void()> error)
{
    NetCall(ACCEPT_TASK).Args(mission_id).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::OnUpdateTimeTaskList(int32_t type) { NetCall(ALLIANCE_QUEST_GET_LIST).Args(type).Send(); }

void NetProxy::OnAcceptTimeTask(int32_t type, int32_t pos, int64_t workerID, std::function<void()> callback, ErrorCallback error)
{
    NetCall(ALLIANCE_QUEST_ACCEPT_QUEST).Args(type, pos, workerID).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::OnStartTimeTask(int32_t type, int32_t pos_id, std::function<void()> callback, std::function<void()> error)
{
    // The caller's plain error callback; the standard handling follows unless the error
    // is of type 1.
    ErrorCallback onError;
    if (error)
        onError = [error = std::move(error)](const Error&) { error(); };
    NetCall(ALLIANCE_QUEST_BEGIN_QUEST).Args(type, pos_id).Callback(std::move(callback)).OnError(std::move(onError)).Send();
}

void NetProxy::OnRefreshTimeTaskList(int32_t type, int32_t gold, std::function<void()> callback, std::function<void()> error)
{
    // Short gold and a refusal both give the view its button back; the server's reason shows.
    NetCall(ALLIANCE_QUEST_REFRESH_LIST).Args(type, gold).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}
