#pragma once
#include "core/text/OutsideText.h"
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Composed display texts and text measures.
namespace Utils {

// `second` alone without a tag; otherwise "(tag)name", or " (tag) name" in a
// right-to-left game language.
std::string AddBrackets(std::string_view first, std::string_view second);
// "(tag)name"; the empty text when either is empty.
std::string GetAllianceFullName(std::string_view tag, std::string_view name);
// The same of outside text, as label markup that prints tag and name as typed.
template <std::same_as<ZR::OutsideText> T>
std::string AddBrackets(const T& first, const T& second)
{
    return AddBrackets(first.Markup(), second.Markup());
}
template <std::same_as<ZR::OutsideText> T>
std::string GetAllianceFullName(const T& tag, const T& name)
{
    return GetAllianceFullName(tag.Markup(), name.Markup());
}
// "<barbarian camp> <lv>N", both words translated.
std::string GetCampsiteName(int32_t level);
// The one-character text of a decimal ASCII code 0 to 255 ("?" above 127); nothing
// for a text that is no such number.
std::optional<std::string> asciiToString(std::string_view ascii);
// The text between two double quotes.
std::string getDoubleQuotationMarks(std::string_view src);
// 1 for each UTF-16 unit whose UTF-8 form is one byte, 2 for every other unit.
int32_t GetByteLength(std::string_view src);
// The number of UTF-16 units.
int32_t GetLength(std::string_view src);
// "{#&i18&#}" and the names joined with "@": a chat line translated part by part.
std::string CreatePushChat(const std::vector<std::string>& names);

}
