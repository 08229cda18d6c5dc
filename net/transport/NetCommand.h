#pragma once
#include "core/mvc/SimpleCommand.h"

// The start-up step that hands the network errors, the maintenance window and the
// refused login to NetRTSCommand.
class NetCommand final : public ZR::MVC::SimpleCommand {
public:
    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
