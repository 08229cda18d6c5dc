#pragma once
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZRClient {

// An alliance badge: the border, decoration and icon indices of its six-digit code,
// and the built-in textures of the three layers.
struct AllianceBadgeVO {
    static constexpr const char* BORDER_PATH = "Textures/Alliance/badge/border/b_";
    static constexpr const char* DECO_PATH = "Textures/Alliance/badge/deco/d_";
    static constexpr const char* ICO_PATH = "Textures/Alliance/badge/ico/ico_";

    // The allowed values in decimal, a value at its own position.
    static const std::vector<std::string> borderList;
    static const std::vector<std::string> decoList;
    static const std::vector<std::string> icoList;

    int32_t border { 0 };
    int32_t deco { 0 };
    int32_t ico { 0 };

    AllianceBadgeVO() = default;
    explicit AllianceBadgeVO(const std::string& code) { Decode(code); }

    // Two digits each for border, deco and icon; any other code (wrong length, not all
    // digits) leaves the badge as it was.
    void Decode(const std::string& icon);
    // Two digits each, leading zeros kept: 5, 12, 3 is "051203".
    std::string Encode() const;
    // In the order icon, deco, border.
    void SetValue(int32_t icoValue, int32_t decoValue, int32_t borderValue);
    // Each index uniform over its list, by the engine's random numbers.
    static AllianceBadgeVO Random();

    std::string Border() const { return BORDER_PATH + std::to_string(border); }
    std::string Deco() const { return DECO_PATH + std::to_string(deco); }
    std::string Ico() const { return ICO_PATH + std::to_string(ico); }

    bool operator==(const AllianceBadgeVO& other) const { return border == other.border && deco == other.deco && ico == other.ico; }
    // Two missing badges are equal, a missing and a present one are not.
    static bool Equals(const std::shared_ptr<const AllianceBadgeVO>& a, const std::shared_ptr<const AllianceBadgeVO>& b);
    // False for anything that holds no badge (a badge or a pointer to one).
    bool Equals(const std::any& other) const;
    // The icon takes no part.
    size_t GetHashCode() const { return static_cast<size_t>((static_cast<uint32_t>(border) & 0xFFFFu) | (static_cast<uint32_t>(deco) << 16)); }
    // "(border,deco,ico)", for logs.
    std::string ToString() const;
};

}
