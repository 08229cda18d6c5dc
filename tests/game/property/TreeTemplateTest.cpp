#include "game/property/TreeTemplate.h"
#include <gtest/gtest.h>

namespace {

TEST(TreeTemplate, NodesStandFourAColumnDownThenRight)
{
    struct Case {
        int index;
        float x, y;
    };
    const Case cases[] = {
        { 0, 0, 0 },
        { 1, 0, -150 },
        { 3, 0, -450 },
        { 4, 200, 0 },
        { 6, 200, -300 },
        { 9, 400, -150 },
    };
    for (const auto& c : cases) {
        const auto at = TreeTemplate::NodeAt(c.index);
        EXPECT_EQ(at.x, c.x) << c.index;
        EXPECT_EQ(at.y, c.y) << c.index;
        EXPECT_EQ(at.z, 0) << c.index;
    }
}

}
