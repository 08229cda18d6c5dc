// The barbarian camp dialog: which camps are open to the player, the first-victory and
// common rewards, the defenders in pairs, an alliance camp's attacks left, and the way to
// the nearest camp of the level the player may attack.
#include "content/tables/GDS.h"
#include "core/time/Settings.h"
#include "engine/ui/UIButton.h"
#include "game/alliance/EmbassyVIewLittleItem.h"
#include "game/map/MapCellVO.h"
#include "game/march/MapBarbarianCampView.h"
#include "game/march/MarchVO.h"
#include "tests/game/march/MarchDialogFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

namespace tilemenutest {
namespace {

using T = MapTypeConstants;

// Camps of levels 1 to 5 (5001..5005), the level 4 one with five defender pairs and a
// first-victory item; 5010 an alliance camp.
const std::string CAMPS = "ID,LEVEL,ACTION,TROOPS_SET,COMMON_REWARDS_CLIENT,FIRST_REWARDS,UNUSED_A,UNUSED_B,CLASS\n"
                          "5001,1,10,\"[[10001,50]]\",\"[[2,1,1000]]\",,,,0\n"
                          "5002,2,10,\"[[10001,50]]\",\"[[2,1,1000]]\",,,,0\n"
                          "5003,3,10,\"[[10001,50]]\",\"[[2,1,1000]]\",,,,0\n"
                          "5004,4,10,\"[[10001,50],[10002,60],[10003,70],[10004,80],[10005,1090]]\",\"[[2,1,1000],[1,4002,1]]\",\"[[1,4001,3]]\",,,0\n"
                          "5005,5,10,\"[[10001,50]]\",\"[[2,1,1000]]\",,,,0\n"
                          "5006,1,10,\"[[10001,50]]\",\"[[6,123,2]]\",,,,0\n"
                          "5010,5,20,\"[[10001,50]]\",\"[[2,1,1000]]\",\"[[1,4001,3]]\",,,1\n";

// The tests share the fixture's player and camp table, and read the dialog through the widgets and
// lists of `page`. A test that changes playerVO has to call Open again, because the page it
// already holds was shown with the earlier values.
class MapBarbarianCampViewTest : public MarchDialogTest {
protected:
    void SetUp() override
    {
        MarchDialogTest::SetUp();
        gds->SetGDSText(GDS::GDS_campsite, CAMPS);
        // With level 3 beaten, camp 5004 is the highest open one and 5005 the first locked one.
        // Changing this value moves the expected buttons, unlock text and first-victory rewards
        // together.
        player->playerVO->campsite_atk_level = 3;
        player->playerVO->campsite_action = 600;
        // Stamping the points with the current server time leaves no elapsed time to recover from,
        // so the attack test can expect exactly 600.
        player->playerVO->campsite_action_time = Settings::ServerTime();
    }
    // Returns void because ASSERT_TRUE leaves its function without a value. It stops a null page
    // from being shown here, but does not end the calling test.
    void Open(int32_t typeId, T type = T::CAMPSITE)
    {
        page = Build<MapBarbarianCampView>(ContentID::MAP_BARBARIAN_CAMP_CONTENT);
        ASSERT_TRUE(page);
        page->Show(std::any(Cell(110, 205, type, 0, 0, typeId)), false);
    }
    // Turns the rewards into text in the order the view keeps them, with " first" at the end of a
    // first-victory entry. The item [1,4001,3] therefore ends in " 3 first".
    std::vector<std::string> Rewards() const
    {
        std::vector<std::string> out;
        for (const auto& r : page->m_rewards)
            out.push_back(r->itemName + " " + std::to_string(r->itemCount) + (r->isFirst ? " first" : ""));
        return out;
    }

