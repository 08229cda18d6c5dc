#pragma once
#include "core/mvc/Notification.h"
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// What the map drops: [item or reward id, count] pairs in the order the server sent them.
class MapDropNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "map_drop";
    explicit MapDropNotication(std::vector<std::array<int32_t, 2>> drops) : Notification(NAME), list(std::move(drops)) { }
    std::vector<std::array<int32_t, 2>> list;
};
