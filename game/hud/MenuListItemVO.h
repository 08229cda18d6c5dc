#pragma once
#include "core/records/ZRViewVO.h"
#include <string>
#include <vector>

namespace ZRView {

// What a radial menu shows: its title lines and the icon names of its buttons, in order.
struct MenuListItemVO : ZRViewVO {
    std::vector<std::string> titles;
    std::vector<std::string> buttons;
};

}
