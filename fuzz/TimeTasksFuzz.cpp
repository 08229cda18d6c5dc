// A timed-quest list reply as the server might send it, merged into a held list with and
// without its rows, after the text itself was read as a quest's rewards: no quest is lost
// or made from a claimed record, and every quest's derived values can be read.
#include "fuzz/FuzzTarget.h"
#include "core/json/JsonUtil.h"
#include "core/mvc/Facade.h"
#include "game/quest/AllianceTaskVO.h"
#include "game/quest/TaskProxy.h"
#include "net/records/TaskRecords.h"
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(fuzz::Text(data, size));
    ZRServer::ApiAllianceTaskVO record;
    record.reward_list = text;
    record.alliance_reward = text;
    (void)ZRClient::AllianceTaskVO(record, {}).ApiRewards();

    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveAllProxy();
    auto tasks = std::make_shared<TaskProxy>();
    facade.RegisterProxy(tasks);
    ZRServer::GetAllianceTaskListVO reply;
    if (JsonUtil::FillObject(text, reply, "fuzz") && reply.list) {
        for (bool rows : { true, false }) {
            std::vector<ZRServer::ApiAllianceTaskVO> held(3);
            std::vector<ZRServer::GDSAllianceTaskVO> heldRows(3);
            for (int32_t i = 0; i < 3; ++i) {
                held[static_cast<size_t>(i)].pos = i + 1;
                held[static_cast<size_t>(i)].mid = 10 + i;
            }
            tasks->initPlayerTimeTasks(held, heldRows, 2);
            tasks->updatePlayerTimeTasks(*reply.list, rows && reply.gds_list ? &*reply.gds_list : nullptr, 2);
            const auto* list = tasks->getTimeTaskList(2);
            fuzz::Check(list && list->size() <= held.size() + reply.list->size(), "the merge made more quests than it was given");
            for (const auto& quest : *list) {
                fuzz::Check(quest != nullptr, "an empty place in the list");
                fuzz::Check(quest->Api.status != 2, "a claimed quest listed");
                (void)quest->ApiRewards();
                (void)quest->leftTime();
                (void)TaskProxy::getTimeTaskType(quest);
                (void)TaskProxy::getTimeTaskIcoSpriteName(quest);
            }
        }
    }
    facade.RemoveAllProxy();
    return 0;
}
