/*
 * Checks how RTLMultiline breaks text into lines that fit a label, in left-to-right and
 * right-to-left contexts. Ltr and Rtl make a fresh label for each call and pass it to Convert,
 * which returns the lines joined by newlines. Expected right-to-left lines are built with
 * RTLShaper, so these tests judge where the breaks fall and not the shaping itself. Convert keeps
 * its label in the static textLabel and takes fonts from ZRFontManager, so the fixture resets both
 * after each test.
 */
#include "content/Utf16Text.h"
#include "content/text/FontTemplate.h"
#include "content/text/RTLMultiline.h"
#include "content/text/RTLShaper.h"
#include "content/text/ZRFontManager.h"
#include "content/text/ZRRTL.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include <gtest/gtest.h>

namespace {

// Labels of font size 24 with the built-in fonts: every narrow glyph is 12 wide, a
// wide one 24.
class RTLMultilineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clear has to run before Register, or it would drop the template just registered.
        engine::Resources::Clear();
        ZRFontManager::ResetForTests();
        FontTemplate::Register();
    }
    void TearDown() override
    {
        ZRFontManager::ResetForTests();
        engine::Resources::Clear();
        // The label belongs to this test's scene, and a later test must not measure with it.
        RTLMultiline::textLabel.Reset();
    }

    // A maxLines of 0 means no limit; with 2, whatever would fall on a third line is dropped.
    std::shared_ptr<engine::UILabel> Label(int width, int maxLines = 0)
    {
        auto label = engine::SceneObject::Create("label")->AddComponent<engine::UILabel>();
        label->SetFontSize(24);
        label->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
        label->SetWidth(width);
        label->SetMaxLineCount(maxLines);
        return label;
    }
    // Format 2 keeps digits English, and true asks for a left-to-right context.
    std::string Ltr(int width, std::string_view text, int maxLines = 0)
    {
        return RTLMultiline::Convert(Label(width, maxLines), text, width, nullptr, 2, true);
    }
    // Format 3 lets the letters before a digit decide its shape, and false asks for a
    // right-to-left context.
    std::string Rtl(int width, std::string_view text, int maxLines = 0)
    {
        return RTLMultiline::Convert(Label(width, maxLines), text, width, nullptr, 3, false);
    }
    // Uses the same format and direction as Rtl, so a line expected from Convert can be put
    // together from separately shaped pieces.
    static std::string Shaped(std::string_view text) { return RTLShaper::Fix(text, 3, false); }

    engine::Application app { engine::Clock::Mode::Manual };
};

// Arabic words of three letters each: 36 wide once shaped.
const std::string kKataba = "\xD9\x83\xD8\xAA\xD8\xA8";
const std::string kQalam = "\xD9\x82\xD9\x84\xD9\x85";
const std::string kBab = "\xD8\xA8\xD8\xA7\xD8\xA8";
const std::string kBayt = "\xD8\xA8\xD9\x8A\xD8\xAA";

struct WrapCase {
    const char* name;
    int width;
    int maxLines;
    std::string text;
    std::string expected;
};

}

