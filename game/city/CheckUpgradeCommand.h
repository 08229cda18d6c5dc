#pragma once
#include "core/mvc/SimpleCommand.h"

// The building upgrade check, run by "check_upgrade_command", "worker_start",
// "UpdateBuildingNotication" and "resource_change".
class CheckUpgradeCommand final : public ZR::MVC::SimpleCommand {
public:
    // Does nothing yet: the building views whose upgrade marks it sets are not built.
    void Execute(const ZR::MVC::NotificationPtr&) override { }
};
