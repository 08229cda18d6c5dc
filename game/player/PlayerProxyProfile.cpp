// The profile dialog's record, for the own player and for others.
#include "game/player/PlayerProxy.h"
#include "content/tables/TroopTables.h"
#include "core/utils/InvariantNumber.h"
#include "game/city/CityProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/property/ResearchProxy.h"
#include "net/records/OtherPlayerRecords.h"
#include <algorithm>
#include <limits>

namespace {

// Turns either the own record or another player's reply into the one shared profile record, apivo.
// Both fills end in the same battle copy, which sums in 64 bits and narrows by clamping, so an
// oversized total stops at the int32 limit instead of wrapping. Both return the same pointer, so a
// new fill also changes what an earlier caller still holds. Equipment is a separate step, written
// to whichever profile is passed in.
int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}

int32_t PlayerProxy::VictoryRate(int64_t won, int64_t lost)
{
    // Multiplies before dividing, as integer division would otherwise drop the fraction first: 2
    // won and 1 lost give 200 / 3 = 66.
    return won + lost > 0 ? Clamp32(won * 100 / (won + lost)) : 0;
}

namespace {

// The battle lines both profiles carry under the same names.
template <typename Source>
void CopyBattleRecord(ZRServer::ApiPlayerInfoVO& vo, const Source& from)
{
    // The cast widens the first operand so that the addition itself runs in 64 bits.
    const int64_t won = static_cast<int64_t>(from.attacks_won) + from.defenses_won;
    const int64_t lost = static_cast<int64_t>(from.attacks_lost) + from.defenses_lost;
    vo.battles_won = Clamp32(won);
    vo.battles_lost = Clamp32(lost);
    vo.attacks_won = from.attacks_won;
    vo.attacks_lost = from.attacks_lost;
    vo.defenses_won = from.defenses_won;
    vo.defenses_lost = from.defenses_lost;
    // Takes the unclamped sums, so the rate stays right even where the stored totals were cut.
    vo.victory_rate = PlayerProxy::VictoryRate(won, lost);
    vo.scout_count = from.scout_count;
    vo.troops_killed = from.troops_killed;
    vo.troops_lost = from.troops_lost;
    vo.traps_detroyed = from.traps_detroyed;
    vo.traps_lost = from.traps_lost;
    vo.troops_healed = from.troops_healed;
    vo.monsters_killed = from.monsters_killed;
    vo.campsite_atk_level = from.campsite_atk_level;
}

}

std::shared_ptr<ZRServer::ApiPlayerInfoVO> PlayerProxy::getApiPlayerInfoVO()
{
    auto& vo = *apivo;
    const auto& p = *playerVO;
    vo.id = p.id;
    vo.name = p.name;
    vo.level = p.level;
    vo.title = p.title;
    vo.totalEXP = TotalExp();
    // The names cross here: the record's totalExp is what the player has, while the profile's
    // totalEXP is what the level table asks for.
    vo.currentEXP = p.totalExp;
    vo.totalStamina = TotalStamina();
    // Refilled up to the server time of this call; the value does not move on until the next fill.
    vo.currentStamina = CurrentStamina();
    vo.avatar = p.avatar;
    vo.power = ZR::FormatN0(p.power);
    vo.kills = ZR::FormatN0(static_cast<int64_t>(p.troops_killed));
    vo.vip = ZR::FormatN0(static_cast<int64_t>(VIP()));
    vo.loyalty = ZR::FormatN0(static_cast<int64_t>(p.loyalty));
    vo.TotalPower = p.power;
    vo.LordPower = LordPower();
    const auto city = CityProxy::Instance();
    // A model that is not registered counts as 0 power, so the profile can be filled without it.
    vo.TroopPower = city ? city->troopPower() : 0;
    vo.BuildingPower = city ? city->buildingPower() : 0;
    vo.TrapPower = city ? city->trapPower() : 0;
    const auto research = ResearchProxy::Instance();
    vo.SciencePower = research ? research->researchPower() : 0;
    const auto equip = EquipProxy::Instance();
    vo.EquipmentPower = equip ? equip->equipmentsPower() : 0;
    vo.DragonPower = p.dragonPower;
    CopyBattleRecord(vo, p);
    return apivo;
}

std::shared_ptr<ZRServer::ApiPlayerInfoVO> PlayerProxy::getOtherPlayerInfo(const ZRServer::ServerResponseOtherPlayerInfo& info)
{
    auto& vo = *apivo;
    vo.id = info.player_id;
    vo.alliance_id = info.alliance_id;
    vo.name = info.player_name;
    vo.level = info.level;
    vo.title = info.title;
    // Looked up without clamping, unlike the own profile: a level outside the table gives 0 for
    // both maxima, not the last row's values.
    const auto row = HeroRow(info.level, false);
    vo.totalEXP = row ? row->XP_REQUIRED : 0;
    vo.currentEXP = info.exp;
    vo.totalStamina = row ? row->STAMINA_MAX : 0;
    vo.currentStamina = info.stamina;
    vo.avatar = info.avatar;
    vo.power = ZR::FormatN0(info.power);
    vo.vip = ZR::FormatN0(static_cast<int64_t>(info.vip_level));
    vo.kills = ZR::FormatN0(static_cast<int64_t>(info.troops_killed));
    vo.loyalty = ZR::FormatN0(static_cast<int64_t>(info.clan_point));
    CopyBattleRecord(vo, info);
    return apivo;
}

void PlayerProxy::setOtherPlayerEquipInfo(ZRServer::ApiPlayerInfoVO& profile, const ZRServer::OtherPlayerEquipInfo& equip) const
{
    // Assigned even when the reply has no list, because neither fill touches equip_list and the
    // previous player's equipment would stay.
    profile.equip_list = equip.equip_list.value_or(std::vector<ZRServer::PlayerEqupment> {});
}
