#pragma once
#include <string>
#include <string_view>

// Input checks of name, tag, number and e-mail fields. Texts are UTF-8; patterns run in
// Unicode mode. A text that is not UTF-8 passes no pattern check.
namespace Utils {

// At least two characters: ASCII letters and digits, white space only inside.
bool Is_Number_Space_Letter(std::string_view str);
// One or more ASCII letters and digits.
bool Is_Alphanumeric(std::string_view str);
// One or more decimal digits (of any script, as \d reads them).
bool IsInt(std::string_view value);
// Holds a character from U+4E00 to U+9FA5.
bool HasChinese(std::string_view str);
// Holds a right-to-left letter (Hebrew, Arabic and the like, by FriBidi's classes).
bool IsRTL(std::string_view text);
// Empty, or only white space.
bool IsNullOrWhiteSpace(std::string_view value);
// A well-formed e-mail address, letters of either case; false on any matcher error.
bool IsEMail(std::string_view value);
// The text without the characters above U+FFFF (most emoji among them).
std::string FilterEmoji(std::string_view source);

}
