// Equipment: the blacksmith's board through the weapons list to the crafting dialog, the
// lord's weapons with their gem holes and detail, and the equipment dialogs of the HUD.
#include "tests/integration/Journey.h"
#include "game/equip/EquipCraftingView.h"
#include "game/equip/EquipInlayDetail.h"
#include "game/equip/EquipTypeItem.h"
#include "game/equip/EquipTypeListData.h"
#include "game/equip/EquipTypeListView.h"
#include "game/equip/EquipmentDetailView.h"
#include "game/equip/PlayerEquipListView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/EquipmentDetailData.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class EquipmentJourneyTest : public Journey { };

TEST_F(EquipmentJourneyTest, TheForgeLeadsToCraftingAndTheLordsWeaponsShowTheirHolesAndDetail)
{
    Enter();
    ZRFrameManager::Open(WindowID::EQUIP_TYPE_BOARD_DIALOG, ContentID::EQUIP_TYPE_BOARD_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
    ASSERT_TRUE(Until([] { return Window(WindowID::EQUIP_TYPE_BOARD_DIALOG) && Window(WindowID::EQUIP_TYPE_BOARD_DIALOG)->getCurrentContent(); }));
    auto forge = Window(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    forge->ShowContent(std::string(ContentID::EQUIP_TYPE_LIST_CONTENT), EquipTypeListData(1, EquipMainTypeConstants::NORMAL, 0, {}));
    auto kinds = WaitShown<EquipTypeListView>(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    ASSERT_NE(kinds, nullptr);
    std::shared_ptr<EquipTypeItem> first;
    ASSERT_TRUE(Until([&] {
        for (const auto& item : kinds->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<EquipTypeItem>(item); row && row->ItemIndex() == 0)
                first = row;
        return first != nullptr;
    })) << "the weapons list shows no row";
    ClickUnchecked(first->btnCraft.Get()->Object());
    EXPECT_NE(WaitShown<EquipCraftingView>(WindowID::EQUIP_TYPE_BOARD_DIALOG), nullptr);
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    // The lord's weapons: their list, the worn one first, its gem holes, and its detail.
    auto weapons = Open<PlayerEquipListView>(WindowID::PLAYER_EQUIP_LIST_DIALOG, ContentID::PLAYER_EQUIP_LIST_CONTENT,
        EquipTypeListData(1, EquipMainTypeConstants::PLAYER, 0, {}));
    ASSERT_NE(weapons, nullptr);
    ASSERT_TRUE(Until([&] { return !weapons->datas.empty(); })) << "the world's weapons";
    auto worn = std::static_pointer_cast<ZRClient::EquipVO>(weapons->datas.front().front());
    EXPECT_TRUE(worn->isEquiped);
    CollectUntranslated();
    weapons->clickView();
    auto holes = WaitShown<EquipInlayDetail>(WindowID::PLAYER_EQUIP_LIST_DIALOG);
    ASSERT_NE(holes, nullptr);
    EXPECT_EQ(holes->equipVO, worn);
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
    EquipmentDetailData detail;
    detail.equipVO = worn;
    auto card = Open<EquipmentDetailView>(WindowID::EQUIP_DETAIL_DIALOG, ContentID::EQUIP_DETAIL_CONTENT, detail, WindowStyle::TRANSFORM_WINDOW);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Until([&] { return !card->buffs.empty(); }));
    CollectUntranslated();
    CloseAll();

    for (const auto& d : std::vector<Dialog> {
             { "equip_type_board_dialog", "equip_type_board_content", std::string(WindowStyle::POP_BIG_WINDOW) },
             { "equip_materials_dialog", "equip_materials_content", std::string(WindowStyle::POP_BIG_WINDOW) },
         })
        OpensAndShows(d);
}

}
