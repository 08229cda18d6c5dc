#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The reply records live in net/, above core: named here, never included.
namespace ZRServer {
struct AllianceInfoVO;
struct ApiAllianceTitleVO;
}

// What the request catalogue hands to the alliance model (subsystem 15). The alliance's
// proxy implements it and is found through the facade under its name.
class IAllianceSeed {
public:
    static constexpr std::string_view NAME = "AllianceProxy";
    virtual ~IAllianceSeed() = default;

    // Copies a reply's alliance into the player's alliance record and sends
    // "update_alliance_info"; an absent alliance changes nothing. A count of -1 keeps the
    // stored one; absent titles keep the stored titles.
    virtual void SeedAllianceVO(const std::shared_ptr<ZRServer::AllianceInfoVO>& info,
        const std::optional<std::vector<ZRServer::ApiAllianceTitleVO>>& titles, int32_t applyCount, int32_t commentCount)
        = 0;

    static std::shared_ptr<IAllianceSeed> Instance() { return ZR::MVC::Proxy::FindRegistered<IAllianceSeed>(NAME); }
};
