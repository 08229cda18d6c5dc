#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ZR {

// The lines of a text split at '\n', the last one after the last break (so an empty text
// is one empty line).
inline std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

}
