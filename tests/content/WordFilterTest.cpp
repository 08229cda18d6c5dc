#include "content/Utf16Text.h"
#include "content/WordFilterSystem.h"
#include "tests/content/WordFilterReference.h"
#include <gtest/gtest.h>
#include <random>

namespace {

struct MaskCase {
    std::vector<std::string> words;
    std::string text;
    std::string masked;
};

class WordFilterTest : public ::testing::Test {
protected:
    void SetUp() override { filter.Clear(); }
    WordFilterSystem filter;
};

}

TEST_F(WordFilterTest, MasksListedWordsOneStarPerUtf16Unit)
{
    const std::vector<MaskCase> cases {
        { { "hell" }, "Hello", "****o" },                  // the capital is masked, the o keeps its place and case
        { { "hell" }, "hell and HELL", "**** and ****" },  // every occurrence in one step
        { { "ab", "abc" }, "abc", "**c" },                 // the first word wins, the second no longer occurs
        { { "Hell" }, "Hell", "Hell" },                    // listed capitals never match the lower-cased text
        { { "hell" }, "*hell**", "*******" },              // stars already there stay and are skipped
        { { "ass" }, "classic", "cl***ic" },               // also inside longer words
        { { "hell" }, "", "" },
        { { "hell" }, "nothing here", "nothing here" },
        { { "hello world" }, "hello", "hello" },           // longer than the text
        { { "мат" }, "МАТ и Мат", "*** и ***" },           // Cyrillic capitals
        { { "iyi" }, "İYİ", "***" },                       // Turkish dotted capital I
        { { "straße" }, "STRAẞE", "******" },
        { { "a😀" }, "xa😀b", "x***b" },                   // an emoji is two units, two stars
        { { "坏蛋" }, "你是坏蛋吗", "你是**吗" },
        { { "ab", "b" }, "b ab", "* a*" },                 // b first: ab is then gone
        { { "x**", "yz" }, "xyz x", "*** x" },             // a listed star word can appear once others are masked
        { { "aba" }, "ababa", "***ba" },                   // occurrences left to right, never overlapping
        { { "aa", "b" }, "aaab", "**a*" },
        { { "ab", "ac", "xy" }, "ab xy ac", "** xy **" },  // the scan skips the masked lengths from the a, past the x
        { { "ac", "ab", "xy" }, "ab xy ac", "** xy **" },
        { { "ab", "xy" }, "ab xy", "** **" },
        { { "بد" }, "كلمة بد هنا", "كلمة ** هنا" },        // right-to-left text, in logical order
        { { "😀" }, "😀😀a", "****a" },
        { { "a*b", "x" }, "a*b axb a", "*** *** a" },       // masking x makes a*b occur anew: masked at the next a
        { { "a*b", "x" }, "a*b axb", "*** a*b" },           // and not when no a follows
    };
    for (const auto& c : cases) {
        filter.Clear();
        for (const auto& w : c.words)
            filter.AddWord(w);
        EXPECT_EQ(filter.replaceSensitive(c.text), c.masked) << c.text;
    }
}

TEST_F(WordFilterTest, WordsAreListedUnderTheirFirstUnitInTableOrder)
{
    filter.AddWord("abc");
    filter.AddWord("");
    filter.AddWord("ab");
    filter.AddWord("b");
    ASSERT_EQ(filter.wordDict().size(), 2u);
    EXPECT_EQ(filter.wordDict().at(u'a'), (std::vector<std::u16string> { u"abc", u"ab" }));
    filter.Clear();
    EXPECT_TRUE(filter.wordDict().empty());
    EXPECT_EQ(filter.replaceSensitive("abc"), "abc");
}

TEST_F(WordFilterTest, TheScanStartsAtTheGivenIndexButMasksEveryOccurrence)
{
    filter.AddWord("hell");
    EXPECT_EQ(filter.replaceSensitive("hello hello", 6), "****o ****o");
    EXPECT_EQ(filter.replaceSensitive("hello", 99), "hello");
    EXPECT_EQ(filter.replaceSensitive("hello", -3), "****o");
}

