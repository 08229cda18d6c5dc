/*
 * Checks RowOffsets, which finds the row at a scroll offset from the heights read earlier, against
 * Walk, a plain loop that serves as the reference. The first tests compare the two for many
 * heights and offsets, after a full Read and after InsertFront has put rows before the existing
 * ones. The last test counts height requests through a real list, to show when the list reads them
 * again.
 */
#include "ui/list/RowOffsets.h"
#include "tests/ui/list/ListFixture.h"
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace listtest;

namespace {

// The start row and the height before it, as a walk from row 0 finds them.
RowOffsets::Start Walk(const std::vector<float>& heights, float offset)
{
    // With heights 50, 150, 50 and offset 100 the sum passes 50 and stops at 200, giving row 1
    // with 50 before it. An offset equal to a row's end still belongs to that row, as the
    // comparison is strict.
    const int rows = static_cast<int>(heights.size());
    int index = 0;
    float s = 0;
    // Offsets of zero or less, and NaN, fail this test and give row 0 with nothing before it. The
    // loop leaves out the last row, so a larger offset ends there, and an empty list gives index
    // 0.
    if (offset > 0)
        while (index < rows - 1) {
            const float h = heights[static_cast<size_t>(index)];
            s += h;
            if (offset > s) {
                ++index;
                continue;
            }
            // Subtracting doesn't always restore the earlier sum. With 0.1, 0.2, 0.3 before a row
            // of 1e7 the float sum rounds to 10000001, so 1 is left instead of 0.6, and StartAt
            // must return that same value.
            s -= h;
            break;
        }
    return { index, s };
}

TEST(RowOffsets, TheStartRowIsTheOneAWalkFromRowZeroFinds)
{
    const std::vector<std::vector<float>> lists {
        {},
        { 100 },
        { 50, 150, 50, 150, 50 },
        { 0, 0, 100, 0, 100 },
        { 100, -250, 300, 40, -10, 80 }, // sums that fall back before rising again
        { 0.1f, 0.2f, 0.3f, 1e7f, 0.1f, 0.7f },
        { 3e38f, 3e38f, -1, 5 }, // sums beyond a float's range
    };
    const float offsets[] = { -5, 0, 0.05f, 1, 50, 99.99f, 100, 150, 200, 249, 251, 390, 1e7f, 3e38f, INFINITY, NAN };
    for (size_t l = 0; l < lists.size(); ++l) {
        const auto& heights = lists[l];
        RowOffsets offsetsOf;
        offsetsOf.Read(static_cast<int>(heights.size()), [&](int i) { return heights[static_cast<size_t>(i)]; });
        for (float offset : offsets) {
            // In the list with falling sums, offset 150 passes the sums 100 and -150 and stops at
            // 150: row 2, with -150 before it. A search that assumes rising sums could pick
            // another row.
            const auto walked = Walk(heights, offset);
            const auto found = offsetsOf.StartAt(offset);
            EXPECT_EQ(found.index, walked.index) << "list " << l << " at " << offset;
            EXPECT_EQ(found.before, walked.before) << "list " << l << " at " << offset;
        }
    }
}

TEST(RowOffsets, RowsPutInFrontMoveTheOriginAndTheWalkStillFindsTheSameRows)
{
    struct Case {
        const char* name;
        std::vector<float> kept;
        std::vector<float> added; // in their new order, row 0 first
        bool holds;
    };
    const Case cases[] = {
        { "whole heights", { 50, 150, 50, 150, 50 }, { 30, 70 }, true },
        { "zero heights", { 0, 0, 100, 0 }, { 0, 25 }, true },
        { "into an empty list", {}, { 40, 60, 80 }, true },
        { "a negative kept height: read again", { 100, -250, 300 }, { 10 }, false },
        { "a negative added height: read again", { 100, 200 }, { -10 }, false },
        { "an added height without end: read again", { 100, 200 }, { INFINITY }, false },
        { "sums beyond a float: read again", { 3e38f }, { 3e38f }, false },
    };
    // 29.5, 30 and 31 lie around the end of the first added row in the first case, where the start
    // row changes from 0 to 1.
    const float offsets[] = { -5, 0, 1, 29.5f, 30, 31, 99.99f, 100, 150, 249, 251, 390, 520, 1e7f };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowOffsets offsetsOf;
        offsetsOf.Read(static_cast<int>(c.kept.size()), [&](int i) { return c.kept[static_cast<size_t>(i)]; });
        std::vector<int> asked;
        // The callback gets indexes in the new numbering, where the added rows come first, so i
        // can be used on c.added directly.
        offsetsOf.InsertFront(static_cast<int>(c.added.size()), [&](int i) {
            asked.push_back(i);
            return c.added[static_cast<size_t>(i)];
        });
        const int rows = static_cast<int>(c.kept.size() + c.added.size());
        // False means that the offsets can't serve this row count and a full Read is needed; the
        // remaining checks apply to the cases that hold.
        EXPECT_EQ(offsetsOf.Holds(rows), c.holds);
        if (!c.holds)
            continue;
        EXPECT_EQ(asked.size(), c.added.size()) << "only the added rows are read";
        std::vector<float> heights = c.added;
        heights.insert(heights.end(), c.kept.begin(), c.kept.end());
        // Whole heights of this size add up exactly in a float, so an exact comparison works
        // whichever end the sums were built from. In the first case row 2 has 30 + 70 = 100 before
        // it.
        float sum = 0;
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(offsetsOf.Height(i), heights[static_cast<size_t>(i)]);
            EXPECT_EQ(offsetsOf.Before(i), sum) << "before row " << i;
            sum += heights[static_cast<size_t>(i)];
        }
        EXPECT_EQ(offsetsOf.Total(), sum);
        for (float offset : offsets) {
            const auto walked = Walk(heights, offset);
            const auto found = offsetsOf.StartAt(offset);
            EXPECT_EQ(found.index, walked.index) << "at " << offset;
            EXPECT_EQ(found.before, walked.before) << "at " << offset;
        }
    }
}

