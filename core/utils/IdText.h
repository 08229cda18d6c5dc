#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// The server keys its maps by ids in decimal text. Anything else (empty, spaces, trailing
// characters, out of range) is no id, so a bad key is skipped instead of read as 0.
template <typename T = int32_t>
std::optional<T> ParseIdText(std::string_view text)
{
    T value {};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A whole number as a static data cell may hold it: white space around it and a leading
// "+" or "-" allowed. Anything else is no number.
template <typename T = int32_t>
std::optional<T> ParseIntText(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(space) - first + 1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return ParseIdText<T>(text);
}
