#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/ICityProxy.h"
#include "net/records/CityRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The city model: what the login chain seeds into it so far (the city, its troops and
// traps, buildings and timed jobs); the city subsystem builds on it.
class CityProxy final : public ZR::MVC::Proxy, public ICityProxy {
public:
    static constexpr std::string_view NAME = "CityProxy";
    CityProxy() : Proxy(NAME) { }
    static std::shared_ptr<CityProxy> Instance() { return FindRegistered<CityProxy>(NAME); }

    ZRServer::ReceiveInitCityVO City;
    std::map<std::string, int32_t> troops, traps;
    std::vector<ZRServer::ApiBuildingVO> buildings;
    std::vector<ZRServer::ApiJobVO> workers;

    void Seed(const ZRServer::ReceiveInitCityVO& reply, bool /*refresh*/) { City = reply; }
    void SeedTroops(const std::map<std::string, int32_t>& counts) { troops = counts; }
    void SeedTraps(const std::map<std::string, int32_t>& counts) { traps = counts; }
    void SeedBuildings(const std::vector<ZRServer::ApiBuildingVO>& list) { buildings = list; }
    // Jobs arrive in two lists (the player's and the alliance's); both are kept.
    void SeedWorkers(const std::vector<ZRServer::ApiJobVO>& list) { workers.insert(workers.end(), list.begin(), list.end()); }

    int32_t CityFromWorldId() const override { return City.from_world_id; }
};
