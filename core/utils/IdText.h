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
