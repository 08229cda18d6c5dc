#pragma once
#include "core/records/ZRViewVO.h"
#include "game/hud/MenuItemVO.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZRClient {
struct MarchLineVO;
}

namespace ZRView {

// One radial menu: its title lines and its buttons in fan order.
struct MenuListItemVO : ZRViewVO {
    static constexpr size_t TITLE_LINES = 3;

    std::vector<std::string> titles = std::vector<std::string>(TITLE_LINES);
    std::vector<MenuItemVO> menuList;
    // The caller's object. On the map the tapped object's kind (a MapTypeConstants value,
    // as the enum or an integer), which picks the title layout; empty places no title.
    std::any obj;
    // On the map, the tapped cell.
    int32_t x { 0 };
    int32_t y { 0 };
    // The march of a march-route menu.
    std::shared_ptr<ZRClient::MarchLineVO> marchLine;

    void Add(MenuItemVO item) { menuList.push_back(std::move(item)); }
    // No buttons and every title line empty; the number of lines stays.
    void Clear()
    {
        menuList.clear();
        for (auto& title : titles)
            title.clear();
    }
};

}
