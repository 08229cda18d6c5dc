#pragma once
#include <cstdint>
#include <string>

namespace ZRClient {

// An alliance badge: the border, decoration and icon indices of its six-digit code,
// and the built-in textures of the three layers.
struct AllianceBadgeVO {
    static constexpr const char* BORDER_PATH = "Textures/Alliance/badge/border/b_";
    static constexpr const char* DECO_PATH = "Textures/Alliance/badge/deco/d_";
    static constexpr const char* ICO_PATH = "Textures/Alliance/badge/ico/ico_";

    int32_t border { 0 };
    int32_t deco { 0 };
    int32_t ico { 0 };

    AllianceBadgeVO() = default;
    explicit AllianceBadgeVO(const std::string& code) { Decode(code); }

    // Two digits each for border, deco and icon; any other code (wrong length, not all
    // digits) leaves the badge as it was.
    void Decode(const std::string& icon);

    std::string Border() const { return BORDER_PATH + std::to_string(border); }
    std::string Deco() const { return DECO_PATH + std::to_string(deco); }
    std::string Ico() const { return ICO_PATH + std::to_string(ico); }
};

}
