// The lookups of the dragon model and the rules read from configuration and skills.
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include "content/tables/DragonTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "game/dragon/DragonFTECommand.h"
#include "game/dragon/DragonProxy.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <exception>
#include <string>

namespace {

// Returns the first entry that matches, or null. Null entries are skipped before match sees them,
// so the predicates below may take a plain reference, and on duplicates list order decides.
template <typename List, typename Match>
auto First(const List& list, Match match) -> typename List::value_type
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry && match(*entry); });
    return it != list.end() ? *it : nullptr;
}

template <typename List>
auto At(const List& list, int32_t index) -> typename List::value_type
{
    // The sign is tested before the cast to size_t. With three entries, 2 gives the last one,
    // while -1 and 3 give null.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

}

DragonProxy::DragonPtr DragonProxy::getDragonVO(int32_t index) const { return At(dragonList, index); }

DragonProxy::DragonPtr DragonProxy::getDragonVOByType(int32_t dragon_type) const
{
    return First(dragonList, [&](const DragonVO& d) { return d.dragon_type == dragon_type; });
}

DragonProxy::DragonPtr DragonProxy::getDragonVOById(int64_t dragon_id) const
{
    return First(dragonList, [&](const DragonVO& d) { return d.dragon_id == dragon_id; });
}

DragonProxy::DragonPtr DragonProxy::getDefaultDragon() const
{
    // A garrisoned dragon wins wherever it stands in the list; otherwise the first entry is taken,
    // which is null for an empty list.
    if (auto garrisoned = First(dragonList, [](const DragonVO& d) { return d.IsGarrison(); }))
        return garrisoned;
    return getDragonVO(0);
}

DragonProxy::DragonPtr DragonProxy::getTravalDragon() const
{
    return First(dragonList, [](const DragonVO& d) { return d.IsTravaling(); });
}

DragonProxy::DragonPtr DragonProxy::getFTEEggDragon() const
{
    // The fallback may be a dragon that is already open, so a caller that needs a closed one has
    // to test it again, as StartDragonFTE does.
    if (auto closed = First(dragonList, [](const DragonVO& d) { return d.IsNotOpen(); }))
        return closed;
    return getDragonVO(0);
}

DragonProxy::DragonPtr DragonProxy::getStageJobDragonVO(int64_t stage_jw_id) const
{
    return First(dragonList, [&](const DragonVO& d) { return d.stage_jw_id == stage_jw_id; });
}

DragonProxy::DragonPtr DragonProxy::getPrepareDragonVO() const
{
    return First(dragonList, [](const DragonVO& d) { return d.IsPrePare(); });
}

DragonProxy::GiftPtr DragonProxy::getDragonGiftVO(int32_t index) const { return At(giftList, index); }

DragonProxy::GiftPtr DragonProxy::getDragonGiftVOByType(int32_t dragon_type) const
{
    // The type is read through the gift's dragon, so a gift without one never matches.
    return First(giftList, [&](const DragonGiftVO& g) { return g.dragon && g.dragon->dragon_type == dragon_type; });
}

DragonProxy::GiftPtr DragonProxy::getDragonGiftVOById(int64_t dragon_id) const
{
    return First(giftList, [&](const DragonGiftVO& g) { return g.dragon && g.dragon->dragon_id == dragon_id; });
}

DragonProxy::GiftPtr DragonProxy::getPrepareDragonGiftVO() const
{
    return First(giftList, [](const DragonGiftVO& g) { return g.dragon && g.dragon->IsPrePare(); });
}

bool DragonProxy::isShowEgg(const DragonPtr& dragon) { return dragon && (dragon->IsEgg() || dragon->IsNotOpen() || dragon->IsPrePare()); }

bool DragonProxy::isShowDragonChest(const DragonPtr& dragon)
{
    if (!dragon || dragon->IsNotOpen())
        return false;
    // While IsDragon holds, a gift shows the chest only if IsPaymentCall holds too; in the other
    // states that get this far the gift alone is enough.
    if (dragon->IsDragon() && dragon->HasGift())
        return dragon->IsPaymentCall();
    return dragon->HasGift();
}

std::optional<IntArrays> DragonProxy::getDragonUnlockCondition(int32_t dragon_type)
{
    // Holds the getters, not their texts, so each call reads the configuration afresh. Type 1 is
    // the first entry: type 3 reads BY_TYPE[2], the fourth dragon's condition.
    static std::string (*const BY_TYPE[])() = { &GameConfigGDS::second_dragon_unlock_condition, &GameConfigGDS::third_dragon_unlock_condition,
        &GameConfigGDS::fourth_dragon_unlock_condition, &GameConfigGDS::fifth_dragon_unlock_condition };
    // Type 0 has no entry in the table and is logged; other types outside 1 to 4 return empty
    // without a log line.
    if (dragon_type == 0) {
        ZRLog::Printf("Dragon type: " + std::to_string(dragon_type) + " dont find condition");
        return std::nullopt;
    }
    if (dragon_type < 1 || dragon_type > static_cast<int32_t>(std::size(BY_TYPE)))
        return std::nullopt;
    const std::string text = BY_TYPE[dragon_type - 1]();
    try {
        IntArrays pairs = csv::ReadIntArrays(text, "unlock condition of dragon type " + std::to_string(dragon_type), 2);
        if (pairs.empty())
            return std::nullopt;
        return pairs;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("DragonProxy: ") + e.what());
        return std::nullopt;
    }
}

int32_t DragonProxy::getFoodConsume(int32_t times)
{
    // Linear in times: with a configured start of 100, times 0 costs 100 and times 3 costs 100 + 3
    // * 200 = 700.
    return GameConfigOr(&GameConfigGDS::dragon_feed_begin_item, 1, "DragonProxy", "dragon_feed_begin_item") + 200 * times;
}

int32_t DragonProxy::getGoldConsume(int32_t times)
{
    return GameConfigOr(&GameConfigGDS::dragon_feed_begin_gold, 10, "DragonProxy", "dragon_feed_begin_gold") + 2 * times;
}

// The map holds at most one entry, from the first pair of the row for this skill and star: a first
// pair of {3, 15} gives 3 -> 15.0. A missing row or an effect that fails to parse gives an empty
// map.
std::map<int32_t, float> DragonProxy::buffDic(const std::vector<std::shared_ptr<DragonSkillGDS>>& rows, int64_t dragon_skill_id, int32_t star)
{
    std::map<int32_t, float> bonus;
    const auto row = First(rows, [&](const DragonSkillGDS& r) { return r.DRAGON_SKILL_ID == dragon_skill_id && r.DRAGON_SKILL_STAR == star; });
    if (!row)
        return bonus;
    try {
        const auto pairs = row->ParseSkillEffect();
        if (!pairs.empty() && pairs.front().size() >= 2)
            bonus[pairs.front()[0]] = static_cast<float>(pairs.front()[1]);
    } catch (const std::exception& e) {
        ZRLog::PrintfError("DragonProxy: skill " + std::to_string(dragon_skill_id) + ": " + e.what());
    }
    return bonus;
}

void DragonProxy::StartDragonFTE()
{
    // Nothing is sent for an empty list, where egg is null, or before FTEComplete holds.
    const auto egg = getFTEEggDragon();
    if (egg && egg->IsNotOpen() && PlayerProxy::FTEComplete())
        DefaultNotication::Send(DragonFTECommand::NotificationNames::GOTO_DRAGON_POSITION_FTE);
}
