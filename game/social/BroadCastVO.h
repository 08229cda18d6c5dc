#pragma once
#include <cstdint>
#include <string>

// One chat broadcast shown as a banner.
struct BroadCastVO {
    int32_t x { 0 };
    int32_t y { 0 };
    std::string content;
};
