/*
 * Turns a marked-up UTF-8 string into measured, wrapped lines using widths computed from the
 * character code and font size alone. Layout does the main work in stages: it splits the text into
 * items, gathers them into lines, cuts the lines that do not fit, then assigns x positions and
 * rebuilds the text. WrapText returns part of that result. ParseSymbol is the one tag parser,
 * shared by Layout and StripSymbols, and both test for the escaped bracket before calling it. The
 * settings, filled by hand or by Load, must be in place before measuring, since nothing is cached.
 */
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/MarkupEscape.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/Utf8.h"
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <utility>

namespace engine {

namespace {
using Range = std::pair<char32_t, char32_t>;

// Both ends of a range are inclusive. The first range covers the control characters, so a tab
// takes no width.
constexpr std::array<Range, 8> kZeroWidth { {
    { 0x00, 0x1F }, { 0x7F, 0x7F }, { 0x0300, 0x036F }, { 0x200B, 0x200F },
    { 0x2060, 0x2064 }, { 0x20D0, 0x20FF }, { 0xFE00, 0xFE0F }, { 0xFEFF, 0xFEFF },
} };

constexpr std::array<Range, 13> kWide { {
    { 0x1100, 0x115F }, { 0x2E80, 0x303E }, { 0x3041, 0x33FF }, { 0x3400, 0x4DBF },
    { 0x4E00, 0x9FFF }, { 0xA000, 0xA4CF }, { 0xAC00, 0xD7A3 }, { 0xF900, 0xFAFF },
    { 0xFE30, 0xFE4F }, { 0xFF00, 0xFF60 }, { 0xFFE0, 0xFFE6 }, { 0x1F000, 0x1FAFF },
    { 0x20000, 0x3FFFD },
} };

template <size_t N>
bool InRanges(const std::array<Range, N>& ranges, char32_t ch)
{
    for (auto& [lo, hi] : ranges)
        if (ch >= lo && ch <= hi)
            return true;
    return false;
}

// The member pointer names the counter a tag pair changes, so a single loop in ParseSymbol serves
// the whole table.
struct Flag {
    std::string_view open, close;
    int MarkupState::*counter;
};
constexpr std::array<Flag, 7> kFlags { {
    { "b", "/b", &MarkupState::bold }, { "i", "/i", &MarkupState::italic },
    { "u", "/u", &MarkupState::underline }, { "s", "/s", &MarkupState::strike },
    { "c", "/c", &MarkupState::ignoreColor }, { "sub", "/sub", &MarkupState::sub },
    { "sup", "/sup", &MarkupState::sup },
} };

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Markup and newline items print nothing themselves. Markup stays in the item list so that the
// rebuilt text still holds its tags.
enum class Kind { Glyph, Markup, Newline };
struct Item {
    Kind kind;
    TextGlyph glyph;
};

Item Bare(Kind kind, size_t offset, size_t length)
{
    Item it { kind, {} };
    it.glyph.offset = offset;
    it.glyph.length = length;
    return it;
}

// Spacing goes only between glyphs that have an advance, so a combining mark adds neither width
// nor a gap. Three glyphs of 8 with spacing 2 give 28.
float LineWidth(const std::vector<Item>& items, int spacingX, int* visible)
{
    float w = 0;
    int n = 0;
    for (auto& it : items)
        if (it.kind == Kind::Glyph && it.glyph.advance > 0) {
            if (n++ > 0)
                w += static_cast<float>(spacingX);
            w += it.glyph.advance;
        }
    if (visible)
        *visible = n;
    return w;
}
}

bool TextMeasurer::IsWide(char32_t ch) { return InRanges(kWide, ch); }
bool TextMeasurer::IsZeroWidth(char32_t ch) { return InRanges(kZeroWidth, ch); }

float TextMeasurer::GlyphAdvance(char32_t ch, int size)
{
    // The zero-width test comes first because it overrides the wide and narrow cases. At size 15 a
    // narrow glyph then takes 8 and a wide one 15.
    if (size <= 0 || IsZeroWidth(ch))
        return 0;
    return IsWide(ch) ? static_cast<float>(size) : static_cast<float>((size + 1) / 2);
}

void TextMeasurer::Load(const UILabel& label)
{
    m_settings.fontSize = label.FontSize();
    m_settings.finalSize = label.FinalFontSize();
    m_settings.spacingX = label.SpacingX();
    m_settings.spacingY = label.SpacingY();
    m_settings.maxLines = label.MaxLineCount();
    m_settings.encoding = label.SupportEncoding();
    m_settings.symbolStyle = label.GetSymbolStyle();
    m_settings.font = label.Font();
    // ResizeFreely lifts both limits and ResizeHeight only the height. In the other modes the
    // label's own width and height bound the text.
    bool freeWidth = label.GetOverflow() == UILabel::Overflow::ResizeFreely;
    bool freeHeight = freeWidth || label.GetOverflow() == UILabel::Overflow::ResizeHeight;
    m_settings.regionWidth = freeWidth ? Unlimited : static_cast<float>(label.Width());
    m_settings.regionHeight = freeHeight ? Unlimited : static_cast<float>(label.Height());
}

float TextMeasurer::FontScale() const
{
    int def = m_settings.font ? m_settings.font->DefaultSize() : 16;
    return static_cast<float>(m_settings.finalSize) / static_cast<float>(def);
}

float TextMeasurer::GetGlyphWidth(char32_t ch, char32_t) const
{
    return GlyphAdvance(ch, m_settings.finalSize);
}

const BitmapSymbol* TextMeasurer::MatchSymbol(std::string_view text, size_t offset) const
{
    if (m_settings.symbolStyle == SymbolStyle::None || !m_settings.font || !m_settings.font->HasSymbols())
        return nullptr;
    return m_settings.font->MatchSymbol(text, offset);
}

float TextMeasurer::SymbolAdvance(const BitmapSymbol& symbol) const
{
    int def = m_settings.font ? m_settings.font->DefaultSize() : 16;
    // Scales from the font's default size to the final size: an advance of 20 at default size 16
    // becomes 30 at size 24. Without a font, 16 stands in for the default.
    return static_cast<float>(symbol.Advance(def)) * static_cast<float>(m_settings.finalSize) / static_cast<float>(def);
}

bool TextMeasurer::ParseColor(std::string_view hex, Color& out)
{
    if (hex.size() != 6 && hex.size() != 8)
        return false;
    // Alpha starts at 1, which six-digit input leaves untouched. The result goes to out only after
    // each pair has parsed, so a failure leaves the caller's colour as it was.
    float parts[4] { 0, 0, 0, 1 };
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = { parts[0], parts[1], parts[2], parts[3] };
    return true;
}

std::string TextMeasurer::EncodeColor(Color c)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (float v : { c.r, c.g, c.b }) {
        // Rounds, then clamps, so values outside 0 to 1 still give two digits: 0.5 becomes 128,
        // written "80". Alpha is not written.
        int i = std::clamp(static_cast<int>(std::lround(v * 255.f)), 0, 255);
        out += digits[i >> 4];
        out += digits[i & 15];
    }
    return out;
}

