#pragma once
#include "core/mvc/Proxy.h"
#include "game/hud/MenuListNotifications.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The radial menu's model; registered so far, the menu fills it.
class CircleMenuProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "CircleMenuProxy";
    CircleMenuProxy() : Proxy(NAME) { }
    static std::shared_ptr<CircleMenuProxy> Instance() { return FindRegistered<CircleMenuProxy>(NAME); }
    // Closes the radial menu of that slot; -1 closes whichever is open.
    void HideMenu(int32_t slot) { SendNotification(std::make_shared<HideMenuListNotification>(slot)); }
};
