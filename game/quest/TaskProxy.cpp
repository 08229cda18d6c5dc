#include "game/quest/TaskProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "core/logging/ZRLog.h"
#include <algorithm>
#include <string>

void TaskProxy::initPlayerTasks(const std::vector<ZRServer::ApiTaskVO>& list)
{
    m_taskList.clear();
    for (const auto& record : list)
        if (record.id != 0)
            m_taskList.push_back(std::make_shared<ZRClient::TaskVO>(record));
    DefaultNotication::Send(DefaultNotication::UPDATE_TASK_LIST);
}

void TaskProxy::initPlayerTimeTasks(const std::vector<ZRServer::ApiAllianceTaskVO>& list,
    const std::vector<ZRServer::GDSAllianceTaskVO>& gdsList, int32_t type)
{
    TimeTaskList* tasks = timeTaskList(type);
    if (!tasks) {
        ZRLog::PrintfWarning("timed quests of unknown list type " + std::to_string(type) + " ignored");
        return;
    }
    tasks->clear();
    // A quest is nothing to show without its row; the server sends one row per record.
    if (gdsList.size() < list.size())
        ZRLog::PrintfWarning("timed quests of list type " + std::to_string(type) + ": " + std::to_string(list.size()) + " records but "
            + std::to_string(gdsList.size()) + " rows, the records without a row left out");
    const size_t paired = std::min(list.size(), gdsList.size());
    for (size_t i = 0; i < paired; ++i)
        if (list[i].status != 2)
            tasks->push_back(std::make_shared<ZRClient::AllianceTaskVO>(list[i], gdsList[i]));
    // Stable: statuses other than 0 and 1 compare equal to both, which is no strict weak
    // order, and the plain sort may then run past the ends.
    std::stable_sort(tasks->begin(), tasks->end(), [](const auto& a, const auto& b) { return TimeTaskBefore(*a, *b); });
}

const TaskProxy::TimeTaskList* TaskProxy::getTimeTaskList(int32_t type) const
{
    return const_cast<TaskProxy*>(this)->timeTaskList(type);
}

TaskProxy::TimeTaskList* TaskProxy::timeTaskList(int32_t type)
{
    switch (type) {
    case 1:
        return &m_allianceTaskList;
    case 2:
        return &m_personalTaskList;
    case 3:
        return &m_vipTaskList;
    default:
        return nullptr;
    }
}

bool TaskProxy::TimeTaskBefore(const ZRClient::AllianceTaskVO& a, const ZRClient::AllianceTaskVO& b)
{
    if (a.isTaskStarted() && b.isTaskToDo())
        return true;
    if (a.Api.status != b.Api.status)
        return false;
    // Among started quests the finished ones come first once the city's time-quest jobs
    // can be read here; until then they go by position.
    if (a.isTaskStarted())
        return a.pos < b.pos;
    if (a.isTaskToDo()) {
        if (a.isSpecialTask() != b.isSpecialTask())
            return a.isSpecialTask();
        if (a.Gds.limit_help != b.Gds.limit_help)
            return a.Gds.limit_help > b.Gds.limit_help;
        return a.pos < b.pos;
    }
    return false;
}
