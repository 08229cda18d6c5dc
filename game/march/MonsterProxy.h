#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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
struct NetIndicatorVO;

// The map monsters: the kinds of monster type the map tells apart, a monster's record, and
// the monster models, loaded by avatar and parked here by the map objects for reuse.
class MonsterProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MonsterProxy";
    MonsterProxy() : Proxy(NAME) { }
    static std::shared_ptr<MonsterProxy> Instance() { return FindRegistered<MonsterProxy>(NAME); }

    // The kind is the TYPE of the monster type's static row; false without a row.
    static bool isFogTower(int32_t typeId);
    static bool isMapMerchant(int32_t typeId);
    static bool isMapMerchantStation(int32_t typeId);
    // A new record of map object id for monster type typeId; without a row name and level
    // empty and 0, the default avatar, and an error logged.
    static std::shared_ptr<ZRClient::MonsterVO> getMonster(int64_t id, int32_t typeId);
    // The model template MODEL_PREFIX + avatar from the content bundles for owner, else the
    // built-in DEFAULT_MODEL; callback gets it, or null when neither exists. The indicator
    // is not used.
    static void loadAvatarAnimator(int32_t avatar, const ZR::AssetBundles::AssetOwner& owner, std::shared_ptr<NetIndicatorVO> indicator,
        std::function<void(std::shared_ptr<engine::Template>)> callback);

    // Parked models by avatar, inactive, the last parked on top.
    std::map<int32_t, std::vector<std::shared_ptr<engine::SceneObject>>> monsterDic;

    static constexpr std::string_view MODEL_PREFIX = "monster_level_";
    static constexpr std::string_view DEFAULT_MODEL = "Textures/localbundle/monster_level_10";

    static constexpr int32_t TYPE_FOG_TOWER = 2;
    static constexpr int32_t TYPE_MERCHANT = 3;
    static constexpr int32_t TYPE_MERCHANT_STATION = 4;
};
