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
    const int rows = static_cast<int>(heights.size());
    int index = 0;
    float s = 0;
    if (offset > 0)
        while (index < rows - 1) {
            const float h = heights[static_cast<size_t>(index)];
            s += h;
            if (offset > s) {
                ++index;
                continue;
            }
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
            const auto walked = Walk(heights, offset);
            const auto found = offsetsOf.StartAt(offset);
            EXPECT_EQ(found.index, walked.index) << "list " << l << " at " << offset;
            EXPECT_EQ(found.before, walked.before) << "list " << l << " at " << offset;
        }
    }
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
    for (int i = 0; i < 50; ++i)
        Move(*list, 0, 130);
    EXPECT_EQ(asked, rows) << "the moves read nothing again";
    EXPECT_EQ(list->StartIndex(), 86) << "50 moves of 130 over rows of 50, 75, 100";

    rows = 10;
    Move(*list, 0, -5);
    EXPECT_EQ(asked, 1010) << "another row count is read again";
    list->ReloadData();
    EXPECT_EQ(asked, 1020) << "and so is every reload";
}

}
