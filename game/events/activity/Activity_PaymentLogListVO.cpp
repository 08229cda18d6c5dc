/*
 * Turns the log of one past run into display rows and label text. insertAllRankData expects the
 * server's ranked rows in list already; it puts their title in front, then insertKingdomRankData
 * puts the kingdom block before that. A title in the first row doubles as the mark that a list has
 * been laid out.
 */
#include "game/events/activity/Activity_PaymentLogListVO.h"
#include "core/utils/IdText.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"

namespace ZRClient {

std::string Activity_PaymentLogSubVO::world_name() const { return world != 0 ? " #" + std::to_string(world) : std::string(); }

std::string Activity_PaymentLogSubVO::title_name() const
{
    // With tag "AB", name "Bob" and world 12 the result is "(AB)Bob #12"; without a tag it is "Bob
    // #12".
    const std::string named = name + world_name();
    return alliance_tag.empty() ? named : "(" + alliance_tag + ")" + named;
}

std::vector<ZRView::Activity_PaymentRewardViewVO> Activity_PaymentLogSubVO::rewards() const
{
    ZRView::Activity_PaymentRewardViewVO view;
    // Set before the items are read, so a row without items still gives one view with its place.
    view.notice = std::to_string(order);
    view.rewards.reserve(items.size());
    for (const auto& [key, count] : items)
        if (const auto id = ParseIdText(key))
            view.rewards.push_back({ *id, count });
    return { std::move(view) };
}

std::string Activity_PaymentLogVO::StartTime() const { return Utils::formatterTimestampUTC(start_time); }
std::string Activity_PaymentLogVO::EndTime() const { return Utils::formatterTimestampUTC(end_time); }

void Activity_PaymentLogVO::insertAllRankData()
{
    if (list.empty()) {
        insertKingdomRankData();
        return;
    }
    // Stops a second call from stacking another set of titles.
    if (!list.front().titleName.empty())
        return;
    Activity_PaymentLogSubVO title;
    title.titleName = ZR::Translate(type == 1 || type == 3 ? "common.top.lord" : "common.top.alliance");
    // This title has to go in first: the kingdom block is also inserted at the front and so ends
    // up above it.
    list.insert(list.begin(), std::move(title));
    insertKingdomRankData();
}

void Activity_PaymentLogVO::insertKingdomRankData()
{
    if (world_rank.empty())
        return;
    std::vector<Activity_PaymentLogSubVO> rows;
    rows.reserve(world_rank.size() + 1);
    rows.emplace_back().titleName = ZR::Translate("common.top.kingdom");
    // n is the place shown, counted from 1, hence the n - 1 for the index.
    for (size_t n = 1; n <= world_rank.size(); ++n) {
        auto& row = rows.emplace_back();
        row.isKingdom = true;
        row.order = static_cast<int32_t>(n);
        row.name = getKingdomName(world_rank[n - 1]);
    }
    list.insert(list.begin(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

std::string Activity_PaymentLogVO::getKingdomName(int32_t kingdom)
{
    const std::string id = std::to_string(kingdom);
    return ZR::Translate("common.kingdom") + " " + id + " #" + id;
}

}