bool TextMeasurer::ParseSymbol(std::string_view text, size_t& index)
{
    MarkupState ignored;
    return ParseSymbol(text, index, ignored);
}

bool TextMeasurer::ParseSymbol(std::string_view text, size_t& index, MarkupState& state)
{
    // On failure neither index nor state changes, so the caller can print the bracket as ordinary
    // text. That covers a missing "]", an empty tag and an unknown one.
    if (index >= text.size() || text[index] != '[')
        return false;
    size_t close = text.find(']', index + 1);
    if (close == std::string_view::npos)
        return false;
    std::string_view tag = text.substr(index + 1, close - index - 1);
    if (tag.empty())
        return false;
    bool known = true;
    if (tag == "-") {
        if (!state.colors.empty())
            state.colors.pop_back();
    } else if (tag == "/url") {
        if (!state.urls.empty())
            state.urls.pop_back();
    } else if (tag.starts_with("url=")) {
        state.urls.emplace_back(tag.substr(4));
    } else {
        known = false;
        for (auto& f : kFlags) {
            if (tag == f.open) {
                ++(state.*f.counter);
                known = true;
            } else if (tag == f.close) {
                int& n = state.*f.counter;
                // A closing tag with no open partner still counts as markup, but the counter stops
                // at 0, so a later opening tag takes effect normally.
                n = n > 0 ? n - 1 : 0;
                known = true;
            }
        }
        Color c;
        // Colours are tried last, once no named tag has matched.
        if (!known && ParseColor(tag, c)) {
            state.colors.push_back(c);
            known = true;
        }
    }
    if (known)
        index = close + 1;
    return known;
}

std::string TextMeasurer::StripSymbols(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // This test must precede ParseSymbol, which sees "[" as an unknown tag here; the whole
        // "[[]" would then come out instead of one bracket.
        if (text.substr(i).starts_with(ESCAPED_BRACKET)) {
            out += '[';
            i += ESCAPED_BRACKET.size();
            continue;
        }
        // ParseSymbol has already moved i past the tag when it returns true, which is why the loop
        // header has no increment.
        if (text[i] == '[' && ParseSymbol(text, i))
            continue;
        out += text[i++];
    }
    return out;
}