    std::shared_ptr<MapBarbarianCampView> page;
};

TEST_F(MapBarbarianCampViewTest, CampsUpToOneLevelAboveTheBeatenAreOpenAndTheNextOneNamesItsLevel)
{
    for (int32_t level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        Open(5000 + level);
        EXPECT_EQ(Title(), "common.barbariancamp");
        EXPECT_EQ(Text(page->lblLv), std::to_string(level));
        // The beaten level is 3, so levels up to 3 + 1 = 4 are open. Level 5 swaps the attack
        // button for the go-to button, and its text names level 4, the one still to be beaten.
        const bool open = level <= 4;
        EXPECT_EQ(Shown(page->btnAttack), open);
        EXPECT_EQ(Shown(page->btnGoto), !open);
        EXPECT_EQ(Text(page->lblUnlock), open ? "" : "common.barbariancamp.unlock level=4");
        EXPECT_EQ(Text(page->lblAttack), "common.attack");
        EXPECT_EQ(Text(page->lblTimesLeft), "");
    }
}

TEST_F(MapBarbarianCampViewTest, GoingToTheNextCampAsksForTheLevelTheCityMayAttack)
{
    Open(5005);
    // The reply has to be set before the click that sends the request. The position -999,-999
    // means that no camp was found and brings up the alert.
    server.SetReply(13010, R"({"fte_pos":{"x":-999,"y":-999}})");
    EXPECT_EQ(SentBy([&] { page->OnClickGoto(); }), std::vector<int32_t> { 13010 });
    // The request carries level 4, the beaten level plus one, and not level 5 of the camp on
    // display.
    EXPECT_EQ(Body(13010), R"({"obj_type":14,"obj_level":4})");
    EXPECT_EQ(AlertText(), "dialog.empty.barbariancamp |  | 2");
    EXPECT_TRUE(page->btnGoto.Get()->IsEnabled()) << "usable again";

    server.SetReply(13010, R"({"fte_pos":{"x":130,"y":240}})");
    EXPECT_EQ(SentBy([&] { page->OnClickGoto(); }), std::vector<int32_t> { 13010 });
    EXPECT_FALSE(page->btnGoto.Get()->IsEnabled());
}

TEST_F(MapBarbarianCampViewTest, FirstVictoryRewardsComeFirstOnlyAboveTheBeatenLevel)
{
    // Camp 5004 lies above beaten level 3, so its one first-victory item stands before its two
    // common rewards.
    Open(5004);
    ASSERT_EQ(Rewards().size(), 3u);
    EXPECT_TRUE(page->m_rewards[0]->isFirst);
    EXPECT_EQ(page->m_rewards[0]->itemCount, 3);
    EXPECT_FALSE(page->m_rewards[1]->isFirst);
    EXPECT_EQ(page->m_rewards[1]->itemCount, 1000);
    EXPECT_EQ(page->m_rewards[2]->itemCount, -1) << "an amount of 1 is stored as -1";
    EXPECT_TRUE(page->m_rewards[2]->item.has_value());

    // Once level 4 itself is beaten, the first-victory entry goes and the two common rewards move
    // up.
    player->playerVO->campsite_atk_level = 4;
    Open(5004);
    ASSERT_EQ(Rewards().size(), 2u);
    EXPECT_FALSE(page->m_rewards[0]->isFirst);
}

TEST_F(MapBarbarianCampViewTest, FiveDefenderPairsMakeThreeRowsTheLastWithItsRightCellHidden)
{
    Open(5004);
    // The label sums all five defender counts: 50 + 60 + 70 + 80 + 1090 = 1350, written with a
    // thousands separator.
    EXPECT_EQ(Text(page->lblTroops), "1,350");
    auto& list = *page->trooplistView.Get();
    // Two pairs share a row, so five pairs need three rows, and row index 2 holds the fifth pair
    // alone.
    ASSERT_EQ(page->GetTotalNum(list), 3);
    auto last = std::dynamic_pointer_cast<MapBarbarianCampViewItem>(page->ItemForRowAtIndexPath(list, 2));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->left.Get()->Object()->ActiveSelf());
    EXPECT_EQ(last->left.Get()->lblCount.Get()->Text(), "1,090");
    EXPECT_FALSE(last->right.Get()->Object()->ActiveSelf());
    // The same method serves both lists and tells them apart by the list passed in. Rewards are
    // not paired: three of them count as three.
    EXPECT_EQ(page->GetTotalNum(*page->rewardlistView.Get()), 3);
}

TEST_F(MapBarbarianCampViewTest, AnAllianceCampWithEveryAttackUsedKeepsItsButtonGreyedOut)
{
    // The allowance is five attacks: 5 used leave 0, and 3 used leave 2 further down.
    player->playerVO->alliance_campsite_attack = 5;
    Open(5010, T::ALLIANCE_CAMPSITE);
    // This camp is level 5, above the reach of a player who has beaten level 3, yet the attack
    // button is shown. The level lock of ordinary camps does not apply here.
    EXPECT_TRUE(Shown(page->btnAttack));
    EXPECT_FALSE(page->btnAttack.Get()->IsEnabled());
    EXPECT_EQ(Text(page->lblTimesLeft), "common.remaining.times num=0");
    EXPECT_EQ(Text(page->lblAttack), "common.declarewar");
    EXPECT_EQ(Rewards().size(), 1u) << "no first-victory rewards for an alliance camp";

    player->playerVO->alliance_campsite_attack = 3;
    Open(5010, T::ALLIANCE_CAMPSITE);
    EXPECT_EQ(Text(page->lblTimesLeft), "common.remaining.times num=2");
    EXPECT_TRUE(page->btnAttack.Get()->IsEnabled());
}

TEST_F(MapBarbarianCampViewTest, AnAttackOpensTheTroopSelectionOrPulsesWhenActionPointsAreShort)
{
    Open(5004);
    EXPECT_EQ(Text(page->lblAction).rfind("600/600", 0), 0u);
    // Drops what opening the dialog wrote to the journal, so the checks below see the click alone.
    journal->lines.clear();
    page->OnClickAttack();
    EXPECT_EQ(Dialogs(), std::vector<std::string> { "selecttroops selecttrooplist popbigwindow" });
    // The pointer form of any_cast gives null for another type instead of throwing, so the
    // assertion below covers both a wrong type and an empty march.
    const auto* march = std::any_cast<std::shared_ptr<ZRView::MarchVO>>(&journal->lastShown);
    ASSERT_TRUE(march && *march);
    EXPECT_EQ((*march)->marchType, MarchSubType::ATTACK);
    EXPECT_EQ((*march)->mapCell, page->mapCellVO);
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "hide map_barbarian_camp_dialog"), journal->lines.end());

    // An attack on camp 5004 costs 10 action points, so 5 are too few: no dialog opens and the
    // animation runs instead.
    player->playerVO->campsite_action = 5;
    Open(5004);
    journal->lines.clear();
    page->OnClickAttack();
    EXPECT_EQ(Dialogs(), std::vector<std::string> {});
    EXPECT_TRUE(page->isAnimationPlaying);
}

TEST_F(MapBarbarianCampViewTest, AnEquipmentRewardShowsNoDescription)
{
    // The reward [6,123,2] starts with another kind than the rest of the table. Its amount is read
    // as usual, but it resolves to no item.
    Open(5006);
    ASSERT_EQ(page->m_rewards.size(), 1u);
    EXPECT_EQ(page->m_rewards[0]->itemDesc, "");
    EXPECT_EQ(page->m_rewards[0]->itemCount, 2);
    EXPECT_FALSE(page->m_rewards[0]->item.has_value());
}

TEST_F(MapBarbarianCampViewTest, AMissingCampRowLeavesTheDialogWithItsTitleOnly)
{
    // CAMPS has no row 5999. The title does not depend on the row, while the level label stays
    // empty.
    Open(5999);
    EXPECT_EQ(Title(), "common.barbariancamp");
    EXPECT_EQ(page->gdsCampsite, nullptr);
    EXPECT_EQ(Text(page->lblLv), "");
}

}
}
