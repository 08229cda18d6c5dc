#pragma once
#include "core/mvc/SimpleCommand.h"
#include <string>
#include <vector>

// Registers the model proxies, one after another in the fixed start-up order (each
// proxy's OnRegister runs as it is registered).
class ModelCommand final : public ZR::MVC::SimpleCommand {
public:
    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