// Without an earlier Read the insert asks for no height and holds no rows. A Read of zero rows is
// different: the case "into an empty list" above can be extended.
TEST(RowOffsets, NothingReadYetStaysUnreadAfterAnInsert)
{
    RowOffsets offsetsOf;
    int asked = 0;
    offsetsOf.InsertFront(2, [&](int) {
        ++asked;
        return 10.f;
    });
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(offsetsOf.Holds(2));
    EXPECT_EQ(offsetsOf.Rows(), 0);
}

struct Reads : ListFixture { };

TEST_F(Reads, TheHeightsAreReadAtAReloadAndNotOnEveryMove)
{
    int asked = 0;
    height = [&](int i) {
        ++asked;
        return 50.f + static_cast<float>(i % 3) * 25;
    };
    auto list = MakeList(Movement::Vertical, {}, true);
    list->ReloadData();
    EXPECT_EQ(asked, rows) << "one reading of the rows";
    // The moves add up to 6500. Three rows take 225, so 84 rows take 6300; rows 84 and 85 bring
    // that to 6425, and row 86 reaches 6525, which makes it the start row.
    for (int i = 0; i < 50; ++i)
        Move(*list, 0, 130);
    EXPECT_EQ(asked, rows) << "the moves read nothing again";
    EXPECT_EQ(list->StartIndex(), 86) << "50 moves of 130 over rows of 50, 75, 100";

    // The count changes without a reload. The next move notices that the offsets are for 1000 rows
    // and reads the 10 heights: 1000 + 10 = 1010.
    rows = 10;
    Move(*list, 0, -5);
    EXPECT_EQ(asked, 1010) << "another row count is read again";
    list->ReloadData();
    EXPECT_EQ(asked, 1020) << "and so is every reload";
}

}
