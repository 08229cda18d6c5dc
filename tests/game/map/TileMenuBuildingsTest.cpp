// The menus of alliance buildings, monsters, merchants and camps.
#include "game/march/MapMerchantVO.h"
#include "game/war/AllianceBuildingVO.h"
#include "tests/game/map/TileMenuFixture.h"

namespace tilemenutest {
namespace {

using Lines = std::vector<std::string>;
using T = MapTypeConstants;

// Each test opens a cell through Open and compares the entries in order, since their order is the
// order on the radial menu.
class TileMenuBuildingsTest : public TileMenuTest {
protected:
    void SetUp() override
    {
        TileMenuTest::SetUp();
        // Must follow the base's SetUp, which deletes all prefs. With these marks the taps lead to
        // the menus and not to a first-time explanation.
        for (const char* seen : { "1001_fte_map_monster", "1001_fte_map_fogtower", "1001_fte_map_merchant", "1001_fte_map_merchant_station",
                 "1001_fte_map_campsite" })
            engine::PlayerPrefs::SetString(seen, "1");
        // The alliance city of level 1 holds 5000.
        gds->SetGDSText(GDS::GDS_alliance_building, "ID,TYPE,LEVEL,BUILDING_VALUE,EFFECTS,DEBUFFS\n1,1,1,5000,,\n");
    }
    // The cell and its building get the same owning alliance; a done time of 0 leaves the building
    // unfinished. The place (114, 214) is about 20 cells from the castle, well inside the 60 of
    // sight.
    std::shared_ptr<ZRClient::MapCellVO> Building(int64_t owner, int32_t value, int32_t done)
    {
        auto cell = Cell(114, 214, T::ALLIANCE_BUILDING, 0, owner);
        auto b = std::make_shared<ZRClient::AllianceBuildingVO>();
        b->typeId = ZRClient::AllianceBuildingVO::CITY;
        b->alliance_id = owner;
        b->x = 114;
        b->y = 214;
        b->place_time = 10;
        b->create_done_time = done;
        b->buildingValue = value;
        cell->building = b;
        return cell;
    }
    void Open(const std::shared_ptr<ZRClient::MapCellVO>& cell)
    {
        // Several cells of a test share one coordinate, and a remembered one would make the next
        // tap a second tap on the same place.
        mediator->currentMenuCoord = MapMediator::NO_MENU_COORD;
        Tap(cell);
    }
};

TEST_F(TileMenuBuildingsTest, TheOwnAllianceBuildingIsBuiltRepairedOrGarrisonedByItsState)
{
    struct Case {
        int32_t defence, done;
        std::string entry, value;
    };
    // The maximum of 5000 comes from the table row in SetUp. Done time 0 asks for building, 3000
    // of 5000 for repair and 5000 of 5000 for a garrison.
    for (const Case& c : { Case { 0, 0, "common.build ico_buildcity", "0/5,000" }, Case { 3000, 50, "common.repair ico_repaircity", "3,000/5,000" },
             Case { 5000, 50, "common.garrison ico_residecity", "5,000/5,000" } }) {
        SCOPED_TRACE(c.entry);
        Open(Building(MY_ALLIANCE, c.defence, c.done));
        EXPECT_EQ(Entries(), (Lines { "common.info ico_allianceinfo", c.entry, "common.bookmark ico_bookmark" }));
        // The titles run parallel to the entries: index 1 is the value under the build, repair or
        // garrison entry, with thousands grouped.
        EXPECT_EQ(menus->shown->titles[1], c.value);
    }
    Settle();
    EXPECT_NE(Body(15005), "none") << "the tile information is asked with the menu";
}

TEST_F(TileMenuBuildingsTest, AnotherAlliancesBuildingIsScoutedAttackedOrLeftToItsOccupier)
{
    auto theirs = Building(9, 5000, 50);
    Open(theirs);
    EXPECT_EQ(Keys(), (Lines { "common.info", "common.spy", "common.attack", "common.declarewar", "common.bookmark" }));
    // The defence of a foreign building is not given away, so the spy entry at index 1 has no
    // value under it.
    EXPECT_TRUE(menus->shown->titles[1].empty());
    // The record is changed in place and opened again: the occupier now outweighs the owner, and
    // both spying and attacking vanish.
    theirs->building->occupier_alliance_id = MY_ALLIANCE;
    Open(theirs);
    EXPECT_EQ(Keys(), (Lines { "common.info", "common.bookmark" })) << "held by the player's alliance";

    auto ours = Building(MY_ALLIANCE, 5000, 50);
    // The reverse case: the player's alliance still owns the building but must win it back, so
    // attack and war appear, without spy or garrison.
    ours->building->occupier_alliance_id = 9;
    Open(ours);
    EXPECT_EQ(Keys(), (Lines { "common.info", "common.attack", "common.declarewar", "common.bookmark" })) << "taken by another alliance";
}

TEST_F(TileMenuBuildingsTest, MonstersMerchantsAndTowersOfferTheirOwnActions)
{
    Open(Cell(115, 215, T::MONSTER, 0, 0, MONSTER));
    EXPECT_EQ(Entries(), (Lines { "common.details ico_tile_details", "common.attack ico_attack", "common.bookmark ico_bookmark" }));
    ASSERT_TRUE(Choose("common.attack"));
    // The journal grows over the whole test, so the last dialog is the one this choice opened.
    EXPECT_EQ(Dialogs().back(), "attackmonsterview_dialog attackmonsterview_content popbigwindow");
    Settle();
    EXPECT_NE(Body(15005), "none") << "the attack streak is asked with the menu";

    auto merchant = Cell(116, 216, T::MONSTER, 0, 0, MERCHANT);
    merchant->merchant = std::make_shared<MapMerchantVO>();
    // A closed merchant still offers the gift entry; the refusal comes only when it is chosen, as
    // an alert.
    merchant->merchant->status = MapMerchantStatus::CLOSE;
    Open(merchant);
    EXPECT_EQ(Keys(), (Lines { "common.details", "common.requestgift", "common.bookmark" }));
    ASSERT_TRUE(Choose("common.requestgift"));
    EXPECT_EQ(AlertText(), "common.merchant.hasClosed |  | 2");

    // The tower has another owner, 56, but the player's alliance, and the alliance is what takes
    // the attack away.
    auto tower = Cell(117, 217, T::MONSTER, 56, MY_ALLIANCE, FOG_TOWER);
    tower->playerName("Scout");
    Open(tower);
    EXPECT_EQ(Keys(), (Lines { "common.details", "common.scan", "common.bookmark" })) << "an ally's tower is not attacked";
    ASSERT_TRUE(Choose("common.scan"));
    EXPECT_EQ(Dialogs().back(), "gps_find_list_dialog find_gps_list_content popwindow");
    const auto* data = std::any_cast<std::map<std::string, std::any>>(&journal->lastShown);
    ASSERT_TRUE(data);
    EXPECT_EQ(std::any_cast<int32_t>(data->at("mainType")), 4);
    // The id goes along as a 64-bit number, here 117 * 1000 + 217 = 117217. The cast needs that
    // exact type.
    EXPECT_EQ(std::any_cast<int64_t>(data->at("id")), tower->obj_id);
    // The name comes from another player and travels as OutsideText, so the test compares its raw
    // form.
    EXPECT_EQ(std::any_cast<ZR::OutsideText>(data->at("name")).Raw(), "Scout");
}

TEST_F(TileMenuBuildingsTest, CampsAreAttackedOrWarIsDeclaredOnThem)
{
    Open(Cell(118, 218, T::CAMPSITE));
    EXPECT_EQ(Keys(), (Lines { "common.details", "common.attack", "common.bookmark" }));
    // The same place holds an alliance's camp now, and war must be declared on it instead of a
    // direct attack.
    Open(Cell(118, 218, T::ALLIANCE_CAMPSITE));
    EXPECT_EQ(Entries(), (Lines { "common.details ico_tile_details", "common.declarewar ico_declare_war", "common.bookmark ico_bookmark" }));
    ASSERT_TRUE(Choose("common.declarewar"));
    EXPECT_EQ(Dialogs().back(), "map_barbarian_camp_dialog map_barbarian_camp_content popbigwindow");
}

}
}
