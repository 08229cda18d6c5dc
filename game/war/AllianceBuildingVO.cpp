#include "game/war/AllianceBuildingVO.h"
#include "game/march/MarchSubType.h"
#include "content/GDSManager.h"
#include "content/tables/AllianceTables.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "game/player/PlayerProxy.h"
#include "net/records/WarRecords.h"
#include <algorithm>
#include <array>
#include <string_view>
#include <climits>

namespace ZRClient {

namespace {

constexpr int32_t RESOURCE_SITE = -1;

std::shared_ptr<AllianceVO> AllianceOf(const std::shared_ptr<ZRServer::AllianceBuildingOwnerVO>& owner)
{
    if (!owner)
        return nullptr;
    auto alliance = std::make_shared<AllianceVO>();
    alliance->Id = owner->alliance_id;
    alliance->Name = owner->alliance_name;
    alliance->tag = owner->alliance_tag;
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
    int64_t total = 0;
    for (const auto& [troop, count] : troops)
        total += count;
    TroopCount = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

void AllianceBuildingVO::Seed(const ZRServer::AllianceBuildingResultVO& building)
{
    type = building.building_type;
    typeId = building.building_typeid;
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
    slotsSpecialList.clear();
    for (const auto& [key, value] : slotsSpecial)
        slotsSpecialList.push_back(value);
    joinMembers.clear();
    bool dragonKept = false;
    for (const auto& from : building.join_members) {
        AllianceBuildingMember member;
        member.Seed(from);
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

int32_t AllianceBuildingVO::leftBuildValue() const
{
    const int64_t now = Settings::ServerTime();
    if (job_end_time <= job_start_time || now <= job_start_time)
        return buildingValue;
    if (now >= job_end_time)
        return to_value;
    const double part = double(now - job_start_time) / double(job_end_time - job_start_time);
    return buildingValue + static_cast<int32_t>((int64_t { to_value } - buildingValue) * part);
}

int32_t AllianceBuildingVO::TotalDefenseValue() const
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return 0;
    try {
        const std::string kind = std::to_string(typeId);
        for (const auto& row : gds->allianceBuildingGDS())
            if (row && row->TYPE == kind && row->LEVEL == level)
                return row->BUILDING_VALUE;
    } catch (const std::exception&) {
    }
    return 0;
}

namespace {

// By AllianceBuildingStatus.
constexpr std::array<std::string_view, 7> STATUS_KEYS { "common.status.building", "common.status.notfinish", "common.status.troopreside",
    "common.status.notroopreside", "common.status.damaged", "common.status.repairing", "common.status.beattack" };

int64_t PlayerAlliance()
{
    auto player = PlayerProxy::Instance();
    return player ? player->allianceID() : 0;
}

}

bool AllianceBuildingVO::HaveTroops() const
{
    for (const auto& member : joinMembers)
        if (!member.troops.empty() && member.march_type == static_cast<int32_t>(MarchSubType::REINFORCE_RESIDE))
            return true;
    return alliance_id == occupier_alliance_id;
}

bool AllianceBuildingVO::IsSameAlliance() const
{
    const int64_t mine = PlayerAlliance();
    return mine > 0 && mine == alliance_id;
}

bool AllianceBuildingVO::IsOccupyByOther() const
{
    return (occupier_alliance_id > 0 && occupier_alliance_id != alliance_id) || occupier_player_id > 0;
}

AllianceBuildingStatus AllianceBuildingVO::CurrentStatus() const
{
    if (IsOccupyByOther())
        return AllianceBuildingStatus::BE_ATTACK;
    const bool troops = HaveTroops();
    if (create_done_time < 1)
        return troops ? AllianceBuildingStatus::BUILDING : AllianceBuildingStatus::NOT_FINISH;
    if (buildingValue >= TotalDefenseValue())
        return troops ? AllianceBuildingStatus::TROOP_RESIDE : AllianceBuildingStatus::NO_TROOP_RESIDE;
    return troops ? AllianceBuildingStatus::REPAIRING : AllianceBuildingStatus::DAMAGED;
}

std::string AllianceBuildingVO::statusDesc() const
{
    const auto status = static_cast<size_t>(CurrentStatus());
    return status < STATUS_KEYS.size() ? ZR::Translate(STATUS_KEYS[status]) : std::string();
}

std::string AllianceBuildingVO::FormatValue(int32_t value) const
{
    return ExtraMethods::FormatWithComma(value) + "/" + ExtraMethods::FormatWithComma(TotalDefenseValue());
}

std::string AllianceBuildingVO::GetBuildingNameByTypeId(int32_t typeId)
{
    switch (typeId) {
    case FLAG: return ZR::Translate("common.allianceflag.name");
    case TOWER: return ZR::Translate("common.allianceresourcetower.name");
    default: return ZR::Translate("common.alliancecity.name");
    }
}

}
