#include "game/events/rank/RankProxy.h"
#include "game/events/rank/RankNotification.h"
#include "net/records/RankRecords.h"

const RankStruct* RankProxy::getRankListByType(int32_t type) const
{
    const auto found = _RankDict.find(type);
    return found == _RankDict.end() ? nullptr : &found->second;
}

void RankProxy::SeedRankList(const ZRServer::RankListServerVO& reply)
{
    RankStruct list;
    list.myRank = reply.my_rank;
    if (reply.top_list)
        for (const auto& row : *reply.top_list)
            list.rankList.push_back({ row.player_id, row.player_name, row.score, row.alliance_id, row.alliance_name, row.alliance_tag, row.rank,
                row.rank_delta, row.is_new, row.avatar, row.badge, row.leader_id, row.leader_name, reply.type });
    _RankDict.try_emplace(reply.type, std::move(list));
    SendNotification(std::make_shared<RankNotification>(RankNotification::UPDATE_RANK_LIST, reply.type));
}
