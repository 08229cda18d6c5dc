#include "ui/list/RowOffsets.h"
#include <algorithm>

void RowOffsets::Read(int rows, const std::function<float(int index)>& height)
{
    Clear();
    const size_t n = rows > 0 ? static_cast<size_t>(rows) : 0;
    m_heights.reserve(n);
    m_sums.reserve(n + 1);
    m_highest.reserve(n + 1);
    for (size_t i = 0; i < n; ++i) {
        const float h = height(static_cast<int>(i));
        m_heights.push_back(h);
        m_sums.push_back(m_sums.back() + h);
        // The first row's end counts even when it lies before the origin.
        m_highest.push_back(i == 0 ? m_sums.back() : std::max(m_highest.back(), m_sums.back()));
    }
    m_read = true;
}

void RowOffsets::Clear()
{
    m_read = false;
    m_heights.clear();
    m_sums.assign(1, 0.f);
    m_highest.assign(1, 0.f);
}

float RowOffsets::Height(int index) const
{
    return index >= 0 && index < Rows() ? m_heights[static_cast<size_t>(index)] : 0.f;
}

float RowOffsets::Before(int index) const
{
    return m_sums[static_cast<size_t>(std::clamp(index, 0, Rows()))];
}

RowOffsets::Start RowOffsets::StartAt(float offset) const
{
    const int rows = Rows();
    if (!(offset > 0) || rows <= 1)
        return {};
    // Rows 0 .. rows-2 are candidates; row i ends at m_sums[i + 1].
    const auto first = m_highest.begin() + 1, last = m_highest.begin() + rows;
    const auto reached = std::lower_bound(first, last, offset);
    if (reached == last)
        return { rows - 1, m_sums[static_cast<size_t>(rows - 1)] };
    const auto end = static_cast<size_t>(reached - m_highest.begin());
    // The end less the row's height, as the walk backed up: not always the sum before it.
    return { static_cast<int>(end - 1), m_sums[end] - m_heights[end - 1] };
}
