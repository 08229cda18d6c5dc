#pragma once
#include "engine/Math.h"
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BitmapSymbol;
class UIFont;
class UILabel;

// What the markup parser keeps while it walks a text.
struct MarkupState {
    std::vector<Color> colors; // [RRGGBB] / [RRGGBBAA] push, [-] pops
    std::vector<std::string> urls; // [url=...] pushes, [/url] pops
    int bold { 0 }, italic { 0 }, underline { 0 }, strike { 0 }, ignoreColor { 0 }, sub { 0 }, sup { 0 };
};

// One printed glyph or symbol of a laid-out line. x is from the line's start.
struct TextGlyph {
    size_t offset { 0 }; // bytes into the source text
    size_t length { 0 };
    char32_t ch { 0 };   // 0 for a symbol
    std::string symbolSprite; // the sprite of a symbol; empty for a glyph
    float x { 0 };
    float advance { 0 };
    int url { -1 };      // index into TextLayout::urls
    bool underline { false };
};

struct TextLine {
    float width { 0 };
    std::vector<TextGlyph> glyphs;
};

struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<std::string> urls;
    Vector2 size {};      // printed width and height
    bool fits { true };   // false when lines were cut by max lines or the region height
    std::string text;     // the printed text with its line breaks
    int finalSize { 0 };
    float lineHeight { 0 }; // font size plus spacing y: from one line's top to the next
};

// The toolkit's text measurer, with one deterministic font metric (see engine/README.md):
//   narrow glyph advance = ceil(size / 2), wide glyph (CJK, Hangul, full width, emoji)
//   = size, zero-width marks = 0, symbols = their advance scaled by size / default size;
//   spacing x between visible glyphs; lines are size + spacing y apart.
// Markup never counts in width. Game code uses it directly as well as through labels.
class TextMeasurer final {
public:
    enum class SymbolStyle { None, Normal, Colored };
    static constexpr float Unlimited = std::numeric_limits<float>::max();

    struct Settings {
        int fontSize { 16 };
        int finalSize { 16 };
        int spacingX { 0 };
        int spacingY { 0 };
        float regionWidth { Unlimited };
        float regionHeight { Unlimited };
        int maxLines { 0 }; // 0: no limit
        bool encoding { true };
        SymbolStyle symbolStyle { SymbolStyle::Normal };
        std::shared_ptr<const UIFont> font;
    };

    TextMeasurer() = default;
    explicit TextMeasurer(Settings settings) : m_settings(std::move(settings)) { }

    // The label's font, sizes, spacing, region and line limit.
    void Load(const UILabel& label);
    // Nothing to cache or free: every advance comes from the metric. Kept for callers
    // that prepare and release around their measuring.
    void Prepare(std::string_view) { }
    void Release() { }
    Settings& Current() { return m_settings; }
    const Settings& Current() const { return m_settings; }

    // Final size over the font's default size.
    float FontScale() const;
    // Advance of ch printed after prev at the final size, without spacing. The metric
    // has no kerning, so prev changes nothing; it is there for callers that pass it.
    float GetGlyphWidth(char32_t ch, char32_t prev = 0) const;
    static float GlyphAdvance(char32_t ch, int size);
    static bool IsWide(char32_t ch);
    static bool IsZeroWidth(char32_t ch);

    // The font's symbol starting at offset (when symbols are on); null when none.
    const BitmapSymbol* MatchSymbol(std::string_view text, size_t offset) const;
    float SymbolAdvance(const BitmapSymbol& symbol) const;

    // A markup tag at index ('[' ... ']'): true and index moved past it when it is one.
    static bool ParseSymbol(std::string_view text, size_t& index);
    static bool ParseSymbol(std::string_view text, size_t& index, MarkupState& state);
    static std::string StripSymbols(std::string_view text);
    // "RRGGBB" or "RRGGBBAA" hex (any case); false for anything else.
    static bool ParseColor(std::string_view hex, Color& out);
    static std::string EncodeColor(Color c); // "RRGGBB"

    // Wraps within the region, cuts at max lines and the region height.
    TextLayout Layout(std::string_view text) const;
    Vector2 CalculatePrintedSize(std::string_view text) const { return Layout(text).size; }
    // The printed text with line breaks; false when not all of it fits.
    bool WrapText(std::string_view text, std::string& finalText) const;

private:
    Settings m_settings;
};

}
