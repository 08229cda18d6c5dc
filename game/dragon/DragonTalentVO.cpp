/*
 * Works out the display state of one dragon talent: its texts, whether its dragon's stage unlocks
 * it, how much cool-down is left and whether its effect is running. The lookups go by the id in
 * the table row, or 0 without a row. Cool-down and unlock stage are searched in the owning dragon
 * on each call. The effect's end is instead stored by SeedTalentApplyEffects, which the
 * constructor runs, and later calls compare it with the server's time. A small table decides
 * whether the active state comes from that stored end or from the player.
 */
#include "game/dragon/DragonTalentVO.h"
#include "content/tables/DragonTables.h"
#include "core/json/JsonUtil.h"
#include "core/time/Settings.h"
#include "core/utils/Translate.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonTalentID.h"
#include "game/dragon/DragonVO.h"
#include "game/player/FIRST_ATTR.h"
#include "game/player/PlayerProxy.h"
#include <boost/json/value.hpp>
#include <optional>
#include <string_view>
#include <utility>

namespace {

using ID = DragonTalentID;

// Where each talent's active state comes from: the key of its running effect, or the
// player state it gives.
struct Source {
    ID id;
    std::string_view key;
    std::optional<FIRST_ATTR> state;
};
// Each row fills either key or state, and the code tells the two kinds apart by state alone. A
// keyed row is read by the switch in SeedTalentApplyEffects, so a new key whose object has another
// shape needs a case there.
constexpr Source SOURCES[] = {
    { ID::INSANE_GATHERING, "player_buff", {} },
    { ID::DEPOT_PROTECT, "warehouse_protect", {} },
    { ID::BLOOD_THIRST, "talent_buffs", {} },
    { ID::INFANTRY_OVERKILL, {}, FIRST_ATTR::InfantryOverkill },
    { ID::TOTAL_RESCUE, {}, FIRST_ATTR::TotalRescue },
    { ID::MUD_MARCH, "mud_march", {} },
    { ID::CAVALRY_OVERKILL, {}, FIRST_ATTR::CavalryOverkill },
    { ID::MASSACRE, {}, FIRST_ATTR::Massacre },
    { ID::SECRET_SCOUT, {}, FIRST_ATTR::SecretScout },
    { ID::ARCHER_OVERKILL, {}, FIRST_ATTR::ArcherOverkill },
    { ID::DOUBLE_HOSPITAL, "talent_buffs", {} },
    { ID::GATHER_RESCUE, "talent_effect_job", {} },
    { ID::SIEGE_OVERKILL, {}, FIRST_ATTR::SiegeOverkill },
    { ID::MASS_RALLY, "talent_buffs", {} },
};

// Null means the talent has no active state to track: ActiveTime then gives 0 and isShowActiveTime
// gives false.
const Source* SourceOf(int32_t id)
{
    for (const auto& s : SOURCES)
        if (static_cast<int32_t>(s.id) == id)
            return &s;
    return nullptr;
}

// The object under key read back as the record through its JSON text; nothing for a
// missing key or a value of another shape.
template <typename Record>
std::optional<int32_t> EndTime(const boost::json::object& content, std::string_view key)
{
    const auto* value = content.if_contains(key);
    if (!value || !value->is_object())
        return std::nullopt;
    const auto record = JsonUtil::ToObject<Record>(JsonUtil::ToJson(*value), "DragonTalentVO." + std::string(key));
    if (!record)
        return std::nullopt;
    return record->end_time;
}

}

DragonTalentVO::DragonTalentVO(std::shared_ptr<const DragonVO> owner, std::shared_ptr<DragonTalentGDS> row) : gds(std::move(row)), dragon(std::move(owner))
{
    if (!dragon)
        return;
    // The row is already in place when the body runs, so talent_id() can be used here. Effects are
    // keyed by the id as decimal text: talent 7 is looked up under "7". Without an object there,
    // effectEndTime stays 0.
    const auto held = dragon->talentEffects.find(std::to_string(talent_id()));
    if (held != dragon->talentEffects.end() && held->second.is_object())
        SeedTalentApplyEffects(&held->second);
}

int32_t DragonTalentVO::talent_id() const { return gds ? gds->DRAGON_TALENT_ID : 0; }

