/*
 * Holds the look of a line as plain values that a renderer inherits alongside its main base class.
 * Setters store what they are given without checking or clamping, and nothing is notified of a
 * change.
 */
#pragma once
#include "engine/Math.h"

namespace engine {

enum class LineAlignment { View, TransformZ };

// The widths, colours and alignment that line and trail renderers share.
class LineStyle {
public:
    float StartWidth() const { return m_startWidth; }
    void SetStartWidth(float w) { m_startWidth = w; }
    float EndWidth() const { return m_endWidth; }
    void SetEndWidth(float w) { m_endWidth = w; }
    Color StartColor() const { return m_startColor; }
    void SetStartColor(Color c) { m_startColor = c; }
    Color EndColor() const { return m_endColor; }
    void SetEndColor(Color c) { m_endColor = c; }
    LineAlignment Alignment() const { return m_alignment; }
    void SetAlignment(LineAlignment a) { m_alignment = a; }

private:
    // Both ends start equal, so a line has constant width until one is changed.
    float m_startWidth { 1 };
    float m_endWidth { 1 };
    Color m_startColor {};
    Color m_endColor {};
    LineAlignment m_alignment { LineAlignment::View };
};

}