TEST_F(WordFilterTest, ATextThatIsNotUtf8ComesBackUnchanged)
{
    filter.AddWord("hell");
    const std::string broken = "hell\xC3(";
    EXPECT_EQ(filter.replaceSensitive(broken), broken);
}

TEST(SimpleLowerCase, KeepsTheLengthOfEveryText)
{
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const char16_t lower = Utf16Text::SimpleLower(static_cast<char16_t>(c));
        EXPECT_FALSE(lower >= 0xD800 && lower <= 0xDFFF) << std::hex << static_cast<uint32_t>(c);
    }
    const std::vector<std::pair<char16_t, char16_t>> cases {
        { u'A', u'a' }, { u'Z', u'z' }, { u'a', u'a' }, { u'É', u'é' }, { u'Ÿ', u'ÿ' }, { u'İ', u'i' }, { u'I', u'i' }, { u'Ğ', u'ğ' },
        { u'Ş', u'ş' }, { u'Ж', u'ж' }, { u'Ё', u'ё' }, { u'Ω', u'ω' }, { u'Ա', u'ա' }, { u'Ａ', u'ａ' }, { u'ß', u'ß' }, { u'中', u'中' },
        { u'×', u'×' }, { u'Ǆ', u'ǆ' },
    };
    for (const auto& [upper, lower] : cases)
        EXPECT_EQ(Utf16Text::SimpleLower(upper), lower) << std::hex << static_cast<uint32_t>(upper);
}

TEST(Utf16TextConversion, RoundTripsWellFormedTextAndRefusesTheRest)
{
    for (const std::string text : { "", "abc", "Français", "한국어", "a😀b" })
        EXPECT_EQ(Utf16Text::ToUtf8(Utf16Text::FromUtf8(text).value()), text);
    EXPECT_EQ(Utf16Text::FromUtf8("a😀b")->size(), 4u);
    for (const std::string text : { "\xC3", "\xC3(", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF" })
        EXPECT_EQ(Utf16Text::FromUtf8(text), std::nullopt);
}

TEST_F(WordFilterTest, TheListChangesTakeEffectOnTheNextMasking)
{
    filter.AddWord("hell");
    EXPECT_EQ(filter.replaceSensitive("hello damn"), "****o damn");
    filter.AddWord("damn");
    EXPECT_EQ(filter.replaceSensitive("hello damn"), "****o ****");
    filter.Clear();
    EXPECT_EQ(filter.replaceSensitive("hello damn"), "hello damn");
    filter.AddWord("damn");
    EXPECT_EQ(filter.replaceSensitive("hello damn"), "hello ****");
}

// Random lists and lines over a few units that overlap a lot (capitals, stars, a surrogate
// pair, a unit whose lower case is another), each masked as the plain word-by-word scan does.
TEST_F(WordFilterTest, MasksAsThePlainScanOnRandomListsAndLines)
{
    const std::vector<std::string> units { "a", "b", "c", "A", "B", "*", " ", "İ", "i", "я", "Я", "😀", "坏" };
    std::mt19937 random(136);
    const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    const auto text = [&](size_t maxUnits) {
        std::string t;
        for (size_t n = pick(maxUnits + 1); n > 0; --n)
            t += units[pick(units.size())];
        return t;
    };
    int differing = 0;
    for (int round = 0; round < 3000 && differing < 5; ++round) {
        filter.Clear();
        for (size_t n = 1 + pick(30); n > 0; --n)
            filter.AddWord(text(1 + pick(4)));
        for (int line = 0; line < 8; ++line) {
            const std::string input = text(24);
            const int lastIndex = static_cast<int>(pick(28)) - 2;
            const std::string expected = wordfilter_reference::Mask(filter.wordDict(), input, lastIndex);
            const std::string masked = filter.replaceSensitive(input, lastIndex);
            if (masked != expected) {
                ++differing;
                ADD_FAILURE() << "round " << round << " text \"" << input << "\" from " << lastIndex << ": " << masked << " instead of " << expected;
            }
        }
    }
}
