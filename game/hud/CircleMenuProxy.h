#pragma once
#include "core/mvc/Proxy.h"
#include "engine/Math.h"
#include "game/hud/MenuListItemVO.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

// How callers open and close the radial menu: they never touch the view; the main scene
// forwards both to the menu of the scene on screen.
class CircleMenuProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "CircleMenuProxy";
    // Closes whatever menu is open.
    static constexpr int32_t ANY_SLOT = -1;

    CircleMenuProxy() : Proxy(NAME) { }
    static std::shared_ptr<CircleMenuProxy> Instance() { return FindRegistered<CircleMenuProxy>(NAME); }

    void OnRegister() override { }
    void OnRemove() override { }

    // In the city param is the tapped slot (an integer); on the map 0 for the player's own,
    // 1 for the same alliance, 2 for others.
    void ShowMenu(std::shared_ptr<ZRView::MenuListItemVO> itemvo, engine::Vector3 pos, std::any param);
    void HideMenu(int32_t slot);
};
