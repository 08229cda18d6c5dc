/*
 * Orders two dotted versions by splitting both at the dots and comparing the parts as numbers,
 * where the first difference decides.
 */
#include "core/text/CompareVersion.h"
#include <cstdint>
#include <vector>

namespace Utils {

namespace {

// There is always at least one part: an empty text gives one empty part, and "1..2" has an empty
// middle part that later reads as 0.
std::vector<std::string_view> Split(std::string_view text)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            return parts;
        start = dot + 1;
    }
}

// Leading digits, saturating, so that a long part cannot overflow.
int64_t PartValue(std::string_view part)
{
    size_t i = 0;
    while (i < part.size() && (part[i] == ' ' || part[i] == '\t'))
        ++i;
    const bool negative = i < part.size() && part[i] == '-';
    if (negative || (i < part.size() && part[i] == '+'))
        ++i;
    int64_t v = 0;
    // Digits beyond the limit are dropped, so v stays near 10^12 at most.
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i)
        v = v > 100'000'000'000 ? v : v * 10 + (part[i] - '0');
    return negative ? -v : v;
}

}

bool CompareVersion(std::string_view src, std::string_view des)
{
    const auto a = Split(src);
    const auto b = Split(des);
    // "1.9" is older than "1.10" because 9 < 10, although plain text order says the opposite.
    for (size_t i = 0; i < a.size(); ++i) {
        const int64_t x = PartValue(a[i]);
        const int64_t y = i < b.size() ? PartValue(b[i]) : 0;
        if (x < y)
            return true;
        if (x > y)
            return false;
    }
    return false;
}

}
