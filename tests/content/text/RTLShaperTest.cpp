/*
 * Pins the exact output of RTLShaper::Fix, which joins Arabic letters into their shaped forms and
 * puts a line into display order, and of ZRRTL::Convert, which must equal Fix with format 3 in a
 * right-to-left context. A table of UTF-16 cases covers the rules one by one, and shorter tests
 * cover the UTF-8 overload and the wrapper.
 */
#include "content/Utf16Text.h"
#include "content/text/RTLShaper.h"
#include "content/text/ZRRTL.h"
#include <gtest/gtest.h>

namespace {

// Turns UTF-8 output into code points that can be compared with readable escapes.
std::u16string U16(std::string_view utf8) { return Utf16Text::FromUtf8Lenient(utf8); }

// A numberFormat of 3 picks digit shapes by the letter that came before, and 2 keeps them English;
// ltr is the direction of the whole line.
struct ShapeCase {
    const char* name;
    std::u16string input;
    int numberFormat;
    bool ltr;
    std::u16string expected;
};

}

TEST(RTLShaper, JoinsArabicLettersAndPutsThemInDisplayOrder)
{
    // Words change places, but a run of digits keeps its inner order: beh, space, "12" becomes
    // U+0661 U+0662, space, beh, and not 21.
    const std::vector<ShapeCase> cases {
        // kaf initial, teh medial, beh final, shown right to left
        { "one word", u"\u0643\u062A\u0628", 3, false, u"\uFE90\uFE98\uFEDB" },
        { "isolated letter", u"\u0628", 3, false, u"\uFE8F" },
        // lam-alef becomes one ligature and leaves no filler behind
        { "lam-alef ligature", u"\u0644\u0627", 3, false, u"\uFEFB" },
        { "two words swap places", u"\u0628 \u062A", 3, false, u"\uFE95 \uFE8F" },
        { "latin in a right-to-left context stays readable", u"abc", 3, false, u"abc" },
        { "latin in a left-to-right context", u"ab cd", 2, true, u"ab cd" },
        { "arabic inside a left-to-right line", u"a \u0628\u062A b", 2, true, u"a \uFE96\uFE91 b" },
        { "digits after an arabic letter take arabic-indic shapes", u"\u0628 12", 3, false, u"\u0661\u0662 \uFE8F" },
        { "digits stay english with format 2", u"\u0628 12", 2, false, u"12 \uFE8F" },
        { "digits before any arabic letter stay english", u"12 \u0628", 3, false, u"\uFE8F 12" },
        { "digits after a latin letter stay english", u"\u0628 a 12", 3, false, u"a 12 \uFE8F" },
        { "empty", u"", 3, false, u"" },
        { "lines are shaped apart", u"\u0628 \u062A\n\u0628\r\nab", 3, false, u"\uFE95 \uFE8F\n\uFE8F\r\nab" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RTLShaper::Fix(c.input, c.numberFormat, c.ltr), c.expected) << c.name;
}

TEST(RTLShaper, Utf8InAndOutWithIllFormedBytesAsReplacement)
{
    // The three letters take two bytes each on the way in and three each as shaped forms, so 6
    // bytes become 9. Output can be longer than input.
    EXPECT_EQ(RTLShaper::Fix(std::string_view("\xD9\x83\xD8\xAA\xD8\xA8"), 3, false), "\xEF\xBA\x90\xEF\xBA\x98\xEF\xBB\x9B");
    // The byte FF cannot occur in UTF-8 and comes out as U+FFFD instead of being dropped.
    EXPECT_EQ(RTLShaper::Fix(std::string_view("a\xFF"), 2, true), "a\xEF\xBF\xBD");
}

TEST(ZRRTL, ConvertIsTheShaperWithDigitsByContextRightToLeft)
{
    for (std::string_view text : { "\xD8\xA8 12", "hello world", "\xD9\x83\xD8\xAA\xD8\xA8 \xD9\x82\xD9\x84\xD9\x85", "" })
        EXPECT_EQ(ZRRTL::Convert(text), RTLShaper::Fix(text, 3, false)) << text;
    // A fixed result beside the comparison above, which alone would also pass if both functions
    // changed together.
    EXPECT_EQ(U16(ZRRTL::Convert("\xD8\xA8 12")), u"\u0661\u0662 \uFE8F");
}
