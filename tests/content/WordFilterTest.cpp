#include "content/Utf16Text.h"
#include "content/WordFilterSystem.h"
#include <gtest/gtest.h>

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
