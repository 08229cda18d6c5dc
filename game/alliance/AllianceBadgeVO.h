#pragma once
#include <cstdint>
#include <string>

namespace ZRClient {

// An alliance badge: the border, decoration and icon indices of its six-digit code.
// So far it only decodes the code the server sends.
struct AllianceBadgeVO {
    int32_t border { 0 };
    int32_t deco { 0 };
    int32_t ico { 0 };

    AllianceBadgeVO() = default;
    explicit AllianceBadgeVO(const std::string& code) { Decode(code); }

    // Two digits each for border, deco and icon; any other code (wrong length, not all
    // digits) leaves the badge as it was.
    void Decode(const std::string& icon);
};

}
