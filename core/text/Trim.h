#pragma once
#include <string>
#include <string_view>

namespace Utils {

// The text without white space at either end (ASCII white space, as typed in a field).
inline std::string Trim(std::string_view text)
{
    constexpr std::string_view SPACE = " \t\n\r\v\f";
    const size_t begin = text.find_first_not_of(SPACE);
    if (begin == std::string_view::npos)
        return {};
    const size_t end = text.find_last_not_of(SPACE);
    return std::string(text.substr(begin, end - begin + 1));
}

}
