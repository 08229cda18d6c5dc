/*
 * Parses decimal ids strictly and fills numbered marks in translated texts.
 */
#include "game/property/FillText.h"
#include <charconv>

int32_t ParseId(std::string_view text)
{
    int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must parse: "12a", an empty text and an overflowing number give 0.
    return error == std::errc() && at == end ? value : 0;
}

std::string FillIndexed(std::string text, std::initializer_list<std::string> values)
{
    size_t index = 0;
    for (const auto& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // Resuming behind the inserted value keeps one that contains its own mark from looping
        // forever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}
