#pragma once
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UIWidget.h"
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class UIFont;

// Text with the toolkit's markup, laid out with TextMeasurer's metric. Whatever changes
// the layout (text, font, sizes, spacing, overflow, width) lays it out again at once, so
// Width(), Height() and PrintedSize() are current right after a setter.
// Overflow: shrink (fixed rectangle, the font size drops until the text fits), clamp
// (fixed rectangle, lines beyond it are cut), resize freely (no wrapping; the rectangle
// takes the printed size), resize height (wraps at the width; the height follows).
class UILabel final : public Cloneable<UILabel, UIWidget> {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Automatic, Left, Center, Right, Justified };
    enum class Effect { None, Shadow, Outline, Outline8 };
    using SymbolStyle = TextMeasurer::SymbolStyle;

    UILabel();

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    // The text as printed: wrapped with line breaks and cut to what fits.
    const std::string& ProcessedText() const { return m_layout.text; }

    const std::shared_ptr<UIFont>& Font() const { return m_font; }
    void SetFont(std::shared_ptr<UIFont> font);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    // The font's own size (16 without a font).
    int DefaultFontSize() const;
    // The size printed at: the font size, or less when shrinking.
    int FinalFontSize() const { return m_finalSize; }
    Vector2 PrintedSize() const { return m_layout.size; }

    int MaxLineCount() const { return m_maxLines; }
    void SetMaxLineCount(int lines);
    bool Multiline() const { return m_maxLines != 1; }
    int SpacingX() const { return m_spacingX; }
    void SetSpacingX(int spacing);
    int SpacingY() const { return m_spacingY; }
    void SetSpacingY(int spacing);

    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment a) { m_alignment = a; }
    // Automatic resolved by the pivot: left, centre or right.
    Alignment EffectiveAlignment() const;
    Overflow GetOverflow() const { return m_overflow; }
    void SetOverflow(Overflow o);
    bool SupportEncoding() const { return m_encoding; }
    void SetSupportEncoding(bool on);
    SymbolStyle GetSymbolStyle() const { return m_symbolStyle; }
    void SetSymbolStyle(SymbolStyle s);
    // The label's own right-to-left shaping switch; the game's shaper reads it.
    bool RtlConvert() const { return m_rtl; }
    void SetRtlConvert(bool on) { m_rtl = on; }

    Effect EffectStyle() const { return m_effect; }
    void SetEffectStyle(Effect e) { m_effect = e; }
    Color EffectColor() const { return m_effectColor; }
    void SetEffectColor(Color c) { m_effectColor = c; }
    Vector2 EffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(Vector2 d) { m_effectDistance = d; }
    bool ApplyGradient() const { return m_gradient; }
    void SetApplyGradient(bool on) { m_gradient = on; }
    Color GradientTop() const { return m_gradientTop; }
    void SetGradientTop(Color c) { m_gradientTop = c; }
    Color GradientBottom() const { return m_gradientBottom; }
    void SetGradientBottom(Color c) { m_gradientBottom = c; }

    const TextLayout& Layout() const { return m_layout; }
    // The top-left of printed line i in local space (alignment and pivot applied).
    Vector2 LineOrigin(int line) const;
    // The link under a point ([url=...]); "" when there is none.
    std::string GetUrlAtPosition(Vector3 worldPosition) const;
    std::string GetUrlAtLocalPosition(Vector2 localPosition) const;
    // Lays text out in this label's rectangle (or the given height) at its font size:
    // true when all of it fits; fitting gets what does, with its line breaks.
    bool Wrap(std::string_view text, std::string& fitting) const;
    bool Wrap(std::string_view text, std::string& fitting, int height) const;

    // Lays the text out again now.
    void ProcessText();
    void MakePixelPerfect() override;

    std::string_view TypeName() const override { return "UILabel"; }
    std::string DumpText() const override { return m_text; }
    void Update() override;

protected:
    void OnResize() override;

private:
    std::string m_text;
    std::shared_ptr<UIFont> m_font;
    uint64_t m_fontVersion { 0 };
    int m_fontSize { 16 };
    int m_finalSize { 16 };
    int m_maxLines { 0 };
    int m_spacingX { 0 };
    int m_spacingY { 0 };
    Alignment m_alignment { Alignment::Automatic };
    Overflow m_overflow { Overflow::ShrinkContent };
    bool m_encoding { true };
    SymbolStyle m_symbolStyle { SymbolStyle::Normal };
    bool m_rtl { false };
    Effect m_effect { Effect::None };
    Color m_effectColor { 0, 0, 0, 1 };
    Vector2 m_effectDistance { 1, 1 };
    bool m_gradient { false };
    Color m_gradientTop { 1, 1, 1, 1 };
    Color m_gradientBottom { 0.7f, 0.7f, 0.7f, 1 };
    TextLayout m_layout;
    bool m_processing { false };
};

}
