#pragma once
#include "core/mvc/Proxy.h"
#include "game/property/BuffVO.h"
#include "game/property/PropertySourceConstants.h"
#include "net/records/CityRecords.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The buffs the server granted, at most one per buff type, with their effects registered
// with the property calculator. So far it holds the seeding; the queries come with the
// buff views.
class BuffProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BuffProxy";
    BuffProxy() : Proxy(NAME) { }
    static std::shared_ptr<BuffProxy> Instance() { return FindRegistered<BuffProxy>(NAME); }

    // Kingdom titles register under TITLE, every other buff type under BUFF.
    static constexpr int32_t TITLE_BUFF = 15;

    // In arrival order.
    std::vector<std::shared_ptr<ZRClient::BuffVO>> playBuffs;

    void SeedPlayerBuffs(const std::vector<ZRServer::ApiBuffVO>& list);
    // Adds or replaces the record of the buff's type; null for a null buff.
    std::shared_ptr<ZRClient::BuffVO> SeedPlayerBuff(std::shared_ptr<ZRServer::ApiBuffVO> pair);

    static PropertySourceConstants getPropertySource(int32_t type)
    {
        return type == TITLE_BUFF ? PropertySourceConstants::TITLE : PropertySourceConstants::BUFF;
    }
};
