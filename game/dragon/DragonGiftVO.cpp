/*
 * Turns a server reply for a dragon's seven-day pack into day entries and marks how they stand.
 * Seed can run again on the same pack: it adds missing days through SetReward and then takes the
 * states from the dragon, by index.
 */
#include "game/dragon/DragonGiftVO.h"
#include "core/logging/ZRLog.h"
#include <string>

void DragonRewardItem::SetReward(const IntArrays& rewards)
{
    for (const auto& entry : rewards) {
        if (entry.size() < 3) {
            ZRLog::PrintfWarning("DragonGiftVO: day " + std::to_string(day) + ": a reward without its count; skipped");
            continue;
        }
        items.push_back(std::make_shared<ZRClient::ItemVO>(entry[1], entry[2]));
    }
}

void DragonGiftVO::Seed(std::shared_ptr<DragonVO> owner, const ZRServer::DragonSevenDaysReward& info)
{
    dragon = std::move(owner);
    // A named vector, because statuses is a reference and needs something to refer to without a
    // dragon.
    const std::vector<int32_t> none;
    const auto& statuses = dragon ? dragon->summon_rewards_status : none;
    if (info.summon_rewards.size() > statuses.size())
        ZRLog::PrintfWarning("DragonGiftVO: " + std::to_string(info.summon_rewards.size()) + " days for " + std::to_string(statuses.size())
            + " day states of the dragon; the days beyond keep theirs");
    for (size_t i = 0; i < info.summon_rewards.size(); ++i) {
        if (i >= _items.size()) {
            auto entry = std::make_shared<DragonRewardItem>();
            entry->day = static_cast<int32_t>(i);
            entry->SetReward(info.summon_rewards[i].rewards);
            _items.push_back(std::move(entry));
        }
        if (i >= statuses.size())
            continue;
        auto& entry = *_items[i];
        entry.status = static_cast<DragonRewardItemStatus>(statuses[i]);
        // The last match wins: with days 0 and 1 claimed and day 2 pending, _day ends at 2. With
        // no match it keeps its old value.
        if (entry.status == DragonRewardItemStatus::PENDING || entry.status == DragonRewardItemStatus::CLAIMED)
            _day = static_cast<int32_t>(i);
    }
    iap_cfg = info.iap_cfg;
}
