#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/ICrossKVKProxy.h"
#include <memory>
#include <string_view>

namespace ZRServer {
struct kvkCrossDataVO;
}

// The cross-kingdom contest model: so far only whether the player's city is away in
// another kingdom, which the local file layout asks (the data of the kingdom of origin).
// The contest itself is the alliance war subsystem's to add.
class CrossKVKProxy final : public ZR::MVC::Proxy, public ICrossKVKProxy {
public:
    static constexpr std::string_view NAME = ICrossKVKProxy::NAME;
    CrossKVKProxy() : Proxy(NAME) { }
    static std::shared_ptr<CrossKVKProxy> Instance() { return FindRegistered<CrossKVKProxy>(NAME); }

    bool traveling { false };
    bool isTravelingToAnotherKingdom() const override { return traveling; }

    // The event's last record.
    std::shared_ptr<ZRServer::kvkCrossDataVO> crossData;
    // Keeps the event, then "ACTIVE_CROSS_CHANNEL" with isFirst.
    void SeedCrossServer(const ZRServer::kvkCrossDataVO& data, bool isFirst);
};
