#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/IAllianceProxy.h"
#include "game/alliance/AllianceVO.h"
#include <memory>
#include <string_view>

// The player's own alliance: so far the record the alliance replies are copied into and
// the membership test.
class AllianceProxy final : public ZR::MVC::Proxy, public IAllianceProxy {
public:
    static constexpr std::string_view NAME = "AllianceProxy";
    AllianceProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceProxy> Instance() { return FindRegistered<AllianceProxy>(NAME); }

    // Updated in place by every seed, so a view holding it sees each update.
    std::shared_ptr<ZRClient::AllianceVO> alliance { std::make_shared<ZRClient::AllianceVO>() };

    // The player's alliance id is above 0.
    bool HasAlliance() const override;
    // Copies a reply's alliance into the player's alliance record and sends
    // "update_alliance_info"; an absent alliance changes nothing. A count of -1 keeps the
    // stored one; absent titles keep the stored titles.
    void SeedAllianceVO(const std::shared_ptr<ZRServer::AllianceInfoVO>& info,
        const std::optional<std::vector<ZRServer::ApiAllianceTitleVO>>& titles, int32_t applyCount, int32_t commentCount);
};
