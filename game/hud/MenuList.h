#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "game/hud/MenuListItemVO.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

// The radial action menu: closed until ShowMenu, open until a HideMenu for its slot (or
// -1). A ShowMenu while open lays the same menu out again with the new record.
class MenuList final : public engine::Cloneable<MenuList> {
public:
    void ShowMenu(std::shared_ptr<ZRView::MenuListItemVO> itemVO, engine::Vector3 pos, std::any obj);
    // Nothing while closed, or for another slot than the one shown (an integer parameter).
    void HideMenu(int32_t slot);
    bool Visible() const { return m_visible; }
    const std::shared_ptr<ZRView::MenuListItemVO>& ItemVO() const { return m_item; }
    engine::Vector3 Position() const { return m_pos; }
    const std::any& Param() const { return m_param; }

    std::string_view TypeName() const override { return "MenuList"; }
    bool WantsUpdate() const override { return false; }

private:
    bool m_visible { false };
    std::shared_ptr<ZRView::MenuListItemVO> m_item;
    engine::Vector3 m_pos {};
    std::any m_param;
};
