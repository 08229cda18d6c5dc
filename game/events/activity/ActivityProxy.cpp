#include "game/events/activity/ActivityProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/IdText.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/events/activity/ActivityNotification.h"
#include "net/records/ActivityRecords.h"
#include <algorithm>

namespace ZRClient {

ActivityVO::ActivityVO(const ZRServer::ActivityServerVO& s)
    : event_type(s.event_type)
    , event_floor(s.event_floor)
    , event_group(s.event_group)
    , event_id(s.event_id)
    , asset_name(s.asset_name)
    , event_date(s.event_date)
    , show_time(s.show_time)
    , start_time(s.start_time)
    , end_time(s.end_time)
    , show_end_time(s.show_end_time)
    , label(s.label)
    , access_leadboard(s.access_leadboard)
    , order(s.event_order)
{
    if (!s.ext)
        return;
    const auto& ext = *s.ext;
    id = ext.key_id;
    event_point = ext.point;
    self_point = ext.self_point;
    origin_level = ext.origin_level;
    requirement = ext.req_point;
    doubles = ext.doubles;
    difficullty = ext.difficulty;
    cur_order = ext.order_id;
    event_count = ext.event_count;
}

}

namespace ZRView {

Activity_PaymentDataVO::Activity_PaymentDataVO(const ZRServer::Activity_PaymentDataServerVO& s)
    : event_group_point(s.event_group_point)
    , event_group_access_point(s.event_group_access_point)
    , id(s.id)
    , reward_content(s.reward_content)
    , order_reward_content(s.order_reward_content)
    , event_group_reward_content(s.event_group_reward_content)
    , order_reward_range(s.order_reward_range)
    , event_group_reward_range(s.event_group_reward_range)
{
    for (const auto& d : s.demande)
        demande.push_back({ d.type, d.id, d.count, d.point, d.current_point, d.max_point });
    for (const auto& a : s.alliance_list)
        alliance_points.push_back({ a.order, a.player_id, a.player_name, a.point, {}, a.avatar });
    for (const auto& k : s.world_rank_info)
        kvklist.push_back({ k.id, k.flag, k.king_name, k.alliance_tag, k.point });
    std::stable_sort(alliance_points.begin(), alliance_points.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
}

}

namespace {

// The reward counts in the order they came; an entry that is no {id text: count} is skipped.
std::vector<std::pair<std::string, int32_t>> ItemCounts(const boost::json::value& items, int64_t log)
{
    std::vector<std::pair<std::string, int32_t>> out;
    const auto* object = items.if_object();
    if (!object) {
        if (!items.is_null())
            ZRLog::PrintfWarning("activity log " + std::to_string(log) + ": items is no object, skipped");
        return out;
    }
    out.reserve(object->size());
    for (const auto& entry : *object) {
        const std::string_view key(entry.key().data(), entry.key().size());
        boost::json::error_code error;
        const auto count = entry.value().to_number<int32_t>(error);
        if (error || !ParseIdText(key)) {
            ZRLog::PrintfWarning("activity log " + std::to_string(log) + ": item \"" + std::string(key) + "\" skipped");
            continue;
        }
        out.emplace_back(std::string(key), count);
    }
    return out;
}

}

std::optional<ActivityProxy::List> ActivityProxy::SeedActivity(const std::optional<std::vector<ZRServer::ActivityServerVO>>& list)
{
    if (!list)
        return std::nullopt;
    List activities;
    activities.reserve(list->size());
    for (const auto& server : *list)
        activities.push_back(std::make_shared<ZRClient::ActivityVO>(server));
    std::stable_sort(activities.begin(), activities.end(), [](const auto& a, const auto& b) { return a->event_id < b->event_id; });
    const auto running = std::find_if(activities.begin(), activities.end(), [](const auto& a) { return a->end_left_time() > 0; });
    mainActivity = running != activities.end() ? *running : nullptr;
    const auto topUp = std::find_if(activities.begin(), activities.end(), [](const auto& a) { return a->isTopUp(); });
    topupActivity = topUp != activities.end() ? *topUp : nullptr;
    SendNotification(std::make_shared<ActivityNotification>(activities));
    return activities;
}

ZRView::PaymentDataPtr ActivityProxy::SeedPaymentData(const ZRServer::Activity_PaymentDataServerVO& server) const
{
    return std::make_shared<ZRView::Activity_PaymentDataVO>(server);
}

void ActivityProxy::SeedActivityPaymentData(const ZRServer::Activity_PaymentDataServerVO& server)
{
    SendNotification(std::make_shared<ActivityNotification>(SeedPaymentData(server)));
}

void ActivityProxy::SeedActivityPaymentLog(const std::optional<std::vector<ZRServer::Activity_PaymentLogServerVO>>& list, int32_t type, bool isLord)
{
    if (!list)
        return;
    auto logs = std::make_shared<ZRClient::Activity_PaymentLogListVO>();
    logs->list.reserve(list->size());
    for (const auto& run : *list) {
        auto& log = logs->list.emplace_back();
        log.id = run.id;
        log.event_date = run.event_date;
        log.start_time = run.start_time;
        log.end_time = run.end_time;
        log.cur_stage = run.current_order;
        log.total_stage = run.total_count;
        log.world_rank = run.world_rank;
        log.type = type;
        if (!run.leaderboard)
            ZRLog::PrintfWarning("activity log " + std::to_string(run.id) + ": no leaderboard");
        const size_t ranked = run.leaderboard ? std::min(run.leaderboard->size(), LOG_RANK_ROWS) : 0;
        log.list.reserve(ranked + log.world_rank.size() + 2);
        for (size_t i = 0; i < ranked; ++i) {
            const auto& p = (*run.leaderboard)[i];
            auto& row = log.list.emplace_back();
            row.order = p.order;
            row.p_id = p.p_id;
            row.name = p.name;
            row.alliance_tag = p.tag;
            row.items = ItemCounts(p.items, run.id);
            row.world = p.world;
        }
        log.insertAllRankData();
    }
    SendNotification(std::make_shared<ActivityNotification>(logs,
        isLord ? ActivityNotification::GET_PAYMENT_ACTIVITY_LORD_LOG : ActivityNotification::GET_PAYMENT_ACTIVITY_LOG));
}

bool ActivityProxy::AttrActive() { return !engine::PlayerPrefs::HasKey(ACTIVITY_STATE) || engine::PlayerPrefs::GetInt(ACTIVITY_STATE, 0) != 1; }

void ActivityProxy::SetActivityAttr(bool attr)
{
    engine::PlayerPrefs::SetInt(ACTIVITY_STATE, attr ? 1 : 0);
    DefaultNotication::Send(UPDATE_ACTIVITY_STATE);
}

void ActivityProxy::UpdateActivityState(const std::optional<List>& list)
{
    if (!list)
        return;
    const bool seen = std::all_of(list->begin(), list->end(), [](const auto& a) { return !a || engine::PlayerPrefs::GetInt(std::to_string(a->id), 0) == 1; });
    SetActivityAttr(seen);
}
