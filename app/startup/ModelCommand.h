#pragma once
#include "core/mvc/Proxy.h"
#include "core/mvc/SimpleCommand.h"
#include <functional>
#include <vector>

// Registers the model proxies, one after another in the fixed start-up order (each
// proxy's OnRegister runs as it is registered).
class ModelCommand final : public ZR::MVC::SimpleCommand {
public:
    using Factory = std::function<ZR::MVC::ProxyPtr()>;
    // The order is part of the contract: later proxies may read earlier ones when
    // registered.
    static const std::vector<Factory>& Proxies();

    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
