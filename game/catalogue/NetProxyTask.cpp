// Quests and the three timed-quest lists.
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

}

void NetProxy::OnInitAllTimeTasklist() { NetCall(INIT_ALL_TIME_QUEST).Args().Send(); }
