// Equipment: the blacksmith's board through the weapons list to the crafting dialog, the
// lord's weapons with their gem holes and detail, and the equipment dialogs of the HUD.
#include "tests/integration/screens/CityWalk.h"
#include "game/city/CityProxy.h"
#include "game/city/Slot.h"
#include "game/equip/EquipCraftingView.h"
#include "game/equip/EquipInlayDetail.h"
#include "game/equip/EquipTypeBoard.h"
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

class EquipmentJourneyTest : public ScreenWalk { };

engine::SceneObject* Blacksmith()
{
    auto city = citywalk::TheCity();
    auto vo = CityProxy::Instance() ? CityProxy::Instance()->FindBlackSmithBuilding() : nullptr;
    auto slot = city && vo ? city->FindSlot(vo->slot) : nullptr;
    auto building = slot ? slot->Building() : nullptr;
    return building && building->renderSlot() ? building->renderSlot().get() : nullptr;
}

TEST_F(EquipmentJourneyTest, TheForgeLeadsToCraftingAndTheLordsWeaponsShowTheirHolesAndDetail)
{
    EnterTheCity();
    citywalk::KeepTutorialsAway(*this);
    citywalk::FromTheCity(*this, Blacksmith(), "ico_forge");
    ASSERT_NE(WaitShown<EquipTypeBoard>(WindowID::EQUIP_TYPE_BOARD_DIALOG), nullptr);
    Settle(Window(WindowID::EQUIP_TYPE_BOARD_DIALOG)->Object());
    // The board's first kind, the weapons.
    TapIn(WindowID::EQUIP_TYPE_BOARD_DIALOG, "OnClickKind");
    auto kinds = WaitShown<EquipTypeListView>(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->equipType, 1);
    std::shared_ptr<EquipTypeItem> first;
    ASSERT_TRUE(Until([&] {
        for (const auto& item : kinds->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<EquipTypeItem>(item); row && row->ItemIndex() == 0)
                first = row;
        return first != nullptr;
    })) << "the weapons list shows no row";
    Click(first->btnCraft.Get()->Object());
    EXPECT_NE(WaitShown<EquipCraftingView>(WindowID::EQUIP_TYPE_BOARD_DIALOG), nullptr);
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    // The lord's weapons from the profile's weapon slot: their list, the worn one first,
    // its gem holes, and its detail.
    TapHud("OnClickAvatar");
    ASSERT_TRUE(Until([] { return ScreenWalk::PageShown(WindowID::PLAYER_INFO_VIEW_DIALOG) != nullptr; })) << "the profile";
    Settle(Window(WindowID::PLAYER_INFO_VIEW_DIALOG)->Object());
    auto slot = Window(WindowID::PLAYER_INFO_VIEW_DIALOG)->Object()->FindDeep("equip1", false);
    ASSERT_NE(slot, nullptr) << "the profile shows no weapon slot";
    Click(slot.get());
    auto weapons = WaitShown<PlayerEquipListView>(WindowID::PLAYER_INFO_VIEW_DIALOG);
    ASSERT_NE(weapons, nullptr);
    ASSERT_TRUE(Until([&] { return !weapons->datas.empty(); })) << "the world's weapons";
    auto worn = std::static_pointer_cast<ZRClient::EquipVO>(weapons->datas.front().front());
    EXPECT_TRUE(worn->isEquiped);
    Settle(Window(WindowID::PLAYER_INFO_VIEW_DIALOG)->Object());
    CollectUntranslated();
    Click(weapons->btn_view.Get()->Object());
    auto holes = WaitShown<EquipInlayDetail>(WindowID::PLAYER_INFO_VIEW_DIALOG);
    ASSERT_NE(holes, nullptr);
    EXPECT_EQ(holes->equipVO, worn);
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
    // No tap of the client shows the card of a piece the lord wears (it shows new pieces
    // and rewards): the card is opened as its own buttons expect.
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
