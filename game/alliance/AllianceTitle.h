#pragma once
#include <cstdint>
#include <string>

namespace ZRClient {

// The alliance officer titles; their lower-case names build the titles' text keys.
enum class AllianceTitle : int32_t { mars = 1, diplomat = 2, tutor = 3, hrofficer = 4 };

// The member's name of a title number; a number outside the titles as its digits.
inline std::string AllianceTitleName(int32_t title)
{
    switch (static_cast<AllianceTitle>(title)) {
    case AllianceTitle::mars: return "mars";
    case AllianceTitle::diplomat: return "diplomat";
    case AllianceTitle::tutor: return "tutor";
    case AllianceTitle::hrofficer: return "hrofficer";
    }
    return std::to_string(title);
}

}