TEST_F(RTLMultilineTest, LeftToRightContextCutsAtSpacesAndKeepsThePiecesAsCut)
{
    // At 12 a glyph, "aaa bbb" is 84 wide and fits in 100, while "aaa bbb ccc" would be 132, so
    // the break falls before "ccc". In the case with two lines, "aaa bbb " with its space is
    // exactly 96, so the space fits and must still not remain at the line end. The eastern case is
    // 24 + 12 * 12 = 168 wide and yet stays on one line. The markup case fits in 90 only because
    // its tags count as nothing.
    const std::vector<WrapCase> cases {
        { "empty text", 100, 0, "", "" },
        { "fits on one line", 100, 0, "aaa bbb", "aaa bbb" },
        { "the word that overflows moves down, its space becomes the break", 100, 0, "aaa bbb ccc ddd", "aaa bbb\nccc ddd" },
        { "two lines converted apart", 100, 0, "aaa\nbbb", "aaa\nbbb" },
        { "\\r\\n separates lines too", 100, 0, "aaa\r\nbbb", "aaa\nbbb" },
        { "empty lines are kept", 100, 0, "aaa\n\nbbb", "aaa\n\nbbb" },
        { "a final newline stays, and only one", 100, 0, "aaa\n", "aaa\n" },
        { "a lone newline", 100, 0, "\n", "\n" },
        { "a word wider than the label is not broken", 50, 0, "abcdefghij", "abcdefghij" },
        { "a long word still lets the next word move down", 50, 0, "abcdefghij kl", "abcdefghij\nkl" },
        { "max lines 2 drops the rest and the space at the line end", 96, 2, "aaa bbb ccc ddd eee fff", "aaa bbb\nccc ddd" },
        { "an eastern character stops the breaks at spaces", 100, 0, "\xE4\xB8\xAD aaa bbb ccc", "\xE4\xB8\xAD aaa bbb ccc" },
        { "markup takes no width", 90, 0, "[ff0000]aaa bbb[-]", "[ff0000]aaa bbb[-]" },
        { "runs of spaces keep their length", 200, 0, "aa   bb", "aa   bb" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ltr(c.width, c.text, c.maxLines), c.expected) << c.name;
}

TEST_F(RTLMultilineTest, RightToLeftTheTopLineHoldsTheWordsReadFirstEachInDisplayOrder)
{
    // Four words and three spaces are 15 * 12 = 180 wide. Two words with a space take 84 and a
    // third would make 132, so a width of 100 gives two lines. In display order the words read
    // first stand at the end of the string, so cutting the shaped sentence from its front would
    // put the last words on the top line.
    const std::string sentence = kKataba + " " + kQalam + " " + kBab + " " + kBayt;
    EXPECT_EQ(Rtl(1000, sentence), Shaped(sentence)) << "a line that fits is the shaped line";
    EXPECT_EQ(Rtl(100, sentence), Shaped(kKataba + " " + kQalam) + "\n" + Shaped(kBab + " " + kBayt));
    EXPECT_EQ(Rtl(100, sentence + "\n" + kBab), Shaped(kKataba + " " + kQalam) + "\n" + Shaped(kBab + " " + kBayt) + "\n" + Shaped(kBab));
    EXPECT_EQ(Rtl(100, sentence + "\n"), Shaped(kKataba + " " + kQalam) + "\n" + Shaped(kBab + " " + kBayt) + "\n");
    // Nine letters are 108 wide, over the limit of 50, but there is no space to break at.
    EXPECT_EQ(Rtl(50, kKataba + kQalam + kBab), Shaped(kKataba + kQalam + kBab)) << "one long word stays whole";
    // The fifth word would need a third line, so the limit of 2 drops it.
    EXPECT_EQ(Rtl(96, sentence + " " + kKataba, 2), Shaped(kKataba + " " + kQalam) + "\n" + Shaped(kBab + " " + kBayt));
    EXPECT_EQ(Rtl(100, ""), "");

    const std::string spaced = kKataba + "   " + kQalam;
    const std::string converted = Rtl(1000, spaced);
    EXPECT_EQ(converted, Shaped(spaced));
    EXPECT_NE(converted.find("   "), std::string::npos);
}

TEST_F(RTLMultilineTest, TheArabicFontMeasuresWhatItDrawsWholeElseTheDynamicFont)
{
    // One label serves all three conversions, which shows that the font is chosen anew each time:
    // the switch to the dynamic font does not stick.
    auto label = Label(100);
    RTLMultiline::Convert(label, kKataba + " 12", 100, nullptr, 3, false);
    EXPECT_EQ(label->Font(), ZRFontManager::arabicFont());
    // A single character that the Arabic font lacks moves the whole text to the dynamic font.
    RTLMultiline::Convert(label, "abc \xE4\xB8\xAD", 100, nullptr, 3, false);
    EXPECT_EQ(label->Font(), ZRFontManager::dynamicFont());
    RTLMultiline::Convert(label, "   ", 100, nullptr, 3, false);
    EXPECT_EQ(label->Font(), ZRFontManager::arabicFont()) << "white space is drawn by any font";
    EXPECT_EQ(RTLMultiline::textLabel.Get(), label);
}

TEST_F(RTLMultilineTest, WithoutTheFontTemplateTheLabelKeepsItsOwnFont)
{
    // With the template gone and the manager reset, no font can be set up. Convert must then leave
    // the label's font alone instead of setting null, and still break lines with it.
    engine::Resources::Clear();
    ZRFontManager::ResetForTests();
    auto own = engine::UIFont::Bitmap("own", 24);
    auto label = Label(100);
    label->SetFont(own);
    EXPECT_EQ(RTLMultiline::Convert(label, "aaa bbb ccc ddd", 100, nullptr, 2, true), "aaa bbb\nccc ddd");
    EXPECT_EQ(label->Font(), own);
}

TEST_F(RTLMultilineTest, FontSymbolsMeasureByTheirAdvance)
{
    // The symbol goes on the Arabic font because that is the font Convert gives to text it can
    // draw whole. The change to this shared font ends with the reset in TearDown.
    ZRFontManager::arabicFont()->AddSymbol({ "#001", "smile", 30, 30, 30 });
    // Two symbols and a space: 72, then "a": 84, so all of it fits in 100; as glyphs the
    // symbols alone would be 96 wide.
    EXPECT_EQ(Ltr(100, "#001#001 a"), "#001#001 a");
    auto label = Label(100);
    // Without symbols the codes are measured as glyphs: 8 * 12 = 96, and the space makes 108, so
    // "a" moves down.
    label->SetSymbolStyle(engine::UILabel::SymbolStyle::None);
    EXPECT_EQ(RTLMultiline::Convert(label, "#001#001 a", 100, nullptr, 2, true), "#001#001\na");
}

TEST_F(RTLMultilineTest, EmojiCountOnceAndStayWhole)
{
    // U+1F600 is wide (24) and its two halves are eastern characters.
    const std::string emoji = "\xF0\x9F\x98\x80";
    // "aaa bbb " takes 96 and the emoji 24 more, which passes 100, so the break falls before it.
    // The second line is 120 wide but stays whole, because an eastern character stops further
    // breaks at spaces.
    EXPECT_EQ(Ltr(100, "aaa bbb " + emoji + " ccc ddd"), "aaa bbb\n" + emoji + " ccc ddd");
    // The 72 wide row passes the limit of 30, but a cut between the two halves of an emoji would
    // leave ill-formed text.
    EXPECT_EQ(Ltr(30, emoji + emoji + emoji), emoji + emoji + emoji);
}

TEST_F(RTLMultilineTest, WithoutALabelNothingIsConverted)
{
    // A null label gives an empty string, not the text unchanged.
    EXPECT_EQ(RTLMultiline::Convert(nullptr, "abc", 100, nullptr, 3, false), "");
    EXPECT_EQ(ZRRTL::MultilineConvert(nullptr, "abc", 100, nullptr, 3, false), "");
}

TEST_F(RTLMultilineTest, MultilineConvertIsTheMultiLineConversion)
{
    const std::string sentence = kKataba + " " + kQalam + " " + kBab + " " + kBayt;
    // If 999 were the limit, the 180 wide sentence would stay on one line; the label's own width
    // of 100 decides.
    EXPECT_EQ(ZRRTL::MultilineConvert(Label(100), sentence, 999, nullptr, 3, false), Rtl(100, sentence)) << "elementWidth changes nothing";
}

TEST(RTLMultilineHelpers, LinesWordsAndLineEnds)
{
    using V = std::vector<std::u16string>;
    // The result has one piece more than there are separators, so empty text gives one empty line
    // and a final newline gives an empty last piece. Dropping empty pieces would lose blank lines.
    EXPECT_EQ(RTLMultiline::SeparateByLine(u""), V { u"" });
    EXPECT_EQ(RTLMultiline::SeparateByLine(u"a\nb\r\nc"), (V { u"a", u"b", u"c" }));
    EXPECT_EQ(RTLMultiline::SeparateByLine(u"a\n\nb\n"), (V { u"a", u"", u"b", u"" }));
    EXPECT_EQ(RTLMultiline::SeparateByLine(u"a\rb"), V { u"a\rb" }) << "a lone \\r is no separator";

    // Each single space separates, and empty pieces are kept, so the length never changes: " a" is
    // an empty piece and "a", which reversed gives "a ".
    EXPECT_EQ(RTLMultiline::ReverseWords(u"a b c"), u"c b a");
    EXPECT_EQ(RTLMultiline::ReverseWords(u"a  b"), u"b  a");
    EXPECT_EQ(RTLMultiline::ReverseWords(u" a"), u"a ");
    EXPECT_EQ(RTLMultiline::ReverseWords(u""), u"");
    EXPECT_EQ(RTLMultiline::ReverseWords(u"a\u2009b"), u"a\u2009b") << "only U+0020 splits";

    struct EndCase {
        std::u16string in, replaced, ended;
    };
    // Both functions turn a space at the end into a newline, but only if something stands before
    // it. Otherwise ReplaceSpaceWithNewline leaves the text alone and EndLine appends: " " stays "
    // " in the one and becomes " \n" in the other. U+00A0 does not count as a space, so it is
    // kept.
    for (const auto& c : std::vector<EndCase> {
             { u"ab ", u"ab\n", u"ab\n" },
             { u"a ", u"a\n", u"a\n" },
             { u" ", u" ", u" \n" },
             { u"", u"", u"\n" },
             { u"ab", u"ab", u"ab\n" },
             { u"ab\u200B", u"ab\n", u"ab\n" },
             { u"ab\u00A0", u"ab\u00A0", u"ab\u00A0\n" },
         }) {
        // Both functions edit their argument in place, so each gets its own copy of the input.
        std::u16string r = c.in, e = c.in;
        RTLMultiline::ReplaceSpaceWithNewline(r);
        RTLMultiline::EndLine(e);
        EXPECT_EQ(r, c.replaced);
        EXPECT_EQ(e, c.ended);
    }

    for (char16_t c : { u' ', u'\u2009', u'\u200A', u'\u200B' })
        EXPECT_TRUE(RTLMultiline::IsSpace(c)) << static_cast<int>(c);
    for (char16_t c : { u'\t', u'\u00A0', u'\u3000', u'a' })
        EXPECT_FALSE(RTLMultiline::IsSpace(c)) << static_cast<int>(c);
    // These values and the next list pin both ends of the range, U+3000 and U+FB4F. Surrogate
    // halves lie inside it, which is why an emoji acts as eastern text, while shaped Arabic from
    // U+FB50 on lies outside and can still break at spaces.
    for (char16_t c : { u'\u3000', u'\u4E2D', char16_t { 0xD83D }, char16_t { 0xDE00 }, u'\uFB4F' })
        EXPECT_TRUE(RTLMultiline::IsEastern(c)) << static_cast<int>(c);
    for (char16_t c : { u'\u2FFF', u'\uFB50', u'\uFEFB', u'a' })
        EXPECT_FALSE(RTLMultiline::IsEastern(c)) << static_cast<int>(c);
}

TEST(RTLMultilineHelpers, WithoutAMeasuringLabelALineStaysWhole)
{
    // Line breaking measures with the static label. Without one no width is known, so the line
    // comes back as a single piece.
    RTLMultiline::textLabel.Reset();
    EXPECT_EQ(RTLMultiline::GetLineTextList(u"aaa bbb ccc", true), std::vector<std::u16string> { u"aaa bbb ccc" });
}
