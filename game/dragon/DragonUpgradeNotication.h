#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

class DragonVO;
class DragonGiftVO;

// The dragon notifications, carrying a dragon (with a gold amount) or a seven-day gift.
class DragonUpgradeNotication final : public ZR::MVC::Notification {
public:
    // A dragon was seeded, or its stage job changed.
    static constexpr std::string_view UPDATE_DRAGON_STATUS = "update_dragon_status";
    // A gift was seeded, or an egg became ready to hatch.
    static constexpr std::string_view UPDATE_DRAGON_GIFT = "update_dragon_gift";
    // A level rise while the dragon dialogs are open.
    static constexpr std::string_view OPEN_DRAGON_UPGRADELEVEL = "open_dragon_upgradelevel";
    // The stage-success dialog opened.
    static constexpr std::string_view HIDE_DRAGON_UPGRADE_BUTTONEFFECT = "hide_dragon_upgrade_buttoneffect";
    // The evolve button of the talent page (the dragon, gold 0).
    static constexpr std::string_view DRAGON_STAGE_UPGRADE = "dragon_stage_upgrade";
    // The skill star dialog opened (no body).
    static constexpr std::string_view HIDE_DRAGON_STAGETUPGRADING_EFFECT = "hide_dragon_stagetupgrading_effect";

    explicit DragonUpgradeNotication(std::string_view name) : Notification(name) { }
    DragonUpgradeNotication(std::string_view name, std::shared_ptr<DragonVO> dragon) : Notification(name), dragon(std::move(dragon)) { }
    DragonUpgradeNotication(std::string_view name, std::shared_ptr<DragonVO> dragon, int32_t gold) : Notification(name), dragon(std::move(dragon)), gold(gold) { }
    DragonUpgradeNotication(std::string_view name, std::shared_ptr<DragonGiftVO> gift) : Notification(name), gift(std::move(gift)) { }

    std::shared_ptr<DragonVO> dragon;
    int32_t gold { 0 };
    std::shared_ptr<DragonGiftVO> gift;
};
