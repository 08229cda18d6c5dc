/*
 * Turns a ranking reply into client rows, each stamped with the reply's type, and then notifies
 * with that type.
 */
#include "game/events/RankProxy.h"
#include "game/events/RankNotification.h"
#include "net/records/RankRecords.h"

void RankProxy::SeedRankList(const ZRServer::RankListServerVO& reply)
{
    RankList list;
    list.my_rank = reply.my_rank;
    // A missing top_list reads as an empty one, giving no rows but still a notification.
    for (const auto& row : reply.top_list.value_or(std::vector<ZRServer::RankServerVO> {}))
        list.rows.push_back({ reply.type, row.player_id, row.player_name, row.score, row.alliance_id, row.alliance_name, row.alliance_tag,
            row.rank, row.rank_delta, row.is_new, row.avatar, row.badge, row.leader_id, row.leader_name });
    rankLists.try_emplace(reply.type, std::move(list));
    SendNotification(std::make_shared<RankNotification>(RankNotification::UPDATE_RANK_LIST, reply.type));
}
