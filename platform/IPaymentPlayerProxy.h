#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

namespace ZRServer {
struct ApiPlayerConfig;
struct ApiResourceVO;
}

// The player model (game/player) as the purchase answers (PaymentProxy.RefreshPayment)
// apply to it. The player's proxy implements it and is found through the facade under
// its name.
class IPaymentPlayerProxy {
public:
    static constexpr std::string_view NAME = "PlayerProxy";
    virtual ~IPaymentPlayerProxy() = default;

    virtual void SeedResource(const ZRServer::ApiResourceVO& resource) = 0;
    virtual void SeedConfig(const ZRServer::ApiPlayerConfig& config) = 0;

    static std::shared_ptr<IPaymentPlayerProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<IPaymentPlayerProxy>(NAME); }
};
