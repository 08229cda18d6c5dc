#pragma once
#include <string>
#include <string_view>

namespace engine {

// Prints one "[" where the label reads markup, and opens none.
inline constexpr std::string_view ESCAPED_BRACKET = "[[]";

// Every "[" written as ESCAPED_BRACKET: the text prints as it stands and no part of it is
// read as markup (the toolkit's own escape).
std::string EscapeSymbols(std::string_view text);

}
