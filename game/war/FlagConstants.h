#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The kingdom flags, by value; a flag's name is also its sprite's and its button's.
namespace FlagConstants {

inline constexpr std::array<std::string_view, 70> NAMES { "un", "us", "gb", "au", "de", "fr", "no", "dk", "it", "se", "ca", "cn", "jp", "kr",
    "ru", "nl", "es", "ch", "ae", "ar", "at", "be", "bh", "br", "cl", "co", "cz", "ie", "dz", "eg", "fi", "hk", "id", "ind", "iq", "jo", "gr",
    "kw", "nz", "lb", "ly", "ma", "mr", "mx", "my", "om", "ph", "pl", "pt", "qa", "ro", "sa", "sd", "sg", "lu", "sy", "th", "tn", "tr", "sk",
    "ua", "hr", "si", "ye", "hu", "bg", "lt", "lv", "ee", "ir" };

// The name of a flag value; "un" for a value no flag has.
constexpr std::string_view Name(int32_t flag)
{
    return flag >= 0 && flag < static_cast<int32_t>(NAMES.size()) ? NAMES[static_cast<size_t>(flag)] : NAMES[0];
}

// The value of a flag name; none for a name that is no flag.
constexpr std::optional<int32_t> Value(std::string_view name)
{
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name)
            return static_cast<int32_t>(i);
    return std::nullopt;
}

}
