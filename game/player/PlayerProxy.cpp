#include "game/player/PlayerProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/InvariantNumber.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/OtherPlayerRecords.h"
#include <algorithm>
#include <exception>
#include <limits>
#include "core/mvc/DefaultNotication.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "platform/PaymentProxy.h"
#include "ui/toast/ToasterProxy.h"
#include <string>

bool PlayerProxy::HasEnoughGold(int32_t needGold, bool openPayment)
{
    if (player.gold >= needGold)
        return true;
    if (openPayment) {
        DefaultNotication::Send(DefaultNotication::GOLD_NOT_ENOUGH);
        if (auto payment = PaymentProxy::Instance())
            payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
    }
    return false;
}

void PlayerProxy::ShowSilence()
{
    auto toaster = ToasterProxy::Instance();
    if (!toaster)
        return;
    const std::string text = ZR::Translate(SILENCE_TOAST, { { "time", Utils::formatterTimestampToLocal(player.forbid_chat_endtime) } });
    toaster->ShowToaster(text, std::string(SILENCE_ICON), 0);
}

namespace {

// Kinds in the order GetDiffResources lists them.
constexpr std::array<int64_t, 5> RESOURCE_KINDS { 1, 2, 3, 4, 6 };

// The lord's level row; null without one (or without the table).
std::shared_ptr<HeroGDS> HeroLevel(int32_t level)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        for (const auto& row : gds->heroGDS())
            if (row && row->LEVEL == level)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("PlayerProxy: the lord's level table: " + std::string(e.what()));
    }
    return nullptr;
}

int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}

void PlayerProxy::SeedResource(const ZRServer::ApiResourceVO& resource)
{
    const std::array<int64_t, 5> before { player.food, player.wood, player.stone, player.ore, player.gold };
    player.food = resource.food;
    player.wood = resource.wood;
    player.stone = resource.stone;
    player.ore = resource.ore;
    player.silver = resource.silver;
    player.gold = resource.gold;
    const std::array<int64_t, 5> after { player.food, player.wood, player.stone, player.ore, player.gold };
    for (size_t i = 0; i < after.size(); ++i)
        m_diffResources[i] = after[i] - before[i];
}

void PlayerProxy::SeedConfig(const ZRServer::ApiPlayerConfig& config)
{
    const int64_t oldAlliance = player.alliance_id;
    m_diffResources.fill(0);
    powerDiff = config.power - player.power;
    expDiff = config.exp - player.exp;
    // No player has id 0: a configuration without its id keeps the player's.
    if (config.id > 0)
        player.player_id = config.id;
    player.player_name = config.name;
    player.title = config.title;
    player.avatar = config.avatar;
    player.exp = config.exp;
    player.level = config.level;
    player.power = config.power;
    player.stamina = config.stamina;
    player.stamina_update = config.stamina_update;
    player.view_point = config.view_point;
    player.last_view_update_time = config.last_view_update_time;
    player.vip_level = config.vip_level;
    player.vip_exp = config.vip_exp;
    player.vip_continu_day = config.vip_continu_day;
    player.monster_level = config.monster_level;
    player.hero_skill_point = config.hero_skill_point;
    player.hero_monster_point = config.hero_monster_point;
    player.alliance_id = config.alliance_id;
    player.alliance_pos = config.alliance_pos;
    player.clan_point = config.clan_point;
    player.fte_step = config.fte_step;
    player.states = config.states;
    player.equip_max_slot = config.equip_max_slot;
    player.active_rune_group_id = config.active_rune_group_id;
    player.campsite_action = config.campsite_action;
    player.campsite_atk_level = config.campsite_atk_level;
    player.campsite_action_time = config.campsite_action_time;
    player.create_time = config.create_time;
    player.levelup_time = config.levelup_time;
    player.alliance_campsite_attack = config.alliance_campsite_attack;
    DefaultNotication::Send(DefaultNotication::PLAYER_STATUS_CHANGE);
    if (oldAlliance <= 0 && config.alliance_id > 0)
        if (auto net = NetProxy::Instance())
            net->OnGetAllianceInfo(config.alliance_id);
}

std::vector<std::array<int64_t, 2>> PlayerProxy::GetDiffResources() const
{
    std::vector<std::array<int64_t, 2>> rises;
    for (size_t i = 0; i < m_diffResources.size(); ++i)
        if (m_diffResources[i] > 0)
            rises.push_back({ RESOURCE_KINDS[i], m_diffResources[i] });
    return rises;
}

std::shared_ptr<ZRServer::ApiPlayerInfoVO> PlayerProxy::getOtherPlayerInfo(const ZRServer::ServerResponseOtherPlayerInfo& info)
{
    auto& vo = *otherPlayerInfo;
    vo.id = info.player_id;
    vo.alliance_id = info.alliance_id;
    vo.name = info.player_name;
    vo.level = info.level;
    vo.title = info.title;
    const auto row = HeroLevel(info.level);
    vo.totalEXP = row ? row->XP_REQUIRED : 0;
    vo.currentEXP = info.exp;
    vo.totalStamina = row ? row->STAMINA_MAX : 0;
    vo.currentStamina = info.stamina;
    vo.avatar = info.avatar;
    vo.TotalPower = info.power;
    vo.power = ZR::FormatN0(info.power);
    vo.vip = std::to_string(info.vip_level);
    vo.kills = ZR::FormatN0(static_cast<int64_t>(info.troops_killed));
    vo.loyalty = ZR::FormatN0(static_cast<int64_t>(info.clan_point));
    const int64_t won = static_cast<int64_t>(info.attacks_won) + info.defenses_won;
    const int64_t lost = static_cast<int64_t>(info.attacks_lost) + info.defenses_lost;
    vo.battles_won = Clamp32(won);
    vo.battles_lost = Clamp32(lost);
    vo.attacks_won = info.attacks_won;
    vo.attacks_lost = info.attacks_lost;
    vo.defenses_won = info.defenses_won;
    vo.defenses_lost = info.defenses_lost;
    vo.victory_rate = won + lost > 0 ? Clamp32(won * 100 / (won + lost)) : 0;
    vo.scout_count = info.scout_count;
    vo.troops_killed = info.troops_killed;
    vo.troops_lost = info.troops_lost;
    vo.traps_detroyed = info.traps_detroyed;
    vo.traps_lost = info.traps_lost;
    vo.troops_healed = info.troops_healed;
    vo.monsters_killed = info.monsters_killed;
    vo.campsite_atk_level = info.campsite_atk_level;
    return otherPlayerInfo;
}

void PlayerProxy::setOtherPlayerEquipInfo(ZRServer::ApiPlayerInfoVO& profile, const ZRServer::OtherPlayerEquipInfo& equip) const
{
    profile.equip_list = equip.equip_list.value_or(std::vector<ZRServer::PlayerEqupment> {});
}
