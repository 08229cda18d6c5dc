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
    // The list is placed (before the output position p) followed by the quests still
    // waiting from first on; a search by pos meets the placed ones first. Indexes by pos
    // keep the merge linear. A record without its row and without a quest still advances
    // p; once nothing waits, p may pass the end, and a quest matched then moves to the end
    // (its old place left empty until the list is rebuilt).
    TimeTaskList waiting = std::move(*tasks), placed;
    placed.reserve(waiting.size());
    size_t first = 0;
    std::unordered_map<int32_t, std::set<size_t>> waitingAt, placedAt;
    for (size_t j = 0; j < waiting.size(); ++j)
        waitingAt[waiting[j]->pos].insert(j);
    const auto takeFirstWaiting = [&] {
        waitingAt[waiting[first]->pos].erase(first);
        return std::move(waiting[first++]);
    };
    const auto place = [&](std::shared_ptr<ZRClient::AllianceTaskVO> quest) {
        placedAt[quest->pos].insert(placed.size());
        placed.push_back(std::move(quest));
    };
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& record = list[i];
        if (record.status == 2)
            continue;
        // A row list shorter than the records leaves the later ones without a row.
        const ZRServer::GDSAllianceTaskVO* row = gdsList && i < gdsList->size() ? &(*gdsList)[i] : nullptr;
        const auto seeded = [&](std::shared_ptr<ZRClient::AllianceTaskVO> quest) {
            quest->Seed(record, row ? std::optional(*row) : std::nullopt);
            return quest;
        };
        if (auto ofPos = placedAt.find(record.pos); ofPos != placedAt.end() && !ofPos->second.empty()) {
            const size_t at = *ofPos->second.begin();
            ofPos->second.erase(ofPos->second.begin());
            auto held = std::move(placed[at]);
            if (first < waiting.size()) {
                // Swapped with the quest at p, the first waiting one.
                placed[at] = takeFirstWaiting();
                placedAt[placed[at]->pos].insert(at);
            }
            place(seeded(std::move(held)));
        } else if (auto waits = waitingAt.find(record.pos); waits != waitingAt.end() && !waits->second.empty()) {
            const size_t at = *waits->second.begin();
            waits->second.erase(waits->second.begin());
            auto held = std::move(waiting[at]);
            if (at != first) {
                auto& moved = waitingAt[waiting[first]->pos];
                moved.erase(first);
                moved.insert(at);
                waiting[at] = std::move(waiting[first]);
            }
            ++first;
            place(seeded(std::move(held)));
        } else if (row) {
            place(std::make_shared<ZRClient::AllianceTaskVO>(record, *row));
        } else if (first < waiting.size()) {
            // Nothing made: the quest at p stays where it is.
            place(takeFirstWaiting());
        }
    }
    tasks->clear();
    for (auto& quest : placed)
        if (quest)
            tasks->push_back(std::move(quest));
    // Stable: statuses other than 0 and 1 compare equal to both, which is no strict weak
    // order, and the plain sort may then run past the ends.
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
    if (a.isTaskStarted()) {
        const bool aDone = a.isTaskCompleted(), bDone = b.isTaskCompleted();
        if (aDone != bDone)
            return aDone;
        return a.pos < b.pos;
    }
    if (a.isTaskToDo()) {
        if (a.isSpecialTask() != b.isSpecialTask())
            return a.isSpecialTask();
        if (a.Gds.limit_help != b.Gds.limit_help)
            return a.Gds.limit_help > b.Gds.limit_help;
        return a.pos < b.pos;
    }
    return false;
}

bool TaskProxy::isTimeTaskCompleted(const ZRClient::AllianceTaskVO& task, int32_t type) { return ZRClient::AllianceTaskVO::IsCompletedOf(task, type); }
