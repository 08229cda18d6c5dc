#include "game/quest/TaskProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/city/CityProxy.h"
#include <iterator>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

void TaskProxy::initPlayerTasks(const std::vector<ZRServer::ApiTaskVO>& list)
{
    m_taskList.clear();
    for (const auto& record : list)
        if (record.id != 0)
            m_taskList.push_back(std::make_shared<ZRClient::TaskVO>(record));
    DefaultNotication::Send(DefaultNotication::UPDATE_TASK_LIST);
}

void TaskProxy::updatePlayerTasks(const std::vector<ZRServer::ApiTaskVO>& list)
{
    size_t next = 0;
    for (const auto& record : list) {
        if (record.id == 0)
            continue;
        if (next < m_taskList.size())
            m_taskList[next]->Seed(record);
        else
            m_taskList.push_back(std::make_shared<ZRClient::TaskVO>(record));
        ++next;
    }
    if (next < m_taskList.size())
        m_taskList.erase(m_taskList.begin() + static_cast<std::ptrdiff_t>(next), m_taskList.end());
    DefaultNotication::Send(DefaultNotication::UPDATE_TASK_LIST);
}

void TaskProxy::updatePlayerTimeTasks(const std::vector<ZRServer::ApiAllianceTaskVO>& list,
    const std::vector<ZRServer::GDSAllianceTaskVO>* gdsList, int32_t type)
{
    TimeTaskList* tasks = timeTaskList(type);
    if (!tasks) {
        ZRLog::PrintfWarning("timed quests of unknown list type " + std::to_string(type) + " ignored");
        return;
    }
    // The quests placed so far go to placed; the held ones not placed yet wait in waiting
    // from first on, in the order a search from there meets them, found by pos through
    // an index of their places. A record takes the first waiting quest of its pos, whose
    // place the first waiting one moves into; else it places a new quest of its row; else
    // the first waiting quest is placed as it is.
    TimeTaskList waiting = std::move(*tasks), placed;
    placed.reserve(waiting.size());
    size_t first = 0;
    std::unordered_map<int32_t, std::set<size_t>> places;
    for (size_t j = 0; j < waiting.size(); ++j)
        places[waiting[j]->pos].insert(j);
    const auto takeFirst = [&] {
        places[waiting[first]->pos].erase(first);
        placed.push_back(std::move(waiting[first++]));
    };
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& record = list[i];
        if (record.status == 2)
            continue;
        // A row list shorter than the records leaves the later ones without a row.
        const ZRServer::GDSAllianceTaskVO* row = gdsList && i < gdsList->size() ? &(*gdsList)[i] : nullptr;
        const auto ofPos = places.find(record.pos);
        if (ofPos != places.end() && !ofPos->second.empty()) {
            const size_t at = *ofPos->second.begin();
            ofPos->second.erase(ofPos->second.begin());
            auto held = std::move(waiting[at]);
            if (at != first) {
                auto& moved = places[waiting[first]->pos];
                moved.erase(first);
                moved.insert(at);
                waiting[at] = std::move(waiting[first]);
            }
            ++first;
            held->Seed(record, row ? std::optional(*row) : std::nullopt);
            placed.push_back(std::move(held));
        } else if (row) {
            placed.push_back(std::make_shared<ZRClient::AllianceTaskVO>(record, *row));
        } else if (first < waiting.size()) {
            takeFirst();
        }
    }
    *tasks = std::move(placed);
    std::stable_sort(tasks->begin(), tasks->end(), [](const auto& a, const auto& b) { return TimeTaskBefore(*a, *b); });
    DefaultNotication::Send(DefaultNotication::UPDATE_TIME_TASK_LIST);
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

std::string TaskProxy::getTaskDesc(const ZRClient::TaskVO& task) { return task.TaskGDS ? ZR::Translate(task.TaskGDS->mission_name) : std::string(); }

std::string_view TaskProxy::getRewardIcoString(int32_t kind)
{
    static constexpr std::string_view icons[] = { "ico_xp", "ico_food", "ico_wood", "ico_stone", "ico_ore", "ico_sliver", "ico_gold", "ico_gold",
        "ico_food", "ico_store", "common_sliver", "common_gold" };
    return kind >= 0 && kind < static_cast<int32_t>(std::size(icons)) ? icons[kind] : "ico_food";
}

bool TaskProxy::isTimeTaskCompleted(const ZRClient::AllianceTaskVO& task, int32_t type)
{
    if (!task.isTaskStarted())
        return false;
    static constexpr WorkerType jobs[] = { WorkerType::ALLIANCE_QUEST, WorkerType::PERSONAL_QUEST, WorkerType::VIP_QUEST };
    auto city = CityProxy::Instance();
    if (!city || type < 1 || type > 3)
        return false;
    for (const auto& job : city->GetWorkers(jobs[type - 1]))
        if (job && job->Lefttime() < 1)
            return true;
    return false;
}
