#include "game/hud/MenuList.h"
#include <utility>

void MenuList::ShowMenu(std::shared_ptr<ZRView::MenuListItemVO> itemVO, engine::Vector3 pos, std::any obj)
{
    m_item = std::move(itemVO);
    m_pos = pos;
    m_param = std::move(obj);
    m_visible = true;
}

void MenuList::HideMenu(int32_t slot)
{
    if (!m_visible)
        return;
    if (slot != -1) {
        const auto* shown = std::any_cast<int32_t>(&m_param);
        if (shown && *shown != slot)
            return;
    }
    m_visible = false;
}
