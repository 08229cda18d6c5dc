#pragma once
#include <initializer_list>
#include <string>

// Fills "{0}", "{1}", ... of a translation with the values in order, every occurrence; a
// translation is outside text, so it is searched, not parsed as a format.
inline std::string FillArgs(std::string text, std::initializer_list<std::string> values)
{
    size_t index = 0;
    for (const auto& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}