std::string DragonTalentVO::name() const { return ZR::Translate("dragontalent." + std::to_string(talent_id()) + ".name"); }

std::string DragonTalentVO::desc() const { return ZR::Translate("dragontalent." + std::to_string(talent_id()) + ".desc"); }

std::string DragonTalentVO::icoPath() const { return DragonProxy::getDragonTalentIconPath(talent_id()); }

int32_t DragonTalentVO::UnlockStage() const
{
    if (!dragon)
        return -1;
    for (const auto& row : dragon->nextStepList())
        if (row->UNLOCK_TALENT == talent_id())
            return row->STAGE;
    return -1;
}

bool DragonTalentVO::isLock() const
{
    const int32_t stage = UnlockStage();
    // Testing stage first also covers a null dragon, because UnlockStage gives -1 for it and the
    // right side is then not evaluated. With an unlock stage of 3, a dragon at stage 2 is locked
    // and one at stage 3 is not.
    return stage < 0 || dragon->stage < stage;
}

std::string DragonTalentVO::reqDescSimple() const
{
    const int32_t stage = UnlockStage();
    return stage < 0 ? std::string() : ZR::Translate("common.dragonstage." + std::to_string(stage));
}

std::string DragonTalentVO::reqDesc() const { return ZR::Translate("dragontalent.unlock.stage", { { "stage", reqDescSimple() } }); }

int64_t DragonTalentVO::CoolDownTime() const
{
    // An end of 0 stands for "not used": the result is then minus the server time, far below zero,
    // and IsCoolDown is false. The first entry with this id wins.
    int64_t end = 0;
    if (dragon)
        for (const auto& entry : dragon->talent)
            if (!entry.empty() && entry[0] == talent_id()) {
                // A short entry has no end. Cut to 32 bits, an end past 2^31 would read as long over.
                end = entry.size() >= 4 ? entry[3] : 0;
                break;
            }
    return end - Settings::ServerTime();
}

float DragonTalentVO::Percent() const
{
    // With a total of 600 and 150 seconds left the result is 450 / 600 = 0.75. A total of 0 or
    // less returns before the division.
    const int64_t left = CoolDownTime();
    const int32_t total = gds ? gds->USE_COOL_DOWN : 0;
    if (left < 1 || total <= 0)
        return 0;
    // An end beyond a whole cool-down away has made no progress yet.
    return left >= total ? 0.f : static_cast<float>(total - left) / static_cast<float>(total);
}

int64_t DragonTalentVO::ActiveTime() const
{
    const auto* source = SourceOf(talent_id());
    if (!source)
        return 0;
    // A player state has no end time, so 1 and 0 are flags here, not seconds. Ask isShowActiveTime
    // before showing the number as a countdown.
    if (source->state) {
        const auto player = PlayerProxy::Instance();
        return player && player->IsExistFirstAttr(*source->state) ? 1 : 0;
    }
    // A past end gives zero or less, so IsActive turns false by itself and the field needs no
    // reset when the effect runs out.
    return effectEndTime != 0 ? int64_t { effectEndTime } - Settings::ServerTime() : 0;
}

bool DragonTalentVO::isShowActiveTime() const
{
    const auto* source = SourceOf(talent_id());
    return source && !source->state;
}

void DragonTalentVO::SeedTalentApplyEffects(const boost::json::value* content)
{
    // The two lookups are chained so that one test below covers a null content, a value that is
    // not an object and a talent without a source.
    const auto* object = content ? content->if_object() : nullptr;
    const auto* source = object ? SourceOf(talent_id()) : nullptr;
    if (!source || source->state)
        return;
    std::optional<int32_t> end;
    // The case picks the record that the object is parsed as; just its end_time is kept. The
    // default serves the remaining keyed talents: DEPOT_PROTECT, MUD_MARCH and GATHER_RESCUE.
    switch (static_cast<ID>(talent_id())) {
    case ID::INSANE_GATHERING:
        end = EndTime<PlayerBuff>(*object, source->key);
        break;
    case ID::BLOOD_THIRST:
    case ID::DOUBLE_HOSPITAL:
    case ID::MASS_RALLY:
        end = EndTime<TalentEffectBuffs>(*object, source->key);
        break;
    default:
        end = EndTime<TalentEffectJob>(*object, source->key);
        break;
    }
    if (end)
        effectEndTime = *end;
}
