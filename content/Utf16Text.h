#pragma once
#include <optional>
#include <string>
#include <string_view>

// Player texts measured and masked the way the original engine's strings count them:
// in UTF-16 code units.
namespace Utf16Text {

// Nothing when the text is not well-formed UTF-8.
std::optional<std::u16string> FromUtf8(std::string_view text);
// Every ill-formed byte reads as one U+FFFD, as the original engine decodes its texts.
std::u16string FromUtf8Lenient(std::string_view text);
// Lone surrogates (which well-formed input never yields) become U+FFFD.
std::string ToUtf8(std::u16string_view text);

// A fixed simple lower-case map: one code unit to one code unit, so a text's length
// never changes. Latin (with Turkish dotted I), Greek, Cyrillic, Armenian, Georgian,
// Glagolitic, Coptic, Roman numerals, circled and full-width letters.
char16_t SimpleLower(char16_t c);
std::u16string SimpleLower(std::u16string text);

}
