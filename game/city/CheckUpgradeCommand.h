#pragma once
#include "core/mvc/SimpleCommand.h"

// The building upgrade check, run by "check_upgrade_command", "worker_start",
// "UpdateBuildingNotication" and "resource_change": reports the buildings whose next
// level became startable or stopped being so ("SHOW_UPGRADE_ICO"), and only those.
class CheckUpgradeCommand final : public ZR::MVC::SimpleCommand {
public:
    void Execute(const ZR::MVC::NotificationPtr&) override;
};
