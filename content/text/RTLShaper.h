#pragma once
#include <string>
#include <string_view>

// The right-to-left shaper: joins Arabic letters into their contextual presentation
// forms and puts a logical-order text into display order (GNU FriBidi), line by line.
// The paragraph direction comes from the context: left to right, or right to left.
//
// Digit shapes per number format:
//   NumberFormatByContext (3): an ASCII digit whose nearest strong character before it
//     (in reading order, on its line) is an Arabic letter becomes its Arabic-Indic
//     digit (U+0660..U+0669); digits anywhere else stay ASCII.
//   NumberFormatEnglish (2), and any other value: ASCII digits stay as they are.
class RTLShaper final {
public:
    static constexpr int NumberFormatEnglish = 2;
    static constexpr int NumberFormatByContext = 3;

    // Lines are kept apart at "\r\n" and "\n", each shaped on its own.
    static std::u16string Fix(std::u16string_view text, int numberFormat, bool isLTRContext);
    // The same on UTF-8; ill-formed bytes read as U+FFFD.
    static std::string Fix(std::string_view text, int numberFormat, bool isLTRContext);
};
