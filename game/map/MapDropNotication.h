#pragma once
#include "core/mvc/Notification.h"
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// What a monster dropped ("map_drop"): [item id, count] pairs in the order the server sent them.
class MapDropNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "map_drop";
    static constexpr std::string_view MAP_DROP = NAME;
    explicit MapDropNotication(std::vector<std::array<int32_t, 2>> items) : Notification(NAME), drops(std::move(items)) { }
    std::vector<std::array<int32_t, 2>> drops;
};
