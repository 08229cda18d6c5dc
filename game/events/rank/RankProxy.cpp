/*
 * Stores rankings by type and tells fresh from stale by whole UTC hours.
 */
#include "game/events/rank/RankProxy.h"
#include "game/events/rank/RankNotification.h"
#include "engine/Application.h"
#include "net/records/RankRecords.h"
#include <chrono>

const RankStruct* RankProxy::getRankListByType(int32_t type) const
{
    const auto found = _RankDict.find(type);
    return found == _RankDict.end() ? nullptr : &found->second;
}

bool RankProxy::IsFresh(int32_t type) const
{
    const auto* stored = getRankListByType(type);
    // Hour numbers are compared, not elapsed time: a ranking fetched at 10:59 is stale at 11:00,
    // while one from 10:00 is still fresh at 10:59.
    return stored && stored->fetchedHour == HourNow();
}

int64_t RankProxy::HourNow() { return std::chrono::floor<std::chrono::hours>(engine::Time::UtcNow().time_since_epoch()).count(); }

void RankProxy::SeedRankList(const ZRServer::RankListServerVO& reply)
{
    RankStruct list;
    list.myRank = reply.my_rank;
    list.fetchedHour = HourNow();
    // A null top_list still stores an entry, with no rows.
    if (reply.top_list)
        for (const auto& row : *reply.top_list)
            list.rankList.push_back({ row.player_id, row.player_name, row.score, row.alliance_id, row.alliance_name, row.alliance_tag, row.rank,
                row.rank_delta, row.is_new, row.avatar, row.badge, row.leader_id, row.leader_name, reply.type });
    // An existing entry keeps its rows and hour, so new rows need the type erased first.
    _RankDict.try_emplace(reply.type, std::move(list));
    SendNotification(std::make_shared<RankNotification>(RankNotification::UPDATE_RANK_LIST, reply.type));
}
