/*
 * Turns text cells of item, chest, merchant and offer rows into lists of number arrays. The item,
 * chest and merchant methods parse on each call and return by value, while the offer's methods
 * return a reference to a result held through a RowCache member. Cells that may hold no list pass
 * through one of two helpers first.
 */
#include "content/tables/ItemTables.h"

namespace {
std::optional<RewardList> OptionalRewards(const std::string& cell, std::string_view column)
{
    // A plain value is a normal case here, so it is sorted out before the list reader is called.
    if (!csv::IsListCell(cell))
        return std::nullopt;
    return csv::ReadIntArrays(cell, column, 3);
}

std::optional<IntArrays> OptionalTime(const std::string& cell, std::string_view column)
{
    if (cell.empty() || cell == "0")
        return std::nullopt;
    return csv::ReadIntArrays(cell, column, 3);
}
}

std::optional<RewardList> ItemGDS::ParseValueReward() const
{
    return OptionalRewards(VALUE, "VALUE");
}

RewardList ChestGDS::ParseItem() const
{
    return csv::ReadIntArrays(CHEST_CONTENT, "CHEST_CONTENT", 3);
}

RewardList MerchantStationRewardGDS::ParseFixReward() const
{
    return csv::ReadIntArrays(FIX_REWARD, "FIX_REWARD", 3);
}

RewardList MerchantStationRewardGDS::ParseRandomReward() const
{
    return csv::ReadIntArrays(RANDOM_REWARD, "RANDOM_REWARD", 3);
}

const RewardList& IapGDS::ParseGift() const
{
    return m_gift.Get([&] {
        // ParseReward hands out its kept result, so value_or copies it before the alliance entries
        // are appended; an absent reward counts as empty. Two rewards and one alliance entry give
        // three, rewards first.
        RewardList gift = ParseReward().value_or(RewardList {});
        RewardList alliance = csv::ReadIntArrays(alliance_gift, "alliance_gift", 3);
        gift.insert(gift.end(), alliance.begin(), alliance.end());
        return gift;
    });
}

const std::optional<IntArrays>& IapGDS::ParseStartTime() const
{
    return m_startTime.Get([&] { return OptionalTime(start_time, "start_time"); });
}

const std::optional<IntArrays>& IapGDS::ParseEndTime() const
{
    return m_endTime.Get([&] { return OptionalTime(end_time, "end_time"); });
}

const std::optional<RewardList>& IapGDS::ParseReward() const
{
    return m_reward.Get([&] { return OptionalRewards(iap_reward, "iap_reward"); });
}

const std::optional<RewardList>& IapGDS::ParseRewardChoose() const
{
    return m_rewardChoose.Get([&] { return OptionalRewards(iap_reward_choose, "iap_reward_choose"); });
}

const IntArrays& IapGDS::ParseAudience() const
{
    return m_audience.Get([&] { return csv::ReadIntArrays(audience, "audience"); });
}
