/*
 * Turns the raw texts of an event page into what the dialogs show: demand descriptions, reached
 * stages, and reward and rank tables. Rewards and ranges arrive as strings, are parsed on first
 * request and are then kept in the object. order_view_rewards joins the two by position into rows
 * ready for display.
 */
#include "game/events/activity/Activity_PaymentDataVO.h"
#include "content/GDSManager.h"
#include "content/csv/ParseCSVArray.h"
#include "core/json/JsonUtil.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "game/items/ItemProxy.h"
#include "game/property/ResearchProxy.h"
#include <algorithm>
#include <cctype>
#include <functional>

namespace ZRView {

namespace {

// Every occurrence, only when there is one: the value is looked up only then.
void ReplaceAll(std::string& text, std::string_view from, const std::function<std::string()>& value)
{
    size_t at = text.find(from);
    if (at == std::string::npos)
        return;
    const std::string to = value();
    // The search resumes after the inserted text, so a value that itself contains the token cannot
    // loop forever.
    for (; at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string BuildingName(int32_t id)
{
    auto gds = GDSManager::Instance();
    auto row = gds ? gds->GetBuildingGDS(id) : nullptr;
    if (!row)
        return {};
    std::string type = row->TYPE;
    // Translation keys use the lower-case type, so a TYPE of "FARM" looks up "building.farm.name".
    // The lambda takes unsigned char because tolower is undefined for negative values.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ZR::Translate("building." + type + ".name");
}

// Each text in brace notation, one entry each; a text that does not parse gives an empty
// entry (the reader logs it), so the entries keep their texts' places.
template <typename T>
std::vector<T> ParseEach(const std::vector<std::string>& texts, std::string_view what)
{
    std::vector<T> out;
    out.reserve(texts.size());
    for (const auto& text : texts) {
        T entry;
        // Clearing drops whatever a failed read may already have put into the entry.
        if (!JsonUtil::FillObject(Utils::ParseCSVArray(text), entry, what))
            entry.clear();
        out.push_back(std::move(entry));
    }
    return out;
}

// Parses only while the cache is empty. Later calls ignore texts, so changing the source strings
// after the first read has no effect until the cache is reset, which would also invalidate
// references already handed out.
template <typename T>
const std::vector<T>& Cached(std::optional<std::vector<T>>& cache, const std::vector<std::string>& texts, std::string_view what)
{
    if (!cache)
        cache = ParseEach<T>(texts, what);
    return *cache;
}

}

// The same id is read as a resource, item, building or research key, depending on which token the
// translated text contains. Replacements run in order, so a token brought in by an earlier value
// is still replaced by a later step.
std::string Activity_PaymentDemandVO::desc() const
{
    std::string text = ZR::Translate("event.demande." + std::to_string(type));
    ReplaceAll(text, "#{resource_name}", [this] { return Utils::getResourceTypeName(id); });
    ReplaceAll(text, "#{num}", [this] { return std::to_string(count); });
    ReplaceAll(text, "#{type}", [this] { return std::to_string(id); });
    ReplaceAll(text, "#{item_name}", [this] { return ItemProxy::getItemName(id); });
    ReplaceAll(text, "#{building_name}", [this] { return BuildingName(id); });
    ReplaceAll(text, "#{research_name}", [this] {
        auto research = ResearchProxy::Instance();
        return research ? research->getResearchName(std::to_string(id)) : std::string();
    });
    return text;
}

// Gives 0 without info, but a negative number once the event has ended.
int64_t Activity_PaymentDataVO::left_time() const { return info ? info->end_left_time() : 0; }

// Counts the thresholds reached, equality included: with {100, 500, 1000} and 500 points the
// result is 2.
int32_t Activity_PaymentDataVO::phase() const
{
    if (!info)
        return 0;
    const auto points = info->event_point;
    return static_cast<int32_t>(std::count_if(info->requirement.begin(), info->requirement.end(), [points](int32_t r) { return r <= points; }));
}

const std::vector<RewardArrays>& Activity_PaymentDataVO::rewardGDSList() const
{
    return Cached(_rewardGDSList, reward_content, "event stage rewards");
}

const std::vector<RewardArrays>& Activity_PaymentDataVO::orderRewardGDSList() const
{
    return Cached(_order_rewardGDSList, order_reward_content, "event rank rewards");
}

const std::vector<RewardArrays>& Activity_PaymentDataVO::lordRewardGDSList() const
{
    return Cached(_lord_rewardGDSList, event_group_reward_content, "event group rank rewards");
}

const std::vector<std::vector<int32_t>>& Activity_PaymentDataVO::order_range() const
{
    return Cached(_order_reward_range, order_reward_range, "event rank ranges");
}

const std::vector<std::vector<int32_t>>& Activity_PaymentDataVO::group_range() const
{
    return Cached(_event_group_reward_range, event_group_reward_range, "event group rank ranges");
}

// The flag picks rewards and ranges together, so position i means the same rank group in both.
// Rewards decide the number of rows; surplus ranges are ignored.
std::vector<Activity_PaymentRewardViewVO> Activity_PaymentDataVO::order_view_rewards() const
{
    const auto& rewards = isShowLordReward ? lordRewardGDSList() : orderRewardGDSList();
    const auto& ranges = isShowLordReward ? group_range() : order_range();
    std::vector<Activity_PaymentRewardViewVO> rows;
    rows.reserve(rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        // A missing or short range has no ranks to show.
        std::string notice;
        if (i < ranges.size() && ranges[i].size() >= 2) {
            const auto a = ranges[i][0], b = ranges[i][1];
            // A range of {1, 1} reads "1" and {2, 10} reads "2~10".
            notice = a == b ? std::to_string(a) : std::to_string(a) + "~" + std::to_string(b);
        }
        rows.push_back({ rewards[i], std::move(notice) });
    }
    return rows;
}

// An empty notice still goes through the translation, leaving the number blank within its text.
std::string Activity_PaymentRewardViewVO::number() const { return ZR::Translate("event.rewardlist.number", { { "number", notice } }); }

}
