#pragma once
// Small pieces of text reading for the link targets and ids that players' lines carry.
#include <string_view>
#include <vector>

namespace ZR {

// The pieces between each separator, empty ones kept; views into text.
inline std::vector<std::string_view> SplitView(std::string_view text, char at)
{
    std::vector<std::string_view> pieces;
    for (size_t i = text.find(at); i != std::string_view::npos; i = text.find(at)) {
        pieces.push_back(text.substr(0, i));
        text.remove_prefix(i + 1);
    }
    pieces.push_back(text);
    return pieces;
}

// Decimal digits only, as many as an int64 id can have.
inline bool IsDecimalId(std::string_view text)
{
    if (text.empty() || text.size() > 19)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

}