TextLayout TextMeasurer::Layout(std::string_view text) const
{
    const Settings& s = m_settings;
    TextLayout out;
    out.finalSize = s.finalSize;
    out.lineHeight = static_cast<float>(s.finalSize + s.spacingY);

    // Glyphs, symbols, markup and hard breaks, in order.
    std::vector<Item> items;
    MarkupState state;
    // Indices into out.urls for the links now open, innermost last. out.urls itself never shrinks,
    // so a second link gets index 1 even after the first has closed, and glyphs already made keep
    // valid indices.
    std::vector<int> openUrls;
    for (size_t i = 0; i < text.size();) {
        if (s.encoding && text.substr(i).starts_with(ESCAPED_BRACKET)) {
            TextGlyph g;
            g.offset = i;
            g.length = ESCAPED_BRACKET.size();
            g.ch = U'[';
            g.advance = GlyphAdvance(g.ch, s.finalSize);
            g.url = openUrls.empty() ? -1 : openUrls.back();
            g.underline = state.underline > 0;
            items.push_back({ Kind::Glyph, g });
            i += g.length;
            continue;
        }
        if (text[i] == '[' && s.encoding) {
            size_t j = i;
            size_t urlsBefore = state.urls.size();
            if (ParseSymbol(text, j, state)) {
                // The parser reports only that a tag was valid, so comparing the stack size before
                // and after tells whether it opened or closed a link.
                if (state.urls.size() > urlsBefore) {
                    out.urls.push_back(state.urls.back());
                    openUrls.push_back(static_cast<int>(out.urls.size()) - 1);
                } else if (state.urls.size() < urlsBefore && !openUrls.empty()) {
                    openUrls.pop_back();
                }
                items.push_back(Bare(Kind::Markup, i, j - i));
                i = j;
                continue;
            }
        }
        TextGlyph g;
        g.offset = i;
        g.url = openUrls.empty() ? -1 : openUrls.back();
        g.underline = state.underline > 0;
        // Symbols are matched after markup and before plain characters, so a valid tag wins over a
        // symbol that starts with the same bracket. ch stays 0, which keeps symbols out of the
        // space and wide-glyph break rules.
        if (const BitmapSymbol* sym = MatchSymbol(text, i)) {
            g.symbolSprite = sym->spriteName;
            g.length = sym->sequence.size();
            g.advance = SymbolAdvance(*sym);
            i += g.length;
            items.push_back({ Kind::Glyph, g });
            continue;
        }
        if (text[i] == '\n') {
            items.push_back(Bare(Kind::Newline, i, 1));
            ++i;
            continue;
        }
        g.ch = utf8::Next(text, i);
        g.length = i - g.offset;
        g.advance = GlyphAdvance(g.ch, s.finalSize);
        items.push_back({ Kind::Glyph, g });
    }

    // Lines: break at the last space (dropped) or beside a wide glyph, else before the
    // glyph that overflows.
    std::vector<std::vector<Item>> lines;
    std::vector<Item> cur;
    float curW = 0;
    int curVis = 0;
    // Index in cur where the next line would start. The latest opportunity overwrites earlier
    // ones, so a line is filled as far as it can be.
    size_t breakPos = 0; // 0: no break opportunity on this line
    bool breakDrops = false;
    bool lineOpen = !text.empty();
    // open says whether the line that follows exists even if nothing more is added to it. A hard
    // break passes true, so "a\n" gives two lines.
    auto finish = [&](bool open) {
        lines.push_back(std::move(cur));
        cur.clear();
        curW = 0;
        curVis = 0;
        breakPos = 0;
        breakDrops = false;
        lineOpen = open;
    };
    // Expects the item to be in cur already, so cur.size() is the position just after it. For a
    // space, breakDrops then means the last item before the break is removed.
    auto noteBreaks = [&](const Item& it) {
        if (it.kind != Kind::Glyph)
            return;
        if (it.glyph.ch == U' ') {
            breakPos = cur.size();
            breakDrops = true;
        } else if (it.glyph.advance > 0 && IsWide(it.glyph.ch)) {
            breakPos = cur.size();
            breakDrops = false;
        }
    };
    // The small margin keeps float rounding from wrapping a line that fits exactly.
    const float limit = s.regionWidth + 0.001f;
    for (auto& it : items) {
        if (it.kind == Kind::Markup) {
            cur.push_back(it);
            continue;
        }
        if (it.kind == Kind::Newline) {
            finish(true);
            continue;
        }
        const float adv = it.glyph.advance;
        const bool visible = adv > 0;
        auto widthWith = [&] { return curW + (visible && curVis > 0 ? static_cast<float>(s.spacingX) : 0.f) + adv; };
        bool dropped = false;
        // Loops because the tail carried to the new line may still be too wide together with this
        // glyph. It ends once the line has no visible glyph, so a glyph wider than the region gets
        // a line to itself instead of looping forever.
        while (visible && curVis > 0 && widthWith() > limit) {
            // A space that overflows ends the line and vanishes. Passing false avoids an empty
            // last line when the text stops there.
            if (it.glyph.ch == U' ') {
                finish(false);
                dropped = true;
                break;
            }
            if (breakPos > 0) {
                // Carries everything after the break to the next line. With glyphs of 8 and a
                // width of 32, "ab cd" overflows at "d": the first line keeps "ab", the space is
                // dropped, "c" moves down at width 8, and "d" joins it.
                std::vector<Item> rest(cur.begin() + static_cast<std::ptrdiff_t>(breakPos), cur.end());
                cur.resize(breakPos);
                if (breakDrops)
                    cur.pop_back();
                finish(true);
                for (auto& r : rest) {
                    cur.push_back(r);
                    if (r.kind == Kind::Glyph && r.glyph.advance > 0)
                        noteBreaks(r);
                }
                // Width and visible count are rebuilt from the carried items, since finish has
                // reset both.
                curW = LineWidth(cur, s.spacingX, &curVis);
                continue;
            }
            finish(true);
        }
        if (dropped)
            continue;
        // Allows a break before a wide glyph, with nothing dropped. It must be noted before the
        // push, while cur.size() is still the glyph's own index; noteBreaks then moves the break
        // to just after it.
        if (visible && curVis > 0 && IsWide(it.glyph.ch)) {
            breakPos = cur.size();
            breakDrops = false;
        }
        curW = widthWith();
        if (visible)
            ++curVis;
        cur.push_back(it);
        lineOpen = true;
        noteBreaks(it);
    }
    // Empty text never opens a line and so yields none, while text made only of tags yields one
    // line without glyphs.
    if (lineOpen)
        lines.push_back(std::move(cur));
    else if (!cur.empty() && !lines.empty()) // markup after a dropped space stays on its line
        for (auto& it : cur)
            lines.back().push_back(it);

    // Lines beyond max lines or the region height are cut.
    size_t allowed = s.maxLines > 0 ? static_cast<size_t>(s.maxLines) : SIZE_MAX;
    if (s.regionHeight < Unlimited && out.lineHeight > 0) {
        // The last line needs no spacing below it, so one spacing is added before dividing. Height
        // 50 with size 20 and spacing 10 gives 60 / 30, two lines, which is just what 20 + 10 + 20
        // fills.
        double byHeight = std::floor((static_cast<double>(s.regionHeight) + s.spacingY + 0.001) / out.lineHeight);
        allowed = std::min(allowed, byHeight <= 0 ? size_t { 0 } : static_cast<size_t>(byHeight));
    }
    if (lines.size() > allowed) {
        out.fits = false;
        // Cutting here, before the text and size are built, leaves the dropped lines out of both.
        lines.resize(allowed);
    }

    for (size_t li = 0; li < lines.size(); ++li) {
        TextLine line;
        float x = 0;
        int vis = 0;
        // Hard and wrapped breaks both become one newline here. Newline items were never stored in
        // a line, so a hard break is not written twice.
        if (li > 0)
            out.text += '\n';
        for (auto& it : lines[li]) {
            // Copies the source bytes, not the decoded character, so tags and "[[]" survive and
            // the result can be laid out again as markup.
            out.text.append(text.substr(it.glyph.offset, it.glyph.length));
            if (it.kind != Kind::Glyph)
                continue;
            TextGlyph g = it.glyph;
            if (g.advance > 0 && vis++ > 0)
                x += static_cast<float>(s.spacingX);
            g.x = x;
            x += g.advance;
            line.glyphs.push_back(g);
        }
        line.width = x;
        out.size.x = std::max(out.size.x, x);
        out.lines.push_back(std::move(line));
    }
    size_t n = out.lines.size();
    // Three lines of size 20 with spacing 4 are 68 high: 60 for the lines and 8 for the two gaps.
    out.size.y = n == 0 ? 0.f : static_cast<float>(n) * static_cast<float>(s.finalSize) + static_cast<float>(n - 1) * static_cast<float>(s.spacingY);
    return out;
}

bool TextMeasurer::WrapText(std::string_view text, std::string& finalText) const
{
    TextLayout layout = Layout(text);
    // finalText is filled even when the result is false; it then holds only the lines that fit.
    finalText = std::move(layout.text);
    return layout.fits;
}

}
