#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {
struct MonsterVO;
}
namespace ZR::AssetBundles {
class AssetOwner;
}
namespace engine {
class SceneObject;
struct Template;
}
struct MonsterGDS;
struct NetIndicatorVO;

// The map's monsters: records made per use from the monster table, names, kinds, the
// animated models (loaded by avatar and parked here by the map objects for reuse), and the
// lord's attack streak and stamina.
class MonsterProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MonsterProxy";
    MonsterProxy() : Proxy(NAME) { }
    static std::shared_ptr<MonsterProxy> Instance() { return FindRegistered<MonsterProxy>(NAME); }

    // Seconds a streak lasts after the last attack.
    static constexpr int32_t ATTACK_STREAK_DURATION = 3600;
    // The avatar of the built-in model.
    static constexpr int32_t AVATAR_DEFAULT = 10;
    static constexpr std::string_view MODEL_PREFIX = "monster_level_";
    static constexpr std::string_view DEFAULT_MODEL = "Textures/localbundle/monster_level_10";

    // Parked models by avatar, inactive, the last parked on top. A map object showing a
    // monster pops one of its avatar and loads one only when none is parked.
    std::map<int32_t, std::vector<std::shared_ptr<engine::SceneObject>>> monsterDic;

    // A new record each call.
    static std::shared_ptr<ZRClient::MonsterVO> getMonster(int64_t id, int32_t typeId);
    // "monster.name." + NAME translated; empty for no row.
    static std::string getMonsterName(const MonsterGDS* row);
    // The kind of the type's row; false without one.
    static bool isFogTower(int32_t typeId);
    static bool isMapMerchant(int32_t typeId);
    static bool isMapMerchantStation(int32_t typeId);
    // The name of the monster guarding a resource cell of object type (FOOD 4 to GOLD 8),
    // resource kind and level; empty when none guards it.
    static std::string GetMonsterNameByResourceLevel(int32_t type, int32_t kind, int32_t level);
    // The model MODEL_PREFIX + avatar from the content bundles for owner, else the built-in
    // DEFAULT_MODEL; callback gets it, or null when neither exists. The indicator is not used.
    static void loadAvatarAnimator(int32_t avatar, const ZR::AssetBundles::AssetOwner& owner, std::shared_ptr<NetIndicatorVO> indicator,
        std::function<void(std::shared_ptr<engine::Template>)> callback);

    // Seconds left of a streak whose last attack was at attackTime; 0 for none.
    static int32_t getHeroAttackStreakLeftTime(int32_t attackTime);
    // The attack bonus in percent of a streak level, with the player's bonus.
    static int32_t getHeroAttackStreakValue(int32_t streakLevel);
    // The stamina an attack costs, with the player's bonus, truncated.
    static int32_t getStaminaCost(int32_t baseValue);
};
