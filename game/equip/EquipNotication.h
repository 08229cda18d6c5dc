/*
 * Carries an equipment change to its listeners by name. The piece is optional: EquipProxy sends
 * PLAYER_EQUIP_CHANGE without one, so a listener must check equip for null before reading it.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <memory>
#include <string_view>

namespace ZRClient {
class EquipVO;
}

// Equipment changes, with the piece concerned when there is one.
class EquipNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view PLAYER_EQUIP_CHANGE = "player_equip_change";
    static constexpr std::string_view SELECT_PLAYER_EQUIP = "select_player_equip";

    explicit EquipNotication(std::string_view name, std::shared_ptr<ZRClient::EquipVO> equip = nullptr) : Notification(name), equip(std::move(equip)) { }

    std::shared_ptr<ZRClient::EquipVO> equip;
};
