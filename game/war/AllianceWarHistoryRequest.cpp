/*
 * Fetches the war history and turns the reply into display rows. GetWarHistoryList sends the
 * request through NetProxy, and its reply handler gives the caller min_his_id together with the
 * rows that WarHistoryRows built.
 */
#include "game/war/AllianceWarHistoryRequest.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/WarRecords.h"
#include <utility>

namespace {

// As label markup: tag and name print as typed.
std::string Side(bool won, const ZR::OutsideText& tag, const ZR::OutsideText& name)
{
    // The outcome stands on its own line above tag and name, so one label can show both.
    return ZR::Translate(won ? "common.win" : "common.lose") + "\n" + Utils::AddBrackets(tag, name);
}

}

std::vector<AlianceWarHistoryItemVO> AllianceWarHistoryRequest::WarHistoryRows(const ZRServer::AllianceWarHistoryListVO& reply)
{
    std::vector<AlianceWarHistoryItemVO> rows;
    rows.reserve(reply.war_his.size());
    for (const auto& war : reply.war_his) {
        AlianceWarHistoryItemVO row;
        row.his_id = war.his_id;
        row.war_type = war.war_type;
        row.time = war.time;
        row.attacker = Side(war.is_attacker_win, war.a_alliance_tag, war.a_player_name);
        // One flag settles both sides: an attacker's win is written as the defender's loss, so the
        // two texts can't contradict each other.
        row.defender = Side(!war.is_attacker_win, war.d_alliance_tag, war.d_player_name);
        rows.push_back(std::move(row));
    }
    return rows;
}

void AllianceProxy::GetWarHistoryList(int64_t his_id, WarHistoryBack callback, std::function<void()> failed)
{
    auto net = NetProxy::Instance();
    if (!callback || !net)
        return;
    net->GetAllianceWarHistoryList(
        his_id,
        [callback = std::move(callback)](const ZRServer::AllianceWarHistoryListVO& reply) {
            callback(reply.min_his_id, AllianceWarHistoryRequest::WarHistoryRows(reply));
        },
        std::move(failed));
}
