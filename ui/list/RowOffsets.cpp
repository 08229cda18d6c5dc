/*
 * Keeps running sums of row heights, so that finding the row at a scroll offset is a binary
 * search. Read fills the sums, and StartAt, Before and Passes answer from them. InsertFront
 * extends them at the front or, when it cannot, clears everything, so a caller checks Holds and
 * reads again.
 */
#include "ui/list/RowOffsets.h"
#include <algorithm>
#include <cmath>

void RowOffsets::Read(int rows, const std::function<float(int index)>& height)
{
    Clear();
    const size_t n = rows > 0 ? static_cast<size_t>(rows) : 0;
    float sum = 0;
    bool rising = true;
    for (size_t i = 0; i < n; ++i) {
        const float h = height(static_cast<int>(i));
        m_heights.push_back(h);
        sum += h;
        m_sums.push_back(sum);
        // A NaN height fails this test too and counts as not rising.
        rising = rising && h >= 0;
    }
    if (!rising) {
        // Heights 10, -4, 7 give the sums 0, 10, 6, 13 and the maxima 0, 10, 10, 13, which are
        // sorted as the search needs.
        m_highest.reserve(n + 1);
        m_highest.push_back(0.f);
        for (size_t i = 1; i <= n; ++i) {
            const auto s = static_cast<float>(m_sums[i]);
            // The first row's end counts even when it lies before the origin.
            m_highest.push_back(i == 1 ? s : std::max(m_highest.back(), s));
        }
    }
    m_read = true;
}

void RowOffsets::InsertFront(int count, const std::function<float(int index)>& height)
{
    if (count <= 0)
        return;
    if (!m_read || !Rising()) {
        Clear();
        return;
    }
    // Goes backwards so that new row 0 is pushed last. Heights 5 and 3 put before sums {0, 10}
    // give {-8, -3, 0, 10}, and the old row 0 now starts at 0 - (-8) = 8.
    for (int i = count - 1; i >= 0; --i) {
        const float h = height(i);
        // Written as a negation so that NaN is caught as well.
        if (!(h >= 0) || !std::isfinite(h)) {
            Clear();
            return;
        }
        m_heights.push_front(h);
        m_sums.push_front(m_sums.front() - h);
    }
    if (!std::isfinite(Total()))
        Clear();
}

void RowOffsets::Clear()
{
    m_read = false;
    m_heights.clear();
    // One entry stays, so front() and Before remain valid without rows.
    m_sums.assign(1, 0.0);
    m_highest.clear();
}

float RowOffsets::Height(int index) const
{
    return index >= 0 && index < Rows() ? m_heights[static_cast<size_t>(index)] : 0.f;
}

float RowOffsets::Before(int index) const
{
    return static_cast<float>(m_sums[static_cast<size_t>(std::clamp(index, 0, Rows()))] - m_sums.front());
}

bool RowOffsets::Passes(float limit) const
{
    return Rows() > 0 && (Rising() ? Total() : m_highest.back()) > limit;
}

RowOffsets::Start RowOffsets::StartAt(float offset) const
{
    const int rows = Rows();
    if (!(offset > 0) || rows <= 1)
        return {};
    // Rows 0 .. rows-2 are candidates; row i ends at sum i + 1.
    size_t end = 0;
    // Heights 10, 20, 30 give the sums 0, 10, 30, 60. Offset 15 stops at sum 30, so row 1 with 10
    // before it; offset 35 passes both candidates and yields the last row with 30 before it.
    if (Rising()) {
        const double origin = m_sums.front();
        const auto first = m_sums.begin() + 1, last = m_sums.begin() + rows;
        end = static_cast<size_t>(std::lower_bound(first, last, offset, [origin](double sum, float edge) { return static_cast<float>(sum - origin) < edge; })
            - m_sums.begin());
    } else {
        const auto first = m_highest.begin() + 1, last = m_highest.begin() + rows;
        end = static_cast<size_t>(std::lower_bound(first, last, offset) - m_highest.begin());
    }
    if (end == static_cast<size_t>(rows))
        return { rows - 1, Before(rows - 1) };
    // The end less the row's height, as the walk backed up: not always the sum before it.
    return { static_cast<int>(end - 1), Before(static_cast<int>(end)) - m_heights[end - 1] };
}
