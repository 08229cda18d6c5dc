// The sections the mail and report templates are built of, as a copied template has them.
#include "game/social/ReportSections.h"
#include "engine/Application.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "game/social/mail/MessageHeadItem.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The smallest template type the list builder can fill: it needs just these two members, by these
// names.
struct Listed {
    engine::Weak<ZRListView> listView;
    engine::Weak<MessageHeadItem> headItemTemplate;
};

class ReportSectionsTest : public ::testing::Test {
protected:
    // Declared before the root, so the application is built first and destroyed last, around the
    // scene objects.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> root { engine::SceneObject::Create("root") };
};

TEST_F(ReportSectionsTest, ACoordLinkJumpsOnceATapWithinItsBoxAndShowsItsPlace)
{
    // Two heights show that the touch box follows the argument while its width stays at 200.
    for (const float touchHeight : { 40.f, 30.f }) {
        auto link = ReportSections::CoordLink(root, "linkCoord", { 40, -65, 0 }, touchHeight);
        ASSERT_TRUE(link->lblText.Get());
        EXPECT_EQ(link->ObjectPtr()->LocalPosition().y, -65);
        EXPECT_EQ(link->ObjectPtr()->GetComponent<engine::BoxCollider>()->Size().y, touchHeight);
        EXPECT_EQ(link->ObjectPtr()->GetComponent<engine::BoxCollider>()->Size().x, 200);
        std::vector<int> jumps;
        // Each call appends three numbers, so a handler run twice for one tap would leave six and
        // fail the comparison.
        link->OnLinkHandler.Add([&](int x, int y, int kingdom) { jumps.insert(jumps.end(), { x, y, kingdom }); });
        // The place is kept by the link and handed to the handler on the click. The kingdom -1
        // passes through unchanged.
        link->SetLinkText(160, 380, -1);
        engine::EventDelegate::Execute(link->btn.Get()->OnClick);
        EXPECT_EQ(jumps, (std::vector<int> { 160, 380, -1 }));
    }
}

TEST_F(ReportSectionsTest, AReportTemplatesListIsTheMailWidthWithAHiddenHeadRowToCopy)
{
    auto tmpl = ReportSections::ListTemplate<Listed>(root, 350);
    auto list = tmpl->listView.Get();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->cellWidth, ReportSections::LIST_WIDTH);
    EXPECT_EQ(list->cellHeight, 350);
    // Half the width to the left, so a list whose rows start at its origin is centred on its
    // parent. The height defaults to 200, and the last check replaces it with 250.
    EXPECT_EQ(list->ObjectPtr()->LocalPosition().x, -ReportSections::LIST_WIDTH / 2);
    EXPECT_EQ(list->ObjectPtr()->LocalPosition().y, 200);
    auto head = tmpl->headItemTemplate.Get();
    ASSERT_TRUE(head);
    // The head row is a pattern for copies, so it has to stay hidden itself while its size and
    // labels are already in place.
    EXPECT_FALSE(head->ObjectPtr()->ActiveSelf());
    EXPECT_EQ(head->headbg.Get()->Width(), static_cast<int>(ReportSections::LIST_WIDTH));
    EXPECT_EQ(head->headbg.Get()->Height(), static_cast<int>(MessageHeadItem::HEIGHT));
    EXPECT_TRUE(head->lblTitle.Get() && head->lblId.Get());
    EXPECT_EQ(ReportSections::ListTemplate<Listed>(root, 350, { 0, 250, 0 })->listView.Get()->ObjectPtr()->LocalPosition().y, 250);
}

TEST_F(ReportSectionsTest, AnItemStripScrollsItsGroupLaidOutInCellsAndARewardCellIsAHiddenTemplate)
{
    const auto strip = ReportSections::Strip(root, { 40, -280, 0 }, 110);
    EXPECT_EQ(strip.grid->CellWidth, 110);
    // The grid sits on the item group itself, and the group hangs under the scroll view, so items
    // added to the group are both laid out and scrolled.
    EXPECT_EQ(strip.grid->ObjectPtr(), strip.itemGroup);
    EXPECT_EQ(strip.itemGroup->Parent(), strip.scroll->Object());
    EXPECT_TRUE(strip.scroll->Panel());
    // The names and the icon size are arguments, since templates differ in what they call these
    // children. The cell starts hidden, like the head row.
    auto cell = ReportSections::RewardCell(root, "itemTemplate", {}, "ico", 80, "number");
    EXPECT_FALSE(cell->ObjectPtr()->ActiveSelf());
    EXPECT_EQ(cell->ico_item.Get()->ObjectPtr()->Name(), "ico");
    EXPECT_EQ(cell->ico_item.Get()->Width(), 80);
    EXPECT_EQ(cell->lblNumber.Get()->ObjectPtr()->Name(), "number");
}

}
