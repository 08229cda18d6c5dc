/*
 * Keeps a label's printed layout in step with its text and settings. Setters that affect the
 * layout store their value and call ProcessText, which measures the text, shrinks the font size or
 * resizes the widget as the overflow mode asks, and leaves the result in m_layout. LineOrigin and
 * the link lookup read that result. Changes inside the font itself are noticed in Update.
 */
#include "engine/ui/UILabel.h"
#include "engine/ui/UIFont.h"
#include <cmath>

namespace engine {

namespace {
int CeilSize(float v)
{
    // The small subtraction absorbs float error: 40.0005 gives 40, while 40.2 gives 41.
    return v <= 0 ? 0 : static_cast<int>(std::ceil(v - 0.001f));
}
}

UILabel::UILabel()
{
    ProcessText();
}

void UILabel::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    ProcessText();
}

void UILabel::SetFont(std::shared_ptr<UIFont> font)
{
    m_font = std::move(font);
    // Remembers the version laid out with, so Update does not repeat the work.
    m_fontVersion = m_font ? m_font->Version() : 0;
    ProcessText();
}

void UILabel::SetFontSize(int size)
{
    // Clamped before the comparison, so setting 300 twice lays out only once, at 256.
    size = size < 1 ? 1 : (size > 256 ? 256 : size);
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    ProcessText();
}

int UILabel::DefaultFontSize() const
{
    return m_font ? m_font->DefaultSize() : 16;
}

void UILabel::SetMaxLineCount(int lines)
{
    m_maxLines = lines < 0 ? 0 : lines;
    ProcessText();
}

void UILabel::SetSpacingX(int spacing)
{
    m_spacingX = spacing;
    ProcessText();
}

void UILabel::SetSpacingY(int spacing)
{
    m_spacingY = spacing;
    ProcessText();
}

void UILabel::SetOverflow(Overflow o)
{
    m_overflow = o;
    ProcessText();
}

void UILabel::SetSupportEncoding(bool on)
{
    m_encoding = on;
    ProcessText();
}

void UILabel::SetSymbolStyle(SymbolStyle s)
{
    m_symbolStyle = s;
    ProcessText();
}

UILabel::Alignment UILabel::EffectiveAlignment() const
{
    if (m_alignment != Alignment::Automatic)
        return m_alignment;
    // A pivot at 0, 0.5 or 1 gives left, centre or right.
    float x = PivotOffset().x;
    return x < 0.25f ? Alignment::Left : (x > 0.75f ? Alignment::Right : Alignment::Center);
}

void UILabel::ProcessText()
{
    // SetDimensions below may come back here through OnResize; the flag ends that recursion.
    if (m_processing)
        return;
    m_processing = true;
    TextMeasurer measurer;
    // Restarts from the full size, so a label that had shrunk grows again when there is room.
    m_finalSize = m_fontSize;
    measurer.Load(*this);
    m_layout = measurer.Layout(m_text);
    // Drops one size per pass and stops at 1, even if the text still does not fit.
    if (m_overflow == Overflow::ShrinkContent)
        while (!m_layout.fits && m_finalSize > 1) {
            measurer.Current().finalSize = --m_finalSize;
            m_layout = measurer.Layout(m_text);
        }
    if (m_overflow == Overflow::ResizeFreely)
        SetDimensions(CeilSize(m_layout.size.x), CeilSize(m_layout.size.y));
    else if (m_overflow == Overflow::ResizeHeight)
        SetDimensions(Width(), CeilSize(m_layout.size.y));
    m_processing = false;
}

void UILabel::OnResize()
{
    ProcessText();
}

void UILabel::MakePixelPerfect()
{
    ProcessText();
    UIWidget::MakePixelPerfect();
}

void UILabel::Update()
{
    // The font keeps no list of its labels, so each label polls the version.
    if (m_font && m_font->Version() != m_fontVersion) {
        m_fontVersion = m_font->Version();
        ProcessText();
    }
    UIWidget::Update();
}

Vector2 UILabel::LineOrigin(int line) const
{
    Edges r = LocalRect();
    float w = static_cast<float>(Width()), h = static_cast<float>(Height());
    // Spare height is split by the pivot: with height 100, text 40 and pivot y 0.5, the first line
    // starts 30 below the top.
    float top = r.top - (1 - PivotOffset().y) * (h - m_layout.size.y) - static_cast<float>(line) * m_layout.lineHeight;
    // An index outside the printed lines counts as a line of width 0.
    float lineWidth = line >= 0 && line < static_cast<int>(m_layout.lines.size()) ? m_layout.lines[static_cast<size_t>(line)].width : 0.f;
    float left = r.left;
    // Justified has no case of its own and starts at the left edge.
    switch (EffectiveAlignment()) {
    case Alignment::Center:
        left = r.left + (w - lineWidth) * 0.5f;
        break;
    case Alignment::Right:
        left = r.right - lineWidth;
        break;
    default:
        break;
    }
    return { left, top };
}

std::string UILabel::GetUrlAtLocalPosition(Vector2 p) const
{
    for (size_t i = 0; i < m_layout.lines.size(); ++i) {
        Vector2 origin = LineOrigin(static_cast<int>(i));
        // Local y grows upward, so a line reaches from its origin down by the final font size.
        if (p.y > origin.y || p.y < origin.y - static_cast<float>(m_layout.finalSize))
            continue;
        for (auto& g : m_layout.lines[i].glyphs) {
            float x0 = origin.x + g.x;
            // The right edge belongs to the next glyph. A glyph without a link ends the search
            // with an empty string.
            if (p.x >= x0 && p.x < x0 + g.advance)
                return g.url >= 0 ? m_layout.urls[static_cast<size_t>(g.url)] : std::string {};
        }
    }
    return {};
}

std::string UILabel::GetUrlAtPosition(Vector3 worldPosition) const
{
    SceneObject* o = Object();
    Vector3 local = o ? o->InverseTransformPoint(worldPosition) : worldPosition;
    return GetUrlAtLocalPosition({ local.x, local.y });
}

bool UILabel::Wrap(std::string_view text, std::string& fitting) const
{
    return Wrap(text, fitting, Height());
}

bool UILabel::Wrap(std::string_view text, std::string& fitting, int height) const
{
    TextMeasurer measurer;
    measurer.Load(*this);
    // Measures at the chosen font size, even while the label itself prints at a shrunk one.
    measurer.Current().finalSize = m_fontSize;
    measurer.Current().regionHeight = static_cast<float>(height);
    return measurer.WrapText(text, fitting);
}

}
