#pragma once
#include "core/mvc/Notification.h"
#include "content/records/DragonGiftRecords.h"
#include "game/dragon/DragonVO.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

// The seven-day gift of one dragon type, as the server last sent it.
struct DragonGiftVO {
    int32_t dragon_type { 0 };
    std::shared_ptr<DragonVO> dragon;
    ZRServer::DragonSevenDaysReward reward;
};

// A dragon's seven-day gift changed.
class DragonGiftNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_DRAGON_GIFT = "update_dragon_gift";
    explicit DragonGiftNotication(std::shared_ptr<DragonGiftVO> vo) : Notification(UPDATE_DRAGON_GIFT), gift(std::move(vo)) { }
    std::shared_ptr<DragonGiftVO> gift;
};
