/*
 * Answers which characters a font draws and which character sequences stand for atlas sprites.
 * Edits to glyphs, symbols or the font file end in MarkAsChanged, which moves the version that
 * labels compare with the one they last used.
 */
#include "engine/ui/UIFont.h"
#include "engine/ui/UIAtlas.h"
#include <algorithm>

namespace engine {

std::shared_ptr<UIFont> UIFont::Bitmap(std::string name, int defaultSize, std::shared_ptr<UIAtlas> atlas)
{
    auto f = std::make_shared<UIFont>(std::move(name), defaultSize);
    f->m_atlas = std::move(atlas);
    return f;
}

std::shared_ptr<UIFont> UIFont::Dynamic(std::string fontFile, int size)
{
    // Copies the file name for the font's name; the move two lines down must stay after it.
    auto f = std::make_shared<UIFont>(fontFile, size);
    f->m_dynamic = true;
    f->m_fontFile = std::move(fontFile);
    return f;
}

void UIFont::SetDynamicFont(std::string fontFile)
{
    m_dynamic = true;
    m_fontFile = std::move(fontFile);
    MarkAsChanged();
}

bool UIFont::HasGlyph(char32_t ch) const
{
    if (m_dynamic)
        return true;
    return std::any_of(m_glyphs.begin(), m_glyphs.end(), [ch](const auto& r) { return ch >= r.first && ch <= r.second; });
}

void UIFont::AddGlyphs(char32_t first, char32_t last)
{
    // A reversed range is ignored and leaves the version alone; one character is a range with
    // first equal to last.
    if (first > last)
        return;
    m_glyphs.emplace_back(first, last);
    MarkAsChanged();
}

// The result points into m_symbols, so adding or removing symbols can invalidate it.
const BitmapSymbol* UIFont::FindSymbol(std::string_view sequence) const
{
    for (auto& s : m_symbols)
        if (s.sequence == sequence)
            return &s;
    return nullptr;
}

bool UIFont::HasSymbol(std::string_view sequence) const
{
    return FindSymbol(sequence) != nullptr;
}

void UIFont::AddSymbol(std::string sequence, std::string spriteName)
{
    // The sprite's size is read once, here. Without an atlas or a matching sprite it stays 0.
    BitmapSymbol s { std::move(sequence), std::move(spriteName) };
    if (m_atlas)
        if (const UISpriteData* sprite = m_atlas->GetSprite(s.spriteName)) {
            s.width = sprite->width;
            s.height = sprite->height;
        }
    AddSymbol(std::move(s));
}

void UIFont::AddSymbol(BitmapSymbol symbol)
{
    // Every text starts with the empty sequence, so MatchSymbol would find it at any offset.
    if (symbol.sequence.empty())
        return;
    for (auto& s : m_symbols)
        if (s.sequence == symbol.sequence) {
            // Replacing in place keeps sequences unique, so FindSymbol can stop at its first hit.
            s = std::move(symbol);
            MarkAsChanged();
            return;
        }
    m_symbols.push_back(std::move(symbol));
    MarkAsChanged();
}

bool UIFont::RemoveSymbol(std::string_view sequence)
{
    bool removed = std::erase_if(m_symbols, [&](const BitmapSymbol& s) { return s.sequence == sequence; }) > 0;
    if (removed)
        MarkAsChanged();
    return removed;
}

const BitmapSymbol* UIFont::MatchSymbol(std::string_view text, size_t offset) const
{
    if (offset >= text.size())
        return nullptr;
    const BitmapSymbol* best = nullptr;
    std::string_view rest = text.substr(offset);
    // With ":)" and ":))" stored, the text ":))" gives the second, whatever their order in the
    // list.
    for (auto& s : m_symbols)
        if (rest.starts_with(s.sequence) && (!best || s.sequence.size() > best->sequence.size()))
            best = &s;
    return best;
}

}
