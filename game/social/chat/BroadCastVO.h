#pragma once
#include <cstdint>
#include <string>
#include <utility>

// One banner: its finished text (label markup, what players wrote escaped in it) and the
// map place of its notice (-1 when none).
struct BroadCastVO {
    int32_t x { -1 };
    int32_t y { -1 };
    std::string content;

    BroadCastVO() = default;
    BroadCastVO(std::string text, int32_t atX, int32_t atY) : x(atX), y(atY), content(std::move(text)) { }
};
