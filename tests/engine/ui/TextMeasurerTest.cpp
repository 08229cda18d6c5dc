#include "engine/ui/TextMeasurer.h"
#include "engine/ui/MarkupEscape.h"
#include "engine/ui/UIFont.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Font size and final size are set alike, which keeps the font scale at 1 and the widths easy to
// predict. A maxLines of 0 sets no limit on the lines. Settings without a parameter here are
// changed afterwards through Current().
TextMeasurer Measurer(int size = 20, float width = TextMeasurer::Unlimited, int maxLines = 0)
{
    TextMeasurer::Settings s;
    s.fontSize = s.finalSize = size;
    s.regionWidth = width;
    s.maxLines = maxLines;
    return TextMeasurer(s);
}

struct GlyphCase {
    char32_t ch;
    int size;
    float advance;
};

// A narrow glyph takes half the size with halves rounded up, so 25 gives 12.5 and then 13, and
// size 1 still gives 1. Wide glyphs take the full size; combining, zero-width and control
// characters take nothing.
TEST(UiTextMeasurer, GlyphAdvanceFollowsTheCharacterClass)
{
    const GlyphCase cases[] {
        { U'a', 20, 10 }, { U'a', 25, 13 }, { U' ', 20, 10 }, { U'W', 1, 1 },
        { U'\u0627', 20, 10 },  // Arabic: narrow
        { U'\u4E2D', 20, 20 },  // CJK
        { U'\uAC00', 21, 21 },  // Hangul
        { U'\uFF21', 20, 20 },  // full width A
        { U'\U0001F600', 20, 20 }, // emoji
        { U'\u0301', 20, 0 },   // combining accent
        { U'\u200B', 20, 0 },   // zero-width space
        { U'\t', 20, 0 },       // control
        { U'a', 0, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextMeasurer::GlyphAdvance(c.ch, c.size), c.advance) << "U+" << std::hex << static_cast<uint32_t>(c.ch) << " size " << std::dec << c.size;
    EXPECT_EQ(Measurer(24).GetGlyphWidth(U'x', U'W'), 12) << "no kerning: the previous glyph changes nothing";
}

// The field end is where the index must stand afterwards: just behind the closing bracket on
// success, unchanged on failure. A caller can therefore print the bracket as text and go on from
// the same place.
struct ParseCase {
    const char* text;
    size_t index;
    bool parsed;
    size_t end;
};

TEST(UiTextMeasurer, ParseSymbolConsumesOnlyKnownTags)
{
    // Colours need six or eight hex digits, so five are refused, and so are a tag without its
    // closing bracket and a longer word that merely starts like a tag. An index past the end of
    // the text is refused too.
    const ParseCase cases[] {
        { "[-]x", 0, true, 3 },
        { "[b]", 0, true, 3 },
        { "[/sub]", 0, true, 6 },
        { "[u]under[/u]", 8, true, 12 },
        { "[url=http://a.b/c?d=1]", 0, true, 22 },
        { "[/url]", 0, true, 6 },
        { "[FFaa00]", 0, true, 8 },
        { "[ffaa0080]", 0, true, 10 },
        { "x[b]", 1, true, 4 },
        { "[ffaa0]", 0, false, 0 },
        { "[zzzzzz]", 0, false, 0 },
        { "[]", 0, false, 0 },
        { "[abc", 0, false, 0 },
        { "[bold]", 0, false, 0 },
        { "x[b]", 0, false, 0 },
        { "[b]", 7, false, 7 },
    };
    for (const auto& c : cases) {
        // ParseSymbol moves the index it is given, so it works on a copy and the message can still
        // show the starting index.
        size_t i = c.index;
        EXPECT_EQ(TextMeasurer::ParseSymbol(c.text, i), c.parsed) << c.text << " at " << c.index;
        EXPECT_EQ(i, c.end) << c.text << " at " << c.index;
    }
}

TEST(UiTextMeasurer, MarkupStateTracksColoursLinksAndFlags)
{
    MarkupState st;
    std::string_view text = "[ff0000][00FF0080][-][u][url=home][u][/u]";
    // The loop has no step of its own, as ParseSymbol advances i. The fatal assertion matters
    // here: a refused tag leaves i in place, and the loop would not end.
    for (size_t i = 0; i < text.size();)
        ASSERT_TRUE(TextMeasurer::ParseSymbol(text, i, st)) << "at " << i;
    // Two colours are pushed and [-] takes the green one off again, which leaves red. Six digits
    // without an alpha pair read as opaque.
    ASSERT_EQ(st.colors.size(), 1u);
    EXPECT_EQ(st.colors[0], (Color { 1, 0, 0, 1 }));
    ASSERT_EQ(st.urls.size(), 1u);
    EXPECT_EQ(st.urls[0], "home");
    // Underline is a counter and not a flag: two openings and one closing leave 1, so nested tags
    // close one level at a time.
    EXPECT_EQ(st.underline, 1);

    // The first [-] removes the red left over from above; the second one meets the empty stack.
    size_t i = 0;
    TextMeasurer::ParseSymbol("[-]", i, st);
    i = 0;
    TextMeasurer::ParseSymbol("[-]", i, st);
    EXPECT_TRUE(st.colors.empty()) << "popping an empty stack is harmless";
}

TEST(UiTextMeasurer, ColoursParseAndEncode)
{
    Color c;
    ASSERT_TRUE(TextMeasurer::ParseColor("ff8000", c));
    EXPECT_EQ(c, (Color { 1, 128 / 255.f, 0, 1 }));
    // Eight digits carry an alpha pair as well, which EncodeColor leaves out of its six upper-case
    // digits.
    ASSERT_TRUE(TextMeasurer::ParseColor("47FDFFFF", c));
    EXPECT_EQ(TextMeasurer::EncodeColor(c), "47FDFF");
    EXPECT_FALSE(TextMeasurer::ParseColor("ff80", c));
    EXPECT_FALSE(TextMeasurer::ParseColor("gg8000", c));
    EXPECT_EQ(TextMeasurer::StripSymbols("[ff0000]red[-] [u]u[/u] [bad]"), "red u [bad]");
}

struct SizeCase {
    const char* text;
    int spacingX, spacingY;
    Vector2 size;
};

TEST(UiTextMeasurer, PrintedSizeCountsGlyphsAndSpacingButNeverMarkup)
{
    // Spacing goes between neighbours and not after the last one: "abc" with 2 is 30 + 2 * 2 = 34,
    // "abcd" with -6 is 40 - 18 = 22, and three lines with 4 are 60 + 8 = 68 high. A trailing
    // newline opens an empty line that still counts 20, while empty text has no height.
    const SizeCase cases[] {
        { "Hello", 0, 0, { 50, 20 } },
        { "[ff0000]Hello[-]", 0, 0, { 50, 20 } },
        { "[u]Hi[/u] [url=a]x[/url]", 0, 0, { 40, 20 } },
        { "[ffaa00ff][b]Hi[/b][-]", 0, 0, { 20, 20 } },
        { "[ff00]", 0, 0, { 60, 20 } }, // not a tag: printed as it stands
        { "\xE4\xB8\xAD\xE6\x96\x87" "ab", 0, 0, { 60, 20 } },
        { "a\nbcd", 0, 0, { 30, 40 } },
        { "abc", 2, 0, { 34, 20 } },
        { "a\nb\nc", 0, 4, { 10, 68 } },
        { "abcd", -6, 0, { 22, 20 } },
        { "", 0, 0, { 0, 0 } },
        { "a\n", 0, 0, { 10, 40 } },
        { "\xFF\xFE" "a", 0, 0, { 30, 20 } }, // bad bytes read as narrow replacement glyphs
    };
    for (const auto& c : cases) {
        // Current() changes the measurer's own settings, so a new one for each case keeps the
        // spacing of one row out of the next.
        TextMeasurer m = Measurer();
        m.Current().spacingX = c.spacingX;
        m.Current().spacingY = c.spacingY;
        EXPECT_EQ(m.CalculatePrintedSize(c.text), c.size) << '"' << c.text << '"';
    }
}

TEST(UiTextMeasurer, EncodingOffPrintsTagsAsText)
{
    TextMeasurer m = Measurer();
    m.Current().encoding = false;
    // The three characters of the tag now count as narrow glyphs, giving five in all.
    EXPECT_EQ(m.CalculatePrintedSize("[-]ab").x, 50);
}

struct WrapCase {
    const char* text;
    float width;
    int maxLines;
    const char* printed;
    Vector2 size;
    bool fits;
};

TEST(UiTextMeasurer, WrapsAtSpacesThenBesideWideGlyphsThenAnywhere)
{
    // "aaa bbb" is 70 wide and fits in 75 but not in 65. The space at a break becomes the newline
    // and adds no width. In the mixed case the wide glyph and "c" would fit together, 30 of 35,
    // yet the break comes right after the wide glyph so that "cd" stays whole. Tags are kept in
    // the printed text, and lines dropped by maxLines make fits false.
    const WrapCase cases[] {
        { "aaa bbb ccc", 75, 0, "aaa bbb\nccc", { 70, 40 }, true },
        { "aaa bbb ccc", 65, 0, "aaa\nbbb\nccc", { 30, 60 }, true },
        { "aaa bbb ccc", 1000, 0, "aaa bbb ccc", { 110, 20 }, true },
        { "abcdefgh", 35, 0, "abc\ndef\ngh", { 30, 60 }, true },
        { "\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD\xE6\x96\x87", 50, 0,
          "\xE4\xB8\xAD\xE6\x96\x87\n\xE4\xB8\xAD\xE6\x96\x87\n\xE4\xB8\xAD\xE6\x96\x87", { 40, 60 }, true },
        { "ab\xE4\xB8\xAD" "cd", 35, 0, "ab\n\xE4\xB8\xAD\ncd", { 20, 60 }, true },
        { "aaa bbb ccc", 35, 2, "aaa\nbbb", { 30, 40 }, false },
        { "aaa\nbbb\nccc", 1000, 1, "aaa", { 30, 20 }, false },
        { "[ff0000]aaa bbb[-]", 35, 0, "[ff0000]aaa\nbbb[-]", { 30, 40 }, true },
        { "x", 5, 0, "x", { 10, 20 }, true }, // one glyph wider than the region still prints
    };
    for (const auto& c : cases) {
        TextLayout layout = Measurer(20, c.width, c.maxLines).Layout(c.text);
        EXPECT_EQ(layout.text, c.printed) << '"' << c.text << "\" in " << c.width;
        EXPECT_EQ(layout.size, c.size) << '"' << c.text << "\" in " << c.width;
        EXPECT_EQ(layout.fits, c.fits) << '"' << c.text << "\" in " << c.width;
    }
}

TEST(UiTextMeasurer, RegionHeightCutsWholeLines)
{
    TextMeasurer m = Measurer(20, 35);
    // Lines are 20 high, so 45 has room for two with 5 left over, 60 holds three exactly and 19
    // not even one. The text that fitted is still handed out when the result is false.
    m.Current().regionHeight = 45;
    std::string printed;
    EXPECT_FALSE(m.WrapText("aaa bbb ccc", printed));
    EXPECT_EQ(printed, "aaa\nbbb");
    m.Current().regionHeight = 60;
    EXPECT_TRUE(m.WrapText("aaa bbb ccc", printed));
    m.Current().regionHeight = 19;
    EXPECT_FALSE(m.WrapText("a", printed));
    EXPECT_EQ(printed, "");
}

TEST(UiTextMeasurer, SymbolsOfTheBitmapFontAdvanceByTheirScaledWidth)
{
    auto font = UIFont::Bitmap("Emoji", 20);
    font->AddSymbol({ "#001", "smile", 30, 30 });
    font->AddSymbol({ "#0011", "wink", 40, 30 });
    TextMeasurer m = Measurer(20);
    m.Current().font = font;
    // The four characters of the sequence count as one symbol: 10 + 30 + 10.
    EXPECT_EQ(m.CalculatePrintedSize("a#001b").x, 50);
    EXPECT_EQ(m.CalculatePrintedSize("#0011").x, 40) << "the longest sequence wins";
    const BitmapSymbol* sym = m.MatchSymbol("x#001", 1);
    ASSERT_NE(sym, nullptr);
    EXPECT_EQ(sym->spriteName, "smile");
    // A match has to begin at the given index; the search doesn't look further along the text.
    EXPECT_EQ(m.MatchSymbol("x#001", 0), nullptr);

    // The scale is the final size over the font size, 10 / 20, and it applies to symbol widths as
    // well: 30 becomes 15.
    m.Current().finalSize = 10;
    EXPECT_EQ(m.FontScale(), 0.5f);
    EXPECT_EQ(m.CalculatePrintedSize("#001").x, 15);

    m.Current().finalSize = 20;
    m.Current().symbolStyle = TextMeasurer::SymbolStyle::None;
    // With symbols off the sequence is plain text again, six narrow glyphs of 10.
    EXPECT_EQ(m.CalculatePrintedSize("a#001b").x, 60);
}

TEST(UiFont, ABitmapFontDrawsItsGlyphRangesADynamicFontEverything)
{
    auto font = UIFont::Bitmap("Arabic", 24);
    EXPECT_FALSE(font->HasGlyph(U'a')) << "no glyphs until ranges are added";
    // Taken before the ranges are added, so that the check below proves that adding glyphs raises
    // the version.
    uint64_t version = font->Version();
    font->AddGlyphs(0x0600, 0x06FF);
    font->AddGlyphs(U'0', U'9');
    font->AddGlyphs(U'z', U'a'); // reversed: nothing
    EXPECT_GT(font->Version(), version);
    // Both ends of a range belong to it, so the first and last code points are tested here and
    // their outer neighbours in the next loop.
    for (char32_t ch : { char32_t { 0x0600 }, char32_t { 0x0627 }, char32_t { 0x06FF }, char32_t { U'5' } })
        EXPECT_TRUE(font->HasGlyph(ch)) << static_cast<uint32_t>(ch);
    for (char32_t ch : { char32_t { 0x05FF }, char32_t { 0x0700 }, char32_t { U'a' }, char32_t { U'z' } })
        EXPECT_FALSE(font->HasGlyph(ch)) << static_cast<uint32_t>(ch);

    EXPECT_FALSE(font->IsDynamic());
    // The same object turns dynamic in place, and U'a', refused a moment ago, is now reported as
    // present.
    font->SetDynamicFont("Atlas/Fonts/DroidSansFallback");
    EXPECT_TRUE(font->IsDynamic());
    EXPECT_EQ(font->DynamicFontFile(), "Atlas/Fonts/DroidSansFallback");
    EXPECT_TRUE(font->HasGlyph(U'a'));
    EXPECT_TRUE(UIFont::Dynamic("f", 24)->HasGlyph(0x4E2D));
}

TEST(UiTextMeasurer, LinksAreRecordedPerGlyph)
{
    TextLayout layout = Measurer().Layout("go [url=home]home[/url] now");
    ASSERT_EQ(layout.urls.size(), 1u);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& glyphs = layout.lines[0].glyphs;
    // The printed text is "go home now", 11 glyphs, as the tags produce none. The field url is an
    // index into layout.urls, or -1 outside a link; the link covers glyphs 3 to 6 and starts at x
    // = 3 * 10.
    ASSERT_EQ(glyphs.size(), 11u);
    EXPECT_EQ(glyphs[2].url, -1);
    EXPECT_EQ(glyphs[3].url, 0);
    EXPECT_EQ(glyphs[3].x, 30);
    EXPECT_EQ(glyphs[6].url, 0);
    EXPECT_EQ(glyphs[7].url, -1);
}

// Text run through EscapeSymbols prints every character it holds and opens no markup.
TEST(UiTextMeasurer, EscapedTextPrintsAsItStandsAndMakesNoLink)
{
    const std::string_view cases[] = {
        "[ff0000]red[-]", "[url=http://zr.map/coord*99999*-7]here[/url]", "[u]under", "[b][i][sub]", "[", "[[]", "a]b[c",
        "\xE2\x80\xAE[url=x]\xE2\x80\x8F", "",
    };
    for (std::string_view text : cases) {
        const std::string escaped = EscapeSymbols(text);
        const TextLayout layout = Measurer().Layout(escaped);
        EXPECT_TRUE(layout.urls.empty()) << text;
        // Stripping the markup has to undo the escaping exactly, unknown tags and lone brackets
        // included.
        EXPECT_EQ(TextMeasurer::StripSymbols(escaped), text);
        std::u32string printed;
        for (const auto& line : layout.lines)
            for (const auto& g : line.glyphs) {
                EXPECT_FALSE(g.underline) << text;
                printed += g.ch;
            }
        size_t brackets = 0;
        for (char c : text)
            brackets += c == '[';
        EXPECT_EQ(static_cast<size_t>(std::count(printed.begin(), printed.end(), U'[')), brackets) << text;
        // A measurer with markup turned off gives the reference width: the escaped text must be as
        // wide as the raw text printed literally.
        TextMeasurer plain = Measurer();
        plain.Current().encoding = false;
        EXPECT_EQ(layout.size.x, plain.Layout(text).size.x) << text;
    }
    // An opening bracket is written as "[[]", which prints as a single one; a closing bracket
    // needs no escape.
    EXPECT_EQ(EscapeSymbols("a[b"), "a[[]b");
}

}
