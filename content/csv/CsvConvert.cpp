/*
 * Converts number cells that the header's quick path refuses, such as " 12" or "1e3", and words
 * the message for cells that fail. Each ConvertAny overload passes its cell to FromChars, which
 * trims it, drops a plus and parses; the result is nullptr or the name of the wanted type, which
 * NotConverted puts into its text.
 */
#include "content/csv/CsvConvert.h"
#include <charconv>
#include <cmath>

namespace csv {

namespace {
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// from_chars takes no leading "+"; the tables may write one.
std::string_view WithoutPlus(std::string_view s)
{
    // The sign check keeps "+-5" whole so that it fails; without its plus it would convert to -5.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+')
        s.remove_prefix(1);
    return s;
}

template <typename T>
bool FromChars(std::string_view cell, T& out)
{
    auto text = WithoutPlus(Trim(cell));
    if (text.empty())
        return false;
    T value {};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: "12abc" stops after 12 and is refused, as is a value out of T's
    // range.
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads "inf" and "nan".
        if (!std::isfinite(value))
            return false;
    }
    // Written only on success, so a failed cell leaves the caller's value as it was.
    out = value;
    return true;
}
}

namespace detail {
const char* ConvertAny(std::string_view cell, int32_t& out) { return FromChars(cell, out) ? nullptr : "an int32"; }
const char* ConvertAny(std::string_view cell, int64_t& out) { return FromChars(cell, out) ? nullptr : "an int64"; }
const char* ConvertAny(std::string_view cell, float& out) { return FromChars(cell, out) ? nullptr : "a float"; }
const char* ConvertAny(std::string_view cell, double& out) { return FromChars(cell, out) ? nullptr : "a double"; }
}

std::string NotConverted(std::string_view cell, const char* wanted)
{
    std::string text;
    text.reserve(cell.size() + 24);
    text += '"';
    text.append(cell.data(), cell.size());
    text += "\" is not ";
    text += wanted;
    return text;
}

}
