#pragma once
#include <deque>
#include <functional>
#include <vector>

// Where the rows of a list with a height callback start, read once a reload instead of
// summed from row 0 on every move. The offsets are the heights added one after another in
// single precision, so each is the very sum that a walk from row 0 makes. Beside them runs
// their maximum so far: it first reaches a point at the row where the sums first do, even
// when some heights are negative, so a binary search over it finds the row the walk finds.
// Rows put in front of row 0 move the origin back instead of every sum: the sums are kept
// in double precision from a movable origin, so those rows cost their own heights only and
// the offsets stay the exact sums (the walk's for whole-numbered heights).
class RowOffsets final {
public:
    // The heights of rows 0 .. rows-1 from the callback.
    void Read(int rows, const std::function<float(int index)>& height);
    // count rows put in front of row 0, their heights from the callback by their new index.
    // Offsets that cannot move (none read, a negative or endless height, sums beyond a
    // float) are dropped instead, to be read again whole.
    void InsertFront(int count, const std::function<float(int index)>& height);
    void Clear();
    // Read for this many rows.
    bool Holds(int rows) const { return m_read && rows == Rows(); }
    int Rows() const { return static_cast<int>(m_heights.size()); }

    // 0 outside the rows.
    float Height(int index) const;
    // The heights of the rows before index (0 .. index-1).
    float Before(int index) const;
    float Total() const { return Before(Rows()); }
    // Whether the heights from row 0 on pass limit at some row.
    bool Passes(float limit) const;

    // The row at a leading edge offset from the origin, and the height of the rows before
    // it: the first row that ends at or beyond offset, the last row when no earlier one
    // does, row 0 for an offset of 0 or less.
    struct Start {
        int index { 0 };
        float before { 0 };
    };
    Start StartAt(float offset) const;

private:
    // The sums from row 0 on never fall: the maximum so far is the sum itself.
    bool Rising() const { return m_highest.empty(); }

    bool m_read { false };
    std::deque<float> m_heights;
    // Rows + 1 entries: m_sums[i] - m_sums[0] is the height of rows 0 .. i-1.
    std::deque<double> m_sums { 0.0 };
    // Rows + 1 entries while some height is negative; empty while the sums only rise.
    std::vector<float> m_highest;
};
