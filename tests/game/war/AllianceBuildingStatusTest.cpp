// What the map derives from an alliance building: its status and texts, ownership, and
// the territory's pictures and tower mark.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>

namespace {

using ZRClient::AllianceBuildingStatus;
using ZRClient::AllianceBuildingVO;

// The player's alliance id, which City() also uses for both the owning and the occupying alliance.
// A case therefore becomes foreign only by writing another id, such as 9, into the building.
constexpr int64_t OWN = 77;

class AllianceBuildingStatusTest : public ::testing::Test {
protected:
    // The building methods get neither player nor table as an argument, so both must be registered
    // in the facade before a test asks for ownership or a total. The facade is emptied first,
    // which keeps models of an earlier test out of these lookups.
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        player->playerVO->setAllianceID(OWN);
        // A building's full value comes from the row whose ID is its type id: 1000 for the city
        // and 2500 for the tower. The values set in the tests count as full or damaged against
        // these two numbers.
        gds->SetGDSText(GDS::GDS_alliance_building, "ID,TYPE,LEVEL,BUILDING_VALUE,EFFECTS,DEBUFFS\n1,1,1,1000,,\n3,3,1,2500,,\n");
        facade.RegisterProxy(gds);
    }
    void TearDown() override { testsupport::EmptyFacade(); }
    // A finished city of the player's alliance at full value, nobody stationed.
    static AllianceBuildingVO City()
    {
        AllianceBuildingVO b;
        b.typeId = AllianceBuildingVO::CITY;
        b.alliance_id = OWN;
        b.occupier_alliance_id = OWN;
        b.x = 10;
        b.y = 20;
        // Both times must be non-zero and the position above 0 for the city to count as done; the
        // tests undo these one at a time.
        b.place_time = 100;
        b.create_done_time = 200;
        b.buildingValue = 1000;
        return b;
    }

    // The fixture keeps its own reference, so a test can still change the player after
    // registration, as the one that sets the alliance id to 0 does.
    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();
    std::shared_ptr<GDSManager> gds = std::make_shared<GDSManager>();
};

