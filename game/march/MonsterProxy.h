#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace ZRClient {
struct MonsterVO;
}

// The map monsters: the kinds of monster type the map tells apart and a monster's record.
class MonsterProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MonsterProxy";
    MonsterProxy() : Proxy(NAME) { }
    static std::shared_ptr<MonsterProxy> Instance() { return FindRegistered<MonsterProxy>(NAME); }

    // The kind is the TYPE of the monster type's static row; false without a row.
    static bool isFogTower(int32_t typeId);
    static bool isMapMerchant(int32_t typeId);
    static bool isMapMerchantStation(int32_t typeId);
    // A new record of map object id for monster type typeId; name and level empty and 0
    // without a row.
    static std::shared_ptr<ZRClient::MonsterVO> getMonster(int64_t id, int32_t typeId);

    static constexpr int32_t TYPE_FOG_TOWER = 2;
    static constexpr int32_t TYPE_MERCHANT = 3;
    static constexpr int32_t TYPE_MERCHANT_STATION = 4;
};
