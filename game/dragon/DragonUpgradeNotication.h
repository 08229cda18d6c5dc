#pragma once
#include "core/mvc/Notification.h"
#include <memory>
#include <string_view>

class DragonVO;

// A change of one dragon, carrying its record.
class DragonUpgradeNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_DRAGON_STATUS = "update_dragon_status";

    DragonUpgradeNotication(std::string_view name, std::shared_ptr<DragonVO> dragon) : Notification(name), dragon(std::move(dragon)) { }

    std::shared_ptr<DragonVO> dragon;
};
