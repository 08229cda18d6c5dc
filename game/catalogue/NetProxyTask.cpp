#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "game/quest/TaskProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetRequest.h"
#include "net/records/TaskRecords.h"
#include "net/transport/NetAPI.h"
#include <memory>
#include <string>

using namespace ZRServer;

namespace {

// The timed-quest lists (alliance, personal, VIP), applied in this order.
constexpr int32_t TIME_TASK_TYPES[] = { 1, 2, 3 };

void SeedTimeTasks(const GetAllianceTaskDicVO& reply)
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

}

void NetProxy::OnInitAllTimeTasklist()
{
    NetRequest::Send<GetAllianceTaskDicVO>(NetAPI::SendAPI::INIT_ALL_TIME_QUEST, ZR::Net::ZRArgs {}, [](const GetAllianceTaskDicVO& reply) {
        SeedTimeTasks(reply);
        DefaultNotication::Send(DefaultNotication::UPDATE_TIME_TASK_LIST);
    });
}
