/*
 * Answers questions about monsters from the game tables, often by making a short-lived MonsterVO
 * for a type id and asking it. The functions here touch no member state: player bonuses come from
 * PropertyProxy and the time from the server clock. The two table scans log an exception and then
 * give an empty name or 0 instead of passing it on.
 */
#include "game/march/MonsterProxy.h"
#include "content/GDSManager.h"
#include "content/bundles/Bundles.h"
#include "content/tables/BuildingTables.h"
#include "content/tables/TroopTables.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/march/MonsterVO.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace {

// Without a registered PropertyProxy the base comes back unchanged, so costs and bonuses fall back
// to their unmodified values.
float Property1(PropertyConstants property, float base)
{
    const auto properties = PropertyProxy::Instance();
    return properties ? properties->GetProperty1(property, base) : base;
}

}

std::shared_ptr<ZRClient::MonsterVO> MonsterProxy::getMonster(int64_t id, int32_t typeId) { return std::make_shared<ZRClient::MonsterVO>(id, typeId); }

std::string MonsterProxy::getMonsterName(const MonsterGDS* row) { return row ? ZR::Translate("monster.name." + row->NAME) : std::string(); }

// These three checks need only the type, so the record gets 0 as its object id. Each call looks
// the row up again.
bool MonsterProxy::isFogTower(int32_t typeId) { return ZRClient::MonsterVO(0, typeId).isFogTower(); }
bool MonsterProxy::isMapMerchant(int32_t typeId) { return ZRClient::MonsterVO(0, typeId).isMerchant(); }
bool MonsterProxy::isMapMerchantStation(int32_t typeId) { return ZRClient::MonsterVO(0, typeId).isMerchantStation(); }

std::string MonsterProxy::GetMonsterNameByResourceLevel(int32_t type, int32_t kind, int32_t level)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return {};
    try {
        for (const auto& row : gds->resourceLevelGDS()) {
            // Object types run three ahead of the table's ids: type 4 matches ID 1 and type 8
            // matches ID 5. Widening to 64 bits keeps the subtraction from overflowing.
            if (!row || int64_t { row->ID } != int64_t { type } - 3 || row->RESOURCE_TYPE != kind || row->LEVEL != level)
                continue;
            // The first matching row decides: without a monster the search ends here, and later
            // rows are not tried.
            if (row->MONSTER_ID <= 0)
                return {};
            return ZRClient::MonsterVO(0, row->MONSTER_ID).name();
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("MonsterProxy: the resource level table: ") + e.what());
    }
    return {};
}

void MonsterProxy::loadAvatarAnimator(int32_t avatar, const ZR::AssetBundles::AssetOwner& owner, std::shared_ptr<NetIndicatorVO>,
    std::function<void(std::shared_ptr<engine::Template>)> callback)
{
    ZR::AssetBundles::Bundles::Instance().LoadAsset(owner, std::string(MODEL_PREFIX) + std::to_string(avatar), typeid(engine::Template),
        [callback = std::move(callback)](const ZR::AssetBundles::AssetObject& object) {
            auto model = object.As<engine::Template>();
            if (!model)
                model = engine::Resources::LoadTemplate(std::string(DEFAULT_MODEL));
            if (callback)
                callback(std::move(model));
        });
}

int32_t MonsterProxy::getHeroAttackStreakLeftTime(int32_t attackTime)
{
    if (attackTime == 0)
        return 0;
    // An attack at 1000 seen at server time 2500 leaves 1000 + 3600 - 2500 = 2100 seconds; from
    // 4600 on the result is 0. The sum is made in 64 bits so that a late attackTime cannot
    // overflow.
    const int64_t left = int64_t { attackTime } + ATTACK_STREAK_DURATION - Settings::ServerTime();
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

int32_t MonsterProxy::getHeroAttackStreakValue(int32_t streakLevel)
{
    if (streakLevel < 1)
        return 0;
    const HeroAttackStreakGDS* found = nullptr;
    if (const auto gds = GDSManager::Instance()) {
        try {
            const auto& rows = gds->heroAttackStreakGDS();
            for (const auto& row : rows)
                if (row && row->ATTACK_STREAK_LEVEL == streakLevel) {
                    found = row.get();
                    break;
                }
            // Any level without a row takes the last one, so levels past the table's end get its
            // final bonus. This relies on the table's order. An empty table leaves found null and
            // ends in the warning below.
            if (!found && !rows.empty())
                found = rows.back().get();
        } catch (const std::exception& e) {
            ZRLog::PrintfError(std::string("MonsterProxy: the attack streak table: ") + e.what());
        }
    }
    if (!found) {
        ZRLog::PrintfWarning("-----No Attack Streak Level: " + std::to_string(streakLevel));
        return 0;
    }
    // Flooring first matters only for negative results: -2.5 becomes -3 here, while getStaminaCost
    // would cut it to -2.
    return ZR::TruncateToInt(std::floor(Property1(PropertyConstants::HERO_ATTACK_STREAK, static_cast<float>(found->ATTACK_BONUS_RATE))));
}

int32_t MonsterProxy::getStaminaCost(int32_t baseValue)
{
    return ZR::TruncateToInt(Property1(PropertyConstants::HERO_STAMINA_COST, static_cast<float>(baseValue)));
}
