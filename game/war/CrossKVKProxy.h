#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/ICrossKVKProxy.h"
#include <memory>
#include <string_view>

namespace ZRServer {
struct kvkCrossDataVO;
}

// The cross-kingdom contest: the server's last record of it (its kingdoms, when it is
// announced and when it runs) and whether the player's city may travel there or back.
// The chat bar, the HUD, the map's menus, item use and the local file layout ask it.
class CrossKVKProxy final : public ZR::MVC::Proxy, public ICrossKVKProxy {
public:
    static constexpr std::string_view NAME = ICrossKVKProxy::NAME;
    CrossKVKProxy() : Proxy(NAME) { }
    static std::shared_ptr<CrossKVKProxy> Instance() { return FindRegistered<CrossKVKProxy>(NAME); }

    // The city names a kingdom it travels to (CityProxy.City.to_world_id above 0).
    bool isTravelingToAnotherKingdom() const override;

    // The city is at home and the event runs now, with kid among its kingdoms.
    bool canTravelTo(int32_t kid) const;
    // The city is away and kid is its home kingdom.
    bool canTravelBack(int32_t kid) const;

    // The contest is open and under way in the kingdom (-1: the player's own).
    bool IsKvKongoing(int32_t kid) const;
    // The contest is open, lists the player's kingdom and is shown now (from its show
    // time to its show end time, both included); the cross-kingdom chat channel shows.
    bool isKvKshowingUp() const;
    // Seconds until the contest ends (negative after); 0 without a record.
    int64_t endTime() const;

    // A fresh record (all 0, no kingdoms) while registered, none after.
    void OnRegister() override;
    void OnRemove() override;

    // The event's last record.
    std::shared_ptr<ZRServer::kvkCrossDataVO> crossData;
    // Keeps the event, then "ACTIVE_CROSS_CHANNEL" with isFirst.
    void SeedCrossServer(const ZRServer::kvkCrossDataVO& data, bool isFirst);
};
