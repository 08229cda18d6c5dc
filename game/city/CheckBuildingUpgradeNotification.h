#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// Buildings whose upgradability changed: reach is true for those that became upgradable.
class CheckBuildingUpgradeNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view SHOW_UPGRADE_ICO = "SHOW_UPGRADE_ICO";

    CheckBuildingUpgradeNotification(std::vector<int64_t> ids, bool reached) : Notification(SHOW_UPGRADE_ICO), buildList(std::move(ids)), reach(reached) { }

    std::vector<int64_t> buildList;
    bool reach { false };
};
