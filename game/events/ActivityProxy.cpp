/*
 * Converts server records of activities, their pages and their ranking logs into client objects
 * and hands these out by notification. The activity list also updates the main and top-up activity
 * kept in the proxy; pages and logs are not stored, so a receiver has to keep what it needs. Apart
 * from that, a stored preference decides whether activities ask for attention.
 */
#include "game/events/ActivityProxy.h"
#include "game/events/ACTIVITY_STAGE.h"
#include "game/events/ActivityNotification.h"
#include "net/records/ActivityRecords.h"
#include "core/mvc/DefaultNotication.h"
#include "engine/platform/PlayerPrefs.h"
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
    // Without ext the progress fields keep their defaults: zeros and an empty requirement list.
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

bool ActivityVO::isTopUp() const { return event_id == ACTIVITY_STAGE::TOP_UP_ID; }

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
    // The rows are filled by position, so reordering the fields of a row struct would shift values
    // without a compile error where the types agree.
    for (const auto& d : s.demande)
        demande.push_back({ d.type, d.id, d.count, d.point, d.current_point, d.max_point });
    // The empty braces are alliance_tag, which stays blank in these rows.
    for (const auto& a : s.alliance_list)
        alliance_points.push_back({ a.order, a.player_id, a.player_name, a.point, {}, a.avatar });
    // Stable, so rows with the same order keep the server's sequence.
    std::stable_sort(alliance_points.begin(), alliance_points.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    for (const auto& k : s.world_rank_info)
        kvklist.push_back({ k.id, k.flag, k.king_name, k.alliance_tag, k.point });
}

}

std::optional<ActivityProxy::List> ActivityProxy::SeedActivity(const std::optional<std::vector<ZRServer::ActivityServerVO>>& list)
{
    // A missing list changes nothing and notifies nobody, whereas an empty one clears both kept
    // activities and is still announced.
    if (!list)
        return std::nullopt;
    List activities;
    for (const auto& server : *list)
        activities.push_back(std::make_shared<ZRClient::ActivityVO>(server));
    // Must come before the searches below, which take the first match. With ids 9 (running), 4
    // (ended) and 7 (running) the order becomes 4, 7, 9 and the main activity is 7.
    std::stable_sort(activities.begin(), activities.end(), [](const auto& a, const auto& b) { return a->event_id < b->event_id; });
    // An activity whose end equals the server time has 0 left and no longer counts.
    const auto running = std::find_if(activities.begin(), activities.end(), [](const auto& a) { return a->end_left_time() > 0; });
    mainActivity = running != activities.end() ? *running : nullptr;
    const auto topUp = std::find_if(activities.begin(), activities.end(), [](const auto& a) { return a->isTopUp(); });
    topupActivity = topUp != activities.end() ? *topUp : nullptr;
    // Sent after both members are set, so a receiver that reads them sees the new list's choice.
    // The list shares its objects with those members, so a change to one shows in the other.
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

void ActivityProxy::SeedActivityPaymentLog(const std::vector<ZRServer::Activity_PaymentLogServerVO>& list, int32_t type, bool isLord)
{
    auto logs = std::make_shared<ZRClient::Activity_PaymentLogListVO>();
    logs->type = type;
    logs->isLord = isLord;
    for (const auto& run : list) {
        // The trailing braces are the leaderboard, filled row by row below before the log is moved
        // into the list.
        ZRClient::Activity_PaymentLogVO log { run.id, run.event_date, run.start_time, run.end_time, run.current_order, run.total_count, run.world_rank, {} };
        for (const auto& p : run.leaderboard)
            log.leaderboard.push_back({ p.order, p.p_id, p.name, p.tag, p.items, p.world });
        logs->logs.push_back(std::move(log));
    }
    SendNotification(std::make_shared<ActivityNotification>(logs,
        isLord ? ActivityNotification::GET_PAYMENT_ACTIVITY_LORD_LOG : ActivityNotification::GET_PAYMENT_ACTIVITY_LOG));
}

// A state never stored reads as 0 and so counts as active; 1 alone turns it off.
bool ActivityProxy::AttrActive() { return engine::PlayerPrefs::GetInt(ACTIVITY_STATE, 0) != 1; }

void ActivityProxy::SetActivityAttr(int32_t attr)
{
    // Stored before the notification, so a listener calling AttrActive gets the new state.
    engine::PlayerPrefs::SetInt(ACTIVITY_STATE, attr);
    DefaultNotication::Send(UPDATE_ACTIVITY_STATE);
}
