#pragma once
#include "core/map/MapCoord.h"
#include "core/mvc/Proxy.h"
#include "core/services/IServerProxy.h"
#include "game/catalogue/ServerVO.h"
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ReceiveKingDomVO;
struct ApiServerKingFlag;
}

// The kingdoms the game server lists after login: which kingdom a world coordinate lies
// in, each kingdom's neighbours and address, and the one guest socket to another
// kingdom whose map is on view. Main thread.
class ServerProxy final : public ZR::MVC::Proxy, public IServerProxy {
public:
    static constexpr std::string_view NAME = IServerProxy::NAME;
    // GetKingIDByWorldCoord's answer when no kingdom holds the point.
    static constexpr int32_t NO_KINGDOM = std::numeric_limits<int32_t>::min();

    using ServerPtr = std::shared_ptr<ZRClient::ServerVO>;

    ServerProxy() : Proxy(NAME) { }
    static std::shared_ptr<ServerProxy> Instance() { return FindRegistered<ServerProxy>(NAME); }

    // Replaces the list with the reply's kingdoms, in reply order, and links neighbours.
    void SeedServers(const ZRServer::ReceiveKingDomVO& vo);
    // King data of a broadcast, into the own kingdom's entry; then "update_server_flag".
    void SeedServerFlag(const ZRServer::ApiServerKingFlag& kingFlag);

    const std::vector<ServerPtr>& GetAllServers() const { return servers; }
    std::vector<ServerPtr> getOtherServers(int32_t selfKid) const;
    bool HasKingDom(int32_t kid) const { return GetServerById(kid) != nullptr; }
    // The first entry with that id; null when none.
    ServerPtr GetServerById(int32_t serverid) const;
    ServerPtr GetSelfServerVO() const;
    // The viewed kingdom's entry, else the own kingdom's; null when neither is listed.
    ServerPtr GetCurrentServerVO() const;
    // Empty (and logged) for a kingdom that is not listed.
    std::string GetAddressByKid(int32_t serverid) const;
    // The kingdom's corner (x_min, y_min); zero for an unknown kingdom.
    MapCoord GetOffsetCoordByKid(int32_t kid) const;

    // The kingdom holding a world coordinate, bounds inclusive, first in list order. The
    // answer for none differs: NO_KINGDOM here, 0 for the (x, y) form of
    // GetKingDomByWorldCoord, the own kingdom for its MapCoord form and for ...1.
    int32_t GetKingIDByWorldCoord(int32_t x, int32_t y) const;
    int32_t GetKingDomByWorldCoord(int32_t x, int32_t y) const override;
    int32_t GetKingDomByWorldCoord(const MapCoord& center) const;
    int32_t GetKingDomByWorldCoord1(int32_t x, int32_t y) const;
    bool HaveKingDomByWorldCoord(int32_t x, int32_t y) const { return GetKingIDByWorldCoord(x, y) != NO_KINGDOM; }

    // Closes that kingdom's guest socket.
    void quitGuestKingDomSocket(int32_t kid);
    // Makes the kingdom's map reachable: the own kingdom's socket, or a verified guest
    // socket to it; then calls back with its entry. An unknown kingdom never calls back:
    // false then, true when the call back has run or waits for the guest socket. onFailed
    // runs instead of the call back when that guest socket fails or is refused.
    bool EnterKingDom(int32_t kid, std::function<void(const ServerPtr&)> callBack, std::function<void()> onFailed = {});

    std::vector<ServerPtr> servers;
    ServerPtr currentGuestKingDom;

private:
    int32_t kingdomAt(int64_t x, int64_t y) const;
    void closeGuest(const ServerPtr& kingdom);

    // Lives as long as this proxy: a guest socket verified after a soft restart replaced
    // the proxy belongs to nobody.
    std::shared_ptr<const bool> m_lifetime { std::make_shared<const bool>(true) };
};
