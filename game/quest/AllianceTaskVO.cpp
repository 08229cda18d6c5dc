/*
 * Works out a timed quest's progress by joining the record's status with the city's job of its
 * kind, looked up on every call. Only the parsed rewards are cached.
 */
#include "game/quest/AllianceTaskVO.h"
#include "content/csv/ParseCSVArray.h"
#include "core/json/JsonUtil.h"
#include "game/city/CityProxy.h"
#include <string_view>

namespace ZRClient {

namespace {

WorkerPtr TimeQuestJob(int32_t kind)
{
    auto city = CityProxy::Instance();
    return city ? city->GetTimeQuestWorker(kind) : nullptr;
}

void AppendRewards(std::string_view text, std::vector<std::vector<int32_t>>& out)
{
    if (text.empty())
        return;
    std::vector<std::vector<int32_t>> read;
    // Entries are read into a local list first, so a text that fails to parse adds nothing to the
    // output.
    if (JsonUtil::FillObject(Utils::ParseCSVArray(text), read, "AllianceTaskVO.ApiRewards"))
        out.insert(out.end(), read.begin(), read.end());
}

}

bool AllianceTaskVO::IsCompletedOf(const AllianceTaskVO& task, int32_t kind)
{
    if (!task.isTaskStarted())
        return false;
    auto job = TimeQuestJob(kind);
    return job && job->Lefttime() <= 0;
}

bool AllianceTaskVO::isTaskCompleted() const { return IsCompletedOf(*this, Gds.main_type); }

bool AllianceTaskVO::isTaskOngoing() const
{
    if (!isTaskStarted())
        return false;
    auto job = TimeQuestJob(Gds.main_type);
    // With status 1, a missing job counts as ongoing and never as completed, so a quest cannot
    // become claimable before its job is known.
    return !job || job->Lefttime() > 0;
}

int32_t AllianceTaskVO::leftTime() const
{
    auto job = TimeQuestJob(Gds.main_type);
    return job ? job->Lefttime() : 0;
}

float AllianceTaskVO::percent() const
{
    auto job = TimeQuestJob(Gds.main_type);
    return job ? job->percent() : 1.0f;
}

const std::vector<std::vector<int32_t>>& AllianceTaskVO::ApiRewards() const
{
    // An empty result is cached too; only a seed with a new mid clears it.
    if (!m_rewards) {
        m_rewards.emplace();
        AppendRewards(Api.reward_list, *m_rewards);
        AppendRewards(Api.alliance_reward, *m_rewards);
    }
    return *m_rewards;
}

}