TEST_F(AllianceBuildingStatusTest, TheStatusIsTestedInOrder)
{
    struct Case {
        const char* what;
        void (*change)(AllianceBuildingVO&);
        AllianceBuildingStatus status;
        const char* desc;
    };
    // Rows that break two conditions fix the order of the tests. Without troops, a full city is
    // NO_TROOP_RESIDE, an unfinished one NOT_FINISH and a damaged one DAMAGED, so completion and
    // value both go before the plain question of troops. An occupier alliance of -1 counts as no
    // troops, just as 0 does.
    const Case cases[] = {
        { "full, occupier its owner", [](AllianceBuildingVO&) { }, AllianceBuildingStatus::TROOP_RESIDE, "common.status.troopreside" },
        { "full, no troops", [](AllianceBuildingVO& b) { b.occupier_alliance_id = 0; }, AllianceBuildingStatus::NO_TROOP_RESIDE, "common.status.notroopreside" },
        { "an occupier player", [](AllianceBuildingVO& b) { b.occupier_player_id = 5; }, AllianceBuildingStatus::BE_ATTACK, "common.status.beattack" },
        { "another alliance", [](AllianceBuildingVO& b) { b.occupier_alliance_id = 9; }, AllianceBuildingStatus::BE_ATTACK, "common.status.beattack" },
        { "unfinished, no troops", [](AllianceBuildingVO& b) { b.create_done_time = 0; b.occupier_alliance_id = 0; }, AllianceBuildingStatus::NOT_FINISH, "common.status.notfinish" },
        { "unfinished", [](AllianceBuildingVO& b) { b.create_done_time = 0; }, AllianceBuildingStatus::BUILDING, "common.status.building" },
        { "below full", [](AllianceBuildingVO& b) { b.buildingValue = 10; }, AllianceBuildingStatus::REPAIRING, "common.status.repairing" },
        { "below full, no troops", [](AllianceBuildingVO& b) { b.buildingValue = 10; b.occupier_alliance_id = -1; }, AllianceBuildingStatus::DAMAGED, "common.status.damaged" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new city for each case keeps one change from leaking into the next.
        auto b = City();
        c.change(b);
        EXPECT_EQ(b.CurrentStatus(), c.status);
        EXPECT_EQ(b.statusDesc(), c.desc);
    }
}

TEST_F(AllianceBuildingStatusTest, DoneDamagedOwnershipAndValue)
{
    auto b = City();
    EXPECT_TRUE(b.HaveDone());
    EXPECT_FALSE(b.IsDamaged());
    EXPECT_TRUE(b.IsSameAlliance());
    EXPECT_FALSE(b.IsOccupyByOther());
    EXPECT_EQ(b.buildingName(), "common.alliancecity.name");
    // The number passed in replaces the building's own 1000 on the left; the right side is the
    // row's total.
    EXPECT_EQ(b.FormatValue(900), "900/1,000");
    // One point below the total is enough: 999 of 1000 is damaged.
    b.buildingValue = 999;
    EXPECT_TRUE(b.IsDamaged());
    b.create_done_time = 0;
    EXPECT_FALSE(b.IsDamaged()) << "not finished";
    EXPECT_FALSE(b.HaveDone());
    // An occupying player alone makes the building occupied by others, although the occupying
    // alliance is still the owner.
    b.occupier_player_id = 3;
    EXPECT_TRUE(b.IsOccupyByOther());
    b = City();
    b.x = 0;
    EXPECT_FALSE(b.HaveDone()) << "x must be above 0";
    player->playerVO->setAllianceID(0);
    EXPECT_FALSE(City().IsSameAlliance());
}

TEST_F(AllianceBuildingStatusTest, TerritoryPicturesAndTheTowerMark)
{
    EXPECT_EQ(AllianceTerritoryProxy::GetBuildingIco(1, false), "Textures/Map/map_alliancecity/alliance_city");
    EXPECT_EQ(AllianceTerritoryProxy::GetBuildingIco(2, true), "Textures/Map/map_alliancecity/alliance_city_flag_destroy");
    EXPECT_EQ(AllianceTerritoryProxy::GetBuildingIco(3, false), "Textures/Map/map_alliancecity/alliance_resource_tower");
    EXPECT_EQ(AllianceTerritoryProxy::GetBuildingIco(4, true), "");
    EXPECT_EQ(AllianceTerritoryProxy::GetBuildingIco(0, false), "");

    auto o = engine::SceneObject::Create("sickle");
    auto sickle = o->AddComponent<engine::UITexture>();
    auto tower = City();
    tower.typeId = AllianceBuildingVO::TOWER;
    // 2500 equals the tower's row, so the mark takes its undamaged part of the texture at x 0.15.
    // With a value of 1 it moves to x 0.411.
    tower.buildingValue = 2500;
    AllianceTerritoryProxy::SetTowerSickle(*sickle, &tower);
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_EQ(sickle->UVRect(), (engine::Rect { 0.15f, 0.5f, 0.09f, 0.09f }));
    tower.buildingValue = 1;
    AllianceTerritoryProxy::SetTowerSickle(*sickle, &tower);
    EXPECT_EQ(sickle->UVRect().x, 0.411f);
    // The mark belongs to towers: a city hides the whole object, and a null building is accepted
    // and leaves it hidden too.
    const auto city = City();
    AllianceTerritoryProxy::SetTowerSickle(*sickle, &city);
    EXPECT_FALSE(o->ActiveSelf());
    AllianceTerritoryProxy::SetTowerSickle(*sickle, nullptr);
    EXPECT_FALSE(o->ActiveSelf());
    engine::SceneObject::DestroyImmediate(o);
}

}
