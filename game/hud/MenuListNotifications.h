#pragma once
#include "core/mvc/Notification.h"
#include "engine/Math.h"
#include "game/hud/MenuItemVO.h"
#include "game/hud/MenuListItemVO.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Opens the radial menu at a world position with its record and the caller's parameter.
class ShowMenuListNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "ShowMenuListNotification";
    ShowMenuListNotification(std::shared_ptr<ZRView::MenuListItemVO> item, engine::Vector3 position, std::any param)
        : Notification(NAME), itemVO(std::move(item)), pos(position), obj(std::move(param)) { }
    std::shared_ptr<ZRView::MenuListItemVO> itemVO;
    engine::Vector3 pos;
    std::any obj;
};

// Closes the radial menu of that slot; -1 closes any.
class HideMenuListNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "HideMenuListNotification";
    explicit HideMenuListNotification(int32_t s) : Notification(NAME), slot(s) { }
    int32_t slot;
};

// New title lines for the open menu.
class UpdateMenuListTitleNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "UpdateMenuListTitleNotification";
    explicit UpdateMenuListTitleNotification(std::vector<std::string> lines) : Notification(NAME), titles(std::move(lines)) { }
    std::vector<std::string> titles;
};

// One button's record; nothing sends or takes it yet.
class UpdateMenuListNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "UpdateMenuListNotification";
    explicit UpdateMenuListNotification(ZRView::MenuItemVO item) : Notification(NAME), itemVO(std::move(item)) { }
    ZRView::MenuItemVO itemVO;
};
