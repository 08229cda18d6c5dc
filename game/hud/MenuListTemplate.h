#pragma once
#include "game/hud/MenuList.h"
#include <memory>
#include <string_view>

namespace engine {
class SceneObject;
}

// The radial menu's built-in template, one for the city and one for the map (the map's
// has the march panel). Its slots are named "slot0", "slot1", ... in fan order, which
// the tutorial addresses as "CircleMenu_slot1" and on: the first button is a building's
// information, so "CircleMenu_slot1" is its second, the upgrade or the speed-up, and
// "CircleMenu_slot2" its third, the barracks' training; title 1 carries the resource icon
// "ico".
struct MenuListTemplate final {
    static constexpr std::string_view CITY_TEMPLATE = "Prefabs/UI/CircleMenu/CityMenuList";
    static constexpr std::string_view MAP_TEMPLATE = "Prefabs/UI/CircleMenu/MapMenuList";
    static constexpr int SLOT_COUNT = 10;
    static constexpr int TITLE_COUNT = 3;

    static void Register();
    // A new menu view under parent.
    static std::shared_ptr<MenuList> Instantiate(const std::shared_ptr<engine::SceneObject>& parent, MenuList::IN_WHERE where);
};
