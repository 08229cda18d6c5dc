// Reinforcing a member's castle or an alliance building: the room asked of the devserver,
// the confirmation that shows it, and the troop selection limited to what is free.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/ReinforceConfirm.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchVO.h"
#include "game/war/AllianceBuildingVO.h"
#include "tests/game/alliance/AllianceFrameFixture.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include <string>

namespace {

// The tests open the confirmation through AllianceProxy with a map cell, so one call covers the
// request body, the reading of the reply and the labels filled from it.
class ReinforceConfirmTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        MakeFrame();
        Settle();
    }
    void TearDown() override
    {
        // The frames are destroyed before the base teardown empties the facade their views were
        // built against.
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // The confirmation for the cell, once the devserver's 13034 answer is in.
    std::shared_ptr<ReinforceConfirm> Reinforce(const std::shared_ptr<ZRClient::MapCellVO>& cell)
    {
        // An EXPECT because this helper returns a value, which the ASSERT macros do not allow.
        // After a failure it carries on, so callers test the returned view for null themselves.
        EXPECT_TRUE(Handled(13034, [&] { AllianceProxy::Instance()->ReinforcePlayer(cell); }));
        app.Step();
        return Current<ReinforceConfirm>(WindowID::REINFORCE_CONFIRM);
    }
    // A label that is not there reads as "?", so the comparison fails with a readable text instead
    // of the test crashing.
    static std::string Text(const engine::Weak<engine::UILabel>& label) { return label.Get() ? label.Get()->Text() : "?"; }
};

TEST_F(ReinforceConfirmTest, AMemberIsAskedByPlayerIdWithTypeZeroAndNamedAsACastle)
{
    // The cell says type 2, yet the request carries type 0 together with the player's id. Type 0
    // therefore marks a request that is addressed to a player and not to an object.
    auto member = std::make_shared<ZRClient::MapCellVO>();
    member->playerId = 3003;
    member->obj_type = 2;
    // Deliberately unlike the 100 in the reply, so the check on x can tell which of the two was
    // used.
    member->localX = 9;
    auto view = Reinforce(member);
    EXPECT_EQ(Body(13034), R"({"target_player_id":3003,"target_obj_type":0})");
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->capacity);
    EXPECT_EQ(view->capacity->objType, ZRView::EmbassyCapacityVO::CASTLE);
    // A castle has no building type to carry and gets -1, where an alliance building keeps the
    // type id of its cell.
    EXPECT_EQ(view->capacity->objTypeId, -1);
    EXPECT_EQ(view->capacity->objid, 2001) << "the reply's city";
    EXPECT_EQ(view->capacity->x, 100) << "the reply's, not the cell's";
    EXPECT_EQ(Title(WindowID::REINFORCE_CONFIRM), ZR::Translate("common.reinforce"));
    EXPECT_EQ(Text(view->lblDesc), ZR::Translate("march.reinforce.desc", { { "typename", ZR::Translate("building.castle.name") } }));
    // Used room first, then the total: 120 of 500 are taken.
    EXPECT_EQ(Text(view->lblCapacity), "120/500");
    EXPECT_EQ(Text(view->lblCapacityTitle), ZR::Translate("effect.reinforce_total"));
    EXPECT_EQ(Text(view->lblCancel), ZR::Translate("common.cancel"));
    EXPECT_EQ(Text(view->lblReinforce), ZR::Translate("common.reinforce"));

    view->OnCancel();
    EXPECT_FALSE(IsOpen(WindowID::REINFORCE_CONFIRM));
}

TEST_F(ReinforceConfirmTest, AnAllianceBuildingTakesItsCellAndTheSelectionGetsTheRoomLeft)
{
    // For a building the request is addressed by obj_id, 302, with the cell's own type 13. The
    // playerId of 5 is set to show that it is not sent. Position, object id and type id in the
    // capacity are the cell's as well.
    auto flag = std::make_shared<ZRClient::MapCellVO>();
    flag->playerId = 5;
    flag->obj_type = 13;
    flag->obj_id = 302;
    flag->obj_typeid = 2;
    flag->localX = 150;
    flag->localY = 250;
    auto view = Reinforce(flag);
    EXPECT_EQ(Body(13034), R"({"target_player_id":302,"target_obj_type":13})");
    ASSERT_TRUE(view && view->capacity);
    EXPECT_EQ(view->capacity->x, 150);
    EXPECT_EQ(view->capacity->y, 250);
    EXPECT_EQ(view->capacity->objid, 302);
    EXPECT_EQ(view->capacity->objTypeId, 2);
    EXPECT_EQ(Text(view->lblDesc), ZR::Translate("march.reinforce.desc", { { "typename", ZRClient::AllianceBuildingVO::GetBuildingNameByTypeId(2) } }));

    // Cleared so that the first line below is the first thing OnReinforce causes, not something
    // left from opening the confirmation.
    journal->lines.clear();
    view->OnReinforce();
    // The journal keeps the data of the last shown frame. The pointer form of any_cast gives null
    // for another type instead of throwing, so the assertion has to check both the cast and the
    // pointer it holds.
    const auto* march = std::any_cast<std::shared_ptr<ZRView::MarchVO>>(&journal->lastShown);
    ASSERT_TRUE(march && *march);
    EXPECT_EQ((*march)->marchType, MarchSubType::REINFORCE);
    // The room left is the total minus what is used: 500 - 120 = 380.
    EXPECT_EQ((*march)->reinforceMax, 380);
    EXPECT_EQ((*march)->rallyTime, 0);
    EXPECT_EQ((*march)->targetJobId, 0);
    ASSERT_TRUE((*march)->mapCell);
    EXPECT_EQ((*march)->mapCell->localX, 150);
    EXPECT_EQ((*march)->mapCell->localY, 250);
    EXPECT_EQ((*march)->mapCell->obj_type, 13);
    EXPECT_EQ((*march)->mapCell->obj_id, 302);
    ASSERT_FALSE(journal->lines.empty());
    // The line holds the frame's id, content and style. Showing the troop selection comes first,
    // and the confirmation is closed by the time OnReinforce returns.
    EXPECT_EQ(journal->lines.front(), "show selecttroops selecttrooplist popbigwindow");
    EXPECT_FALSE(IsOpen(WindowID::REINFORCE_CONFIRM));
}

TEST_F(ReinforceConfirmTest, AUsedCapacityAboveTheTotalLeavesNoRoomButShowsBothFigures)
{
    auto view = Reinforce(std::make_shared<ZRClient::MapCellVO>());
    ASSERT_TRUE(view);
    // Replaces the reply's data with a total of 1000 and 12000 used, so the test does not need a
    // server reply with such figures.
    view->SetData(std::make_shared<ZRView::EmbassyCapacityVO>(1000, 12000, 1, 2, 3, 2, -1));
    EXPECT_EQ(Text(view->lblCapacity), "12,000/1,000");
    journal->lines.clear();
    view->OnReinforce();
    const auto* march = std::any_cast<std::shared_ptr<ZRView::MarchVO>>(&journal->lastShown);
    ASSERT_TRUE(march && *march);
    // 1000 - 12000 would be negative. The room is held at 0, while the label still shows the two
    // figures uncut.
    EXPECT_EQ((*march)->reinforceMax, 0);
}

}
