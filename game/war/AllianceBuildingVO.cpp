/*
 * Copies the server's record of an alliance building and its members and works out what the
 * screens show from it. CurrentStatus is the centre: it weighs occupier, troops, completion and
 * value into one status, and the texts, icon and time follow from that. Limits and effects come
 * from the static row that gds finds by typeId, so Seed has to run first. Where a proxy or the row
 * is absent, the methods fall back to 0, false or an empty list.
 */
#include "game/war/AllianceBuildingVO.h"
#include "game/march/MarchSubType.h"
#include "content/GDSManager.h"
#include "content/tables/AllianceTables.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/logging/ZRLog.h"
#include "core/reward/DisplayLookups.h"
#include "content/GameConfigGDS.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "net/records/WarRecords.h"
#include <algorithm>
#include <array>
#include <string_view>
#include <climits>

namespace ZRClient {

namespace {

// No owner record gives null, so a caller has to check owner_alliance and occupier_alliance before
// use.
std::shared_ptr<AllianceVO> AllianceOf(const std::shared_ptr<ZRServer::AllianceBuildingOwnerVO>& owner)
{
    if (!owner)
        return nullptr;
    auto alliance = std::make_shared<AllianceVO>();
    alliance->Id = owner->alliance_id;
    alliance->Name = ZR::OutsideText(owner->alliance_name);
    alliance->tag = ZR::OutsideText(owner->alliance_tag);
    alliance->badge = AllianceBadgeVO(owner->alliance_icon);
    return alliance;
}

}

void AllianceBuildingMember::Seed(const ZRServer::AllianceJoinMemberVO& member)
{
    march_id = member.march_id;
    job_id = member.job_id;
    player_id = member.player_id;
    player_name = member.player_name;
    player_icon = member.player_icon;
    march_type = member.march_type;
    troops = member.troops;
    start_time = member.start_time;
    end_time = member.end_time;
    dragon_type = member.dragon_type;
    dragon_level = member.dragon_level;
    // Added up in 64 bits and then cut to the range of the field: two troops of 1,500,000,000 make
    // 3,000,000,000 and are stored as 2,147,483,647 instead of wrapping to a negative number.
    int64_t total = 0;
    for (const auto& [troop, count] : troops)
        total += count;
    TroopCount = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

void AllianceBuildingVO::Seed(const ZRServer::AllianceBuildingResultVO& building)
{
    type = building.building_type;
    typeId = building.building_typeid;
    // A resource site entry carries just its kind and count. The other fields keep what they held
    // before, and the alliance is taken to be the player's own, or 0 without a player.
    if (building.building_type == RESOURCE_SITE) {
        resource_site_count = building.resource_site_count;
        auto player = PlayerProxy::Instance();
        alliance_id = player ? player->allianceID() : 0;
        return;
    }
    id = building.building_id;
    alliance_id = building.alliance_id;
    occupier_alliance_id = building.occupier_alliance_id;
    occupier_player_id = building.occupier_player_id;
    occupier_player_name = building.occupier_player_name;
    name = building.building_name;
    x = building.x;
    y = building.y;
    level = building.level;
    buildingValue = building.building_value;
    states = building.states;
    place_time = building.place_time;
    create_done_time = building.create_done_time;
    slotsCount = building.slots_num;
    slotsSpecial = building.slots_special;
    troops_num = building.troops_num;
    troops_capacity = building.troops_capacity;
    // Emptied first, because seeding the same object again would otherwise append to the old
    // slots. The members below are treated alike.
    slotsSpecialList.clear();
    for (const auto& [key, value] : slotsSpecial)
        slotsSpecialList.push_back(value);
    joinMembers.clear();
    bool dragonKept = false;
    for (const auto& from : building.join_members) {
        AllianceBuildingMember member;
        member.Seed(from);
        // Only the first member with a dragon keeps it; the type is set to -1 for those after.
        // Types 2, -1, 3 become 2, -1, -1. The dragon's level is left as sent.
        if (member.dragon_type >= 0) {
            if (dragonKept)
                member.dragon_type = -1;
            dragonKept = true;
        }
        joinMembers.push_back(std::move(member));
    }
    job_left_seconds = building.job_left_seconds;
    job_start_time = building.job_start_time;
    job_end_time = building.job_end_time;
    to_value = building.to_value;
    owner_alliance = AllianceOf(building.owner_alliance);
    occupier_alliance = AllianceOf(building.occupier_alliance);
}

namespace {
// Subtracts in 64 bits and clamps, so far apart times can't overflow. The result is negative when
// a lies before b: an end at 100 seen at 130 gives -30.
int32_t Difference(int64_t a, int64_t b) { return static_cast<int32_t>(std::clamp<int64_t>(a - b, INT32_MIN, INT32_MAX)); }
}

int32_t AllianceBuildingMember::leftTime() const { return Difference(end_time, Settings::ServerTime()); }

int32_t AllianceBuildingMember::duration() const { return Difference(end_time, start_time); }

std::string AllianceBuildingMember::statusDesc() const { return ZR::Translate("helper.desc.march"); }

// Whatever is not residing counts as on the march, including march types added later.
bool AllianceBuildingMember::IsMarching() const { return march_type != static_cast<int32_t>(MarchSubType::REINFORCE_RESIDE); }

int32_t AllianceBuildingVO::leftTime() const { return Difference(job_end_time, Settings::ServerTime()); }

// The value at this moment, moved in a straight line from buildingValue at the job's start to
// to_value at its end. With 1000 to 4000 over times 100 to 400 the rate is 10, so at 250 it
// returns 2500. It also works downwards, when to_value is the smaller.
int32_t AllianceBuildingVO::leftBuildValue() const
{
    // The job is over or there is none, so the stored value stands.
    if (leftTime() < 1)
        return buildingValue;
    // A job of no length (or one ending before it starts) has no rate to move by.
    const int64_t span = int64_t { job_end_time } - job_start_time;
    if (span <= 0)
        return buildingValue;
    const float rate = static_cast<float>(int64_t { to_value } - buildingValue) / static_cast<float>(span);
    const float value = rate * static_cast<float>(int64_t { Settings::ServerTime() } - job_start_time) + static_cast<float>(buildingValue);
    // Converting a float outside the range of int32_t is undefined, so such a value is refused
    // first. The test is negated so that a NaN fails it too, and strict because INT32_MAX as a
    // float rounds up to 2147483648.
    if (!(value > static_cast<float>(INT32_MIN) && value < static_cast<float>(INT32_MAX)))
        return buildingValue;
    return static_cast<int32_t>(value);
}

std::shared_ptr<const AllianceBuildingGDS> AllianceBuildingVO::gds() const
{
    // Only a row that was found is kept. After a miss the next call searches again, so static data
    // that loads later is still picked up.
    if (m_gds)
        return m_gds;
    auto store = GDSManager::Instance();
    if (!store)
        return nullptr;
    try {
        for (const auto& row : store->allianceBuildingGDS())
            if (row && row->ID == typeId)
                return m_gds = row;
    } catch (const std::exception& e) {
        // An exception while reading the table ends as a warning and a null row, so callers have
        // just the null case to handle.
        ZRLog::PrintfWarning("alliance building: the static row of " + std::to_string(typeId) + ": " + e.what());
    }
    return nullptr;
}

int32_t AllianceBuildingVO::TotalDefenseValue() const
{
    const auto row = gds();
    // Without a row the full value is 0, and CurrentStatus then takes a completed building with a
    // value of 0 or more as whole.
    return row ? row->BUILDING_VALUE : 0;
}

// Built on the first call and kept. The reference points into this object, or to a shared empty
// list, so it must not outlive the building.
const std::vector<AllianceBuildingBuffVO>& AllianceBuildingVO::Buffs() const
{
    if (m_buffs)
        return *m_buffs;
    std::vector<AllianceBuildingBuffVO> lines;
    // A tower lists the resource site kinds instead of effects: each line has just the kind's id,
    // with its texts left blank.
    if (IsTower()) {
        for (int32_t site = FIRST_SITE; site <= LAST_SITE; ++site)
            lines.emplace_back(site, "", "", "", false);
        return *(m_buffs = std::move(lines));
    }
    const auto row = gds();
    // Without a row there is nothing to cache: it may come with the static data.
    if (!row) {
        // Static, so that the reference returned stays valid after the call.
        static const std::vector<AllianceBuildingBuffVO> none;
        return none;
    }
    try {
        for (const auto& [effect, value] : row->ParseEffects())
            lines.emplace_back(effect, Utils::getPropertyName(effect), Utils::getPropertyDesc(effect), std::to_string(value), false);
        // The last argument marks these lines as debuffs. They come after all the buffs.
        for (const auto& [effect, value] : row->ParseDebuffs())
            lines.emplace_back(effect, Utils::getPropertyName(effect), Utils::getPropertyDesc(effect), std::to_string(value), true);
    } catch (const std::exception& e) {
        // The lines gathered before the exception are still cached below, so a faulty row is
        // reported once and not on every call.
        ZRLog::PrintfWarning("alliance building: the effects of " + std::to_string(typeId) + ": " + e.what());
    }
    return *(m_buffs = std::move(lines));
}

namespace {

// By AllianceBuildingStatus.
constexpr std::array<std::string_view, 7> STATUS_KEYS { "common.status.building", "common.status.notfinish", "common.status.troopreside",
    "common.status.notroopreside", "common.status.damaged", "common.status.repairing", "common.status.beattack" };
// Same order as the statuses. Neighbours share a text here, as building with unfinished and
// damaged with repairing, because the line does not depend on whether troops are there.
constexpr std::array<std::string_view, 7> TROOP_KEYS { "common.alliancebuilding.building.troopdesc", "common.alliancebuilding.building.troopdesc",
    "common.alliancebuilding.reside.troopdesc", "common.alliancebuilding.reside.troopdesc", "common.alliancebuilding.repairing.troopdesc",
    "common.alliancebuilding.repairing.troopdesc", "common.alliancebuilding.beattack.troopdesc" };
// TROOP_RESIDE's depends on the kind (bannerDesc).
constexpr std::array<std::string_view, 7> BANNER_KEYS { "common.alliancebuilding.building.banner", "common.alliancebuilding.notfinish.banner",
    "common.alliancebuilding.troopreside.banner", "common.alliancebuilding.noreside.banner", "common.alliancebuilding.damaged.banner",
    "common.alliancebuilding.repairing.banner", "common.alliancebuilding.beattack.banner" };

// 0 stands for no player. The callers ask for more than 0 before comparing, so a player without an
// alliance never matches a building whose alliance is 0.
int64_t PlayerAlliance()
{
    auto player = PlayerProxy::Instance();
    return player ? player->allianceID() : 0;
}

}

// True for a member that resides with troops; those still marching do not count. Failing that, the
// building's own alliance being its occupier is enough.
bool AllianceBuildingVO::HaveTroops() const
{
    for (const auto& member : joinMembers)
        if (!member.troops.empty() && member.march_type == static_cast<int32_t>(MarchSubType::REINFORCE_RESIDE))
            return true;
    return alliance_id == occupier_alliance_id;
}

// Counts every member's troops, marching ones too, so it can be above 0 while HaveTroops is false.
int64_t AllianceBuildingVO::TotalTroops() const
{
    int64_t total = 0;
    for (const auto& member : joinMembers)
        for (const auto& [troop, count] : member.troops)
            total += count;
    return total;
}

// True when the player already has a member among those joined, whether marching or residing.
bool AllianceBuildingVO::cantRally() const
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return false;
    const int32_t me = player->playerId();
    return std::any_of(joinMembers.begin(), joinMembers.end(), [me](const auto& m) { return m.player_id == me; });
}

bool AllianceBuildingVO::IsSameAlliance() const
{
    const int64_t mine = PlayerAlliance();
    return mine > 0 && mine == alliance_id;
}

bool AllianceBuildingVO::IsOccupyBySameAlliance() const
{
    const int64_t mine = PlayerAlliance();
    return mine > 0 && mine == occupier_alliance_id;
}

bool AllianceBuildingVO::IsOccupyByOther() const
{
    // Any occupying player counts as other, even the player himself; IsOccupyBySelf tells that
    // case apart. Without a player, any occupying alliance counts as other too.
    return (occupier_alliance_id > 0 && occupier_alliance_id != PlayerAlliance()) || occupier_player_id > 0;
}

bool AllianceBuildingVO::IsOccupyBySelf() const
{
    auto player = PlayerProxy::Instance();
    return player && occupier_player_id == player->playerId();
}

// The order decides: a foreign occupier outweighs everything, then an unfinished building, then
// its value. With a full value of 5000 and troops inside, 5000 gives TROOP_RESIDE and 4999 gives
// REPAIRING; without troops they give NO_TROOP_RESIDE and DAMAGED.
AllianceBuildingStatus AllianceBuildingVO::CurrentStatus() const
{
    // Measured against the building's own alliance and not the player's, so all players see the
    // same status.
    if ((occupier_alliance_id >= 1 && occupier_alliance_id != alliance_id) || occupier_player_id > 0)
        return AllianceBuildingStatus::BE_ATTACK;
    const bool troops = HaveTroops();
    // A completion time below 1 means that the building was never finished, whatever its value.
    if (create_done_time < 1)
        return troops ? AllianceBuildingStatus::BUILDING : AllianceBuildingStatus::NOT_FINISH;
    if (buildingValue >= TotalDefenseValue())
        return troops ? AllianceBuildingStatus::TROOP_RESIDE : AllianceBuildingStatus::NO_TROOP_RESIDE;
    return troops ? AllianceBuildingStatus::REPAIRING : AllianceBuildingStatus::DAMAGED;
}

// The status is the index, so a new status needs an entry at the same place in all three key
// tables, and a look at the switches below.
std::string AllianceBuildingVO::statusDesc() const { return ZR::Translate(STATUS_KEYS[static_cast<size_t>(CurrentStatus())]); }

std::string AllianceBuildingVO::troopDesc() const { return ZR::Translate(TROOP_KEYS[static_cast<size_t>(CurrentStatus())]); }

std::string AllianceBuildingVO::bannerDesc() const
{
    const auto status = CurrentStatus();
    // Handled before the table, because a city has its own text while other kinds name themselves
    // in a shared one. The table's entry for this status is therefore not reached from the last
    // line.
    if (status == AllianceBuildingStatus::TROOP_RESIDE) {
        if (IsCity())
            return ZR::Translate("common.alliancebuilding.troopreside.banner");
        return ZR::Translate("common.alliancebuilding.troopresideflag.banner", { { "typename", buildingName() } });
    }
    return ZR::Translate(BANNER_KEYS[static_cast<size_t>(status)], { { "typename", buildingName() } });
}

std::string AllianceBuildingVO::TapJoinDesc() const
{
    switch (CurrentStatus()) {
    case AllianceBuildingStatus::BUILDING:
    case AllianceBuildingStatus::NOT_FINISH: return ZR::Translate("common.alliancebuilding.building.tapdesc");
    case AllianceBuildingStatus::TROOP_RESIDE:
    case AllianceBuildingStatus::NO_TROOP_RESIDE: return ZR::Translate("common.alliancebuilding.reside.tapdesc");
    case AllianceBuildingStatus::DAMAGED:
    case AllianceBuildingStatus::REPAIRING: return ZR::Translate("common.alliancebuilding.repairing.tapdesc");
    // A building under attack has no text for joining and ends here.
    default: return {};
    }
}

std::string AllianceBuildingVO::buildSpeedDesc() const
{
    switch (CurrentStatus()) {
    case AllianceBuildingStatus::BUILDING: return ZR::Translate("common.status.building");
    case AllianceBuildingStatus::REPAIRING: return ZR::Translate("common.status.repairing");
    case AllianceBuildingStatus::BE_ATTACK: return ZR::Translate("common.status.beattack");
    // Statuses with nothing under way give an empty text.
    default: return {};
    }
}

std::string AllianceBuildingVO::statusico() const
{
    switch (CurrentStatus()) {
    case AllianceBuildingStatus::BUILDING: return "alliance_building";
    case AllianceBuildingStatus::REPAIRING: return "alliance_repair";
    case AllianceBuildingStatus::BE_ATTACK: return "alliance_destory";
    default: return {};
    }
}

std::string AllianceBuildingVO::FormatStatusTime() const
{
    const auto status = CurrentStatus();
    // The same three statuses for which buildSpeedDesc and statusico give something, so text, icon
    // and time appear together. Change them together.
    if (status == AllianceBuildingStatus::BUILDING || status == AllianceBuildingStatus::REPAIRING || status == AllianceBuildingStatus::BE_ATTACK)
        return Formatter::FormatTime(leftTime(), false);
    return {};
}

std::string AllianceBuildingVO::FormatValue(int32_t value) const
{
    // A value of 1500 out of 20000 reads "1,500/20,000".
    return ExtraMethods::FormatWithComma(value) + "/" + ExtraMethods::FormatWithComma(TotalDefenseValue());
}

namespace {

// Element typeid - 4 of a site kind's four; 0 for any other kind.
int32_t OfSiteKind(int32_t typeId, const std::array<int32_t, 4>& values)
{
    // Tested before the subtraction, so the index stays from 0 to 3 for the four site kinds.
    if (typeId < AllianceBuildingVO::FIRST_SITE || typeId > AllianceBuildingVO::LAST_SITE)
        return 0;
    return values[static_cast<size_t>(typeId - AllianceBuildingVO::FIRST_SITE)];
}

}

int32_t AllianceBuildingVO::need_loyalty() const
{
    auto territory = AllianceTerritoryProxy::Instance();
    // 0 means either a kind that is no resource site or that the territory proxy is absent; a
    // caller can't tell which.
    return territory ? OfSiteKind(typeId, territory->alliance_resource_loyalty()) : 0;
}

int32_t AllianceBuildingVO::site_upper() const
{
    auto territory = AllianceTerritoryProxy::Instance();
    return territory ? OfSiteKind(typeId, territory->alliance_resource_upper_limit()) : 0;
}

bool AllianceBuildingVO::isUnlockExtra() const
{
    // Only a tower not yet placed has conditions to meet. A placed one has a place time and
    // coordinates, and 0 is a valid coordinate.
    if (!IsTower() || (place_time > 0 && x >= 0 && y >= 0))
        return true;
    auto alliance = AllianceProxy::Instance();
    // Without alliance data the gift level counts as 0, so any limit above that keeps the tower
    // locked.
    const int32_t giftLevel = alliance && alliance->alliance ? alliance->alliance->gift_level : 0;
    if (giftLevel < AllianceTerritoryProxy::alliance_tower_limit_level())
        return false;
    auto research = AllianceResearchProxy::Instance();
    // The second condition, the alliance's total research levels. Without the research proxy the
    // tower stays locked.
    return research && research->getTotalLevels() >= GameConfigGDS::req_alliance_tower_tech_level();
}

std::string AllianceBuildingVO::GetBuildingNameByTypeId(int32_t typeId)
{
    switch (typeId) {
    case FLAG: return ZR::Translate("common.allianceflag.name");
    case TOWER: return ZR::Translate("common.allianceresourcetower.name");
    // Every id other than flag and tower gets the city's name, resource sites and unknown ids
    // included.
    default: return ZR::Translate("common.alliancecity.name");
    }
}

}
