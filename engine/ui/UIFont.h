#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Material;
class UIAtlas;

// A character sequence of a bitmap font drawn as an atlas sprite (the emoji symbols,
// "#001" and the like). Sizes are in pixels at the font's default size; advance 0
// means the symbol's width, and width 0 a square of the default size.
struct BitmapSymbol {
    std::string sequence;
    std::string spriteName;
    int width { 0 };
    int height { 0 };
    int advance { 0 };
    int Advance(int defaultSize) const { return advance > 0 ? advance : (width > 0 ? width : defaultSize); }
};

// A label font: either a bitmap font (atlas sprites plus symbols) or a dynamic font
// (a font file at a size). Glyph metrics never come from here: every font measures
// with the one deterministic metric of TextMeasurer.
class UIFont final {
public:
    static std::shared_ptr<UIFont> Bitmap(std::string name, int defaultSize, std::shared_ptr<UIAtlas> atlas = nullptr);
    static std::shared_ptr<UIFont> Dynamic(std::string fontFile, int size);

    UIFont(std::string name, int defaultSize) : m_name(std::move(name)), m_defaultSize(defaultSize > 0 ? defaultSize : 16) { }

    const std::string& Name() const { return m_name; }
    int DefaultSize() const { return m_defaultSize; }
    void SetDefaultSize(int size) { m_defaultSize = size > 0 ? size : m_defaultSize; MarkAsChanged(); }
    bool IsDynamic() const { return m_dynamic; }
    const std::string& DynamicFontFile() const { return m_fontFile; }
    // Makes this a dynamic font rendered from the font file.
    void SetDynamicFont(std::string fontFile);

    // Which characters the font draws: a dynamic font every one, a bitmap font those of
    // its glyph ranges (none until some are added).
    bool HasGlyph(char32_t ch) const;
    void AddGlyphs(char32_t first, char32_t last);

    const std::shared_ptr<UIAtlas>& Atlas() const { return m_atlas; }
    void SetAtlas(std::shared_ptr<UIAtlas> atlas) { m_atlas = std::move(atlas); MarkAsChanged(); }
    std::shared_ptr<Material> FontMaterial() const { return m_material; }
    void SetFontMaterial(std::shared_ptr<Material> m) { m_material = std::move(m); }

    // Symbols. Adding a sequence that exists replaces its sprite; the size comes from
    // the atlas sprite when the atlas has it.
    bool HasSymbols() const { return !m_symbols.empty(); }
    bool HasSymbol(std::string_view sequence) const;
    const BitmapSymbol* FindSymbol(std::string_view sequence) const;
    void AddSymbol(std::string sequence, std::string spriteName);
    void AddSymbol(BitmapSymbol symbol);
    bool RemoveSymbol(std::string_view sequence);
    const std::vector<BitmapSymbol>& Symbols() const { return m_symbols; }
    // The longest symbol whose sequence starts at offset; null when none does.
    const BitmapSymbol* MatchSymbol(std::string_view text, size_t offset) const;

    // Labels using this font lay their text out again when the version moves.
    void MarkAsChanged() { ++m_version; }
    uint64_t Version() const { return m_version; }

private:
    std::string m_name;
    int m_defaultSize { 16 };
    bool m_dynamic { false };
    std::string m_fontFile;
    std::shared_ptr<UIAtlas> m_atlas;
    std::shared_ptr<Material> m_material;
    std::vector<BitmapSymbol> m_symbols;
    std::vector<std::pair<char32_t, char32_t>> m_glyphs;
    uint64_t m_version { 0 };
};

}
