// Runes and gems: the storage box's materials, a crystal combined on the materials dialog
// and back to the box with the new counts; then a gem fused from the gem tab.
#include "tests/integration/Journey.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/MaterialsCombineView.h"
#include "game/equip/MaterialsTabView.h"
#include "game/equip/StorageBoxListGridItem.h"
#include "game/equip/StorageBoxListView.h"
#include "game/items/ItemProxy.h"
#include "net/transport/NetAPI.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// One test plays a single session in which a crystal is combined and then a gem is fused, both
// reached from a cell of the storage box. The box, the materials tabs and the fuse page are all
// looked up under the same window id, so each step waits for its view before tapping it. The order
// matters: the crystal's new count is read after going back to the box, and the gem part starts
// from that same box.
class GemJourneyTest : public Journey { };

TEST_F(GemJourneyTest, ACrystalIsCombinedAndAGemFusedFromTheStorageBox)
{
    Enter();
    EquipProxy::switchToMaterialWindow();
    auto box = WaitShown<StorageBoxListView>(WindowID::EQUIP_MATERIALS_DIALOG);
    ASSERT_NE(box, nullptr);
    auto boxWindow = Window(WindowID::EQUIP_MATERIALS_DIALOG);
    EXPECT_EQ(box->CurrentTab, StorageBoxListView::StorageTAB::MATERIAL);
    // Searches only the rows visible at the time of the call and gives null when none holds the
    // id. It captures box by reference, so once box is reassigned it searches the new view; box
    // must not be null.
    auto cellOf = [&](int32_t id) -> std::shared_ptr<StorageBoxItem> {
        for (const auto& visible : box->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<StorageBoxListGridItem>(visible))
                if (auto cell = row->getItem(id))
                    return cell;
        return nullptr;
    };
    ASSERT_TRUE(Until([&] { return cellOf(12) != nullptr; })) << "the world's crystals";
    auto crystal = cellOf(12);
    EXPECT_EQ(crystal->number.Get()->Text(), "4");
    Click(crystal->Object());
    auto materials = WaitShown<MaterialsTabView>(WindowID::EQUIP_MATERIALS_DIALOG);
    ASSERT_NE(materials, nullptr);
    std::shared_ptr<MaterialsCombineView> combinePage;
    ASSERT_TRUE(Until([&] {
        // Looked up again on each poll, as the page may not be there yet; the last result stays in
        // combinePage for the steps below.
        combinePage = materials->combinePage.Get() ? materials->combinePage.Get()->GetComponent<MaterialsCombineView>() : nullptr;
        return combinePage != nullptr;
    }));
    EXPECT_EQ(combinePage->curIndex, 1);
    Run(0.5f);
    CollectUntranslated();
    // Taken before the click, so that the reply is looked for from this point on.
    const auto combined = Mark();
    Click(combinePage->btnCombine.Get()->Object());
    ASSERT_TRUE(Replied(NetAPI::SendAPI::MATERIAL_COMBINE, combined));
    // One more than the 4 the cell showed before the combine.
    EXPECT_EQ(ItemProxy::Instance()->getPlayerItemCount(12), 5) << "the combine reply's counts";
    Run(2); // the combine's effect
    EXPECT_TRUE(combinePage->btnCombine.Get()->IsEnabled()) << "the effect has ended";
    // The decompose tab.
    Click(materials->tabPage.Get()->tab.Get()->tabs[1]->Object());
    Run(0.5f);
    CollectUntranslated();
    Click(boxWindow->head.Get()->backButton.Get()->Object());
    // The assignment comes first in the condition: cellOf then reads the new box, and is not
    // called while box is null.
    ASSERT_TRUE(Until([&] { return (box = Shown<StorageBoxListView>(WindowID::EQUIP_MATERIALS_DIALOG)) && cellOf(12); }));
    EXPECT_EQ(cellOf(12)->number.Get()->Text(), "5");
    Click(box->toggles[2].Get()->Object());
    Run(0.5f); // the tab's switch
    // Waits for the gem's cell as well as the tab's value, since the cell is tapped next.
    ASSERT_TRUE(Until([&] { return box->CurrentTab == StorageBoxListView::StorageTAB::GEM && cellOf(10101); }));
    auto ruby = cellOf(10101);
    Click(ruby->Object());
    auto fuse = WaitShown<MaterialsCombineView>(WindowID::EQUIP_MATERIALS_DIALOG);
    ASSERT_NE(fuse, nullptr);
    EXPECT_EQ(fuse->type, MaterialsCombineView::CELL::GEM);
    Run(0.5f);
    CollectUntranslated();
    Click(fuse->btnFree.Get()->Object());
    EXPECT_TRUE(Until([] { return ItemProxy::Instance()->getPlayerItemCount(10102) == 4; })) << "the fuse reply's counts";
    Run(2);
    CollectUntranslated();
    Click(boxWindow->head.Get()->backButton.Get()->Object());
    ASSERT_TRUE(Until([&] { return (box = Shown<StorageBoxListView>(WindowID::EQUIP_MATERIALS_DIALOG)) != nullptr; }));
    Click(box->toggles[0].Get()->Object());
    Run(0.5f);
    EXPECT_TRUE(Until([&] { return box->CurrentTab == StorageBoxListView::StorageTAB::EQUIPMENT; }));
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

}
