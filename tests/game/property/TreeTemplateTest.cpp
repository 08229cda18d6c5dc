/*
 * Checks where a template's nodes are placed and that the built scroll area shows a whole column
 * yet leaves taps to the nodes. Nodes go down a column 115 apart, and each next column starts 200
 * further right. The second test hangs nodes at those positions under the tree root that Build
 * returned, so placement and view are tested together.
 */
#include "game/property/TreeTemplate.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include <gtest/gtest.h>

namespace {

TEST(TreeTemplate, NodesStandFourAColumnDownThenRight)
{
    struct Case {
        int index;
        float x, y;
    };
    // Index 9 lies in column 9 / 4 = 2 and row 9 % 4 = 1, hence x = 400 and y = -115.
    const Case cases[] = {
        { 0, 0, 0 },
        { 1, 0, -115 },
        { 3, 0, -345 },
        { 4, 200, 0 },
        { 6, 200, -230 },
        { 9, 400, -115 },
    };
    for (const auto& c : cases) {
        const auto at = TreeTemplate::NodeAt(c.index);
        EXPECT_EQ(at.x, c.x) << c.index;
        EXPECT_EQ(at.y, c.y) << c.index;
        EXPECT_EQ(at.z, 0) << c.index;
    }
}

// The area scrolls only sideways: a node below its view could never be tapped.
TEST(TreeTemplate, EveryRowOfAColumnLiesWithinTheAreasViewAndTheContentTakesNoTap)
{
    constexpr int ICON = 100;
    auto root = engine::SceneObject::Create("tree");
    const auto area = TreeTemplate::Build(root, ICON);
    auto panel = area.content->Parent()->GetComponent<engine::UIPanel>();
    ASSERT_NE(panel, nullptr);
    for (int row = 0; row < TreeTemplate::NODES_A_COLUMN; ++row) {
        auto node = engine::SceneObject::Create("node", area.treeRoot);
        node->SetLocalPosition(TreeTemplate::NodeAt(row));
        const auto at = node->Position();
        // Both edges count, not just the centre: row 3 stands at -345, so its icon reaches from
        // -295 to -395 below the tree root.
        for (const float dy : { ICON / 2.0f, -ICON / 2.0f })
            EXPECT_TRUE(panel->IsVisible(engine::Vector3 { at.x, at.y + dy, at.z })) << "row " << row << ", icon edge " << dy;
    }
    auto box = area.content->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Enabled()) << "the content's box would take the nodes' taps";
    engine::SceneObject::DestroyImmediate(root);
}

}
