#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The map monsters. So far the kinds of monster type the map tells apart; their state
// comes with the map actions.
class MonsterProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MonsterProxy";
    MonsterProxy() : Proxy(NAME) { }
    static std::shared_ptr<MonsterProxy> Instance() { return FindRegistered<MonsterProxy>(NAME); }

    // The kind is the TYPE of the monster type's static row; false without a row.
    static bool isFogTower(int32_t typeId);
    static bool isMapMerchant(int32_t typeId);
    static bool isMapMerchantStation(int32_t typeId);

    static constexpr int32_t TYPE_FOG_TOWER = 2;
    static constexpr int32_t TYPE_MERCHANT = 3;
    static constexpr int32_t TYPE_MERCHANT_STATION = 4;
};
