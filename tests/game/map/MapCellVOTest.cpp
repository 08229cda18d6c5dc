// The map cell record: a fresh record, seeding from server objects, emptying, and what
// it derives about kind, owner, terrain, fog and texts.
#include "game/map/MapCellVO.h"
#include "game/alliance/AllianceVO.h"
#include "game/march/MapMerchantVO.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/ThroneVO.h"
#include "tests/game/map/MapFixture.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using maptest::ME;
using maptest::MY_ALLIANCE;
using maptest::NOW;
using ZRClient::MapCellVO;

class MapCellVOTest : public maptest::MapTest {
protected:
    static ZRServer::ApiSceneObj Obj(MapTypeConstants type, int32_t x = 12, int32_t y = 34)
    {
        ZRServer::ApiSceneObj obj;
        obj.obj_type = static_cast<int32_t>(type);
        obj.obj_id = 9000000001;
        obj.x = x;
        obj.y = y;
        return obj;
    }
    static MapCellVO Seeded(const ZRServer::ApiSceneObj& obj, int32_t kid = 1)
    {
        MapCellVO cell;
        cell.Seed(obj, kid);
        return cell;
    }
};

TEST_F(MapCellVOTest, AFreshRecordHoldsNoObject)
{
    const MapCellVO cell;
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_EQ(cell.obj_type, -1);
    EXPECT_EQ(cell.obj_typeid, -1);
    EXPECT_EQ(cell.level, 0);
    EXPECT_EQ(cell.obj_id, 0);
    EXPECT_EQ(cell.playerId, 0);
    EXPECT_FALSE(cell.states);
    EXPECT_FALSE(cell.building || cell.throne || cell.merchant || cell.occupyAlliance);
    EXPECT_EQ(cell.extraInfo.dragon_type, -1);
    EXPECT_EQ(cell.extraInfo.total, 0);
    EXPECT_FALSE(cell.extraInfo.troops);
    EXPECT_FALSE(cell.isShowTeleportAni);
    EXPECT_EQ(MapCellVO::MAPRESOURCES, (std::array<int32_t, 5> { 4, 5, 7, 6, 8 }));
}

TEST_F(MapCellVOTest, SeedingACoordinateTakesTheKingdomsOrigin)
{
    MapCellVO cell(5, 6, 2);
    cell.type = 3;
    EXPECT_EQ(cell.kid, 2);
    EXPECT_EQ(cell.offsetCoord, MapCoord(800, 0));
    EXPECT_EQ(cell.worldx(), 805);
    EXPECT_EQ(cell.worldy(), 6);
    cell.Seed(Obj(MapTypeConstants::CITY), 2);
    cell.Seed(7, 8, 99); // a kingdom the list does not know
    EXPECT_EQ(cell.offsetCoord, MapCoord::zero);
    EXPECT_EQ(cell.worldx(), 7);
    EXPECT_EQ(cell.type, 3);
    EXPECT_TRUE(cell.isCity()); // terrain and object stay
    EXPECT_EQ(cell.Distance(7, 10), 2);
}

TEST_F(MapCellVOTest, SeedingAnObjectCopiesItsFields)
{
    auto obj = Obj(MapTypeConstants::CITY);
    obj.obj_typeid = 4;
    obj.player_id = 55;
    obj.player_name = "Ada";
    obj.level = 17;
    obj.kind = 2;
    obj.city_level = 21;
    obj.name = "Castle";
    obj.states = { 3, 9 };
    obj.alliance_id = 44;
    obj.alliance_name = "Lions";
    obj.alliance_tag = "LNS";
    obj.alliance_icon = "010203";
    obj.building_value = 500;
    obj.place_time = 10;
    obj.done_time = 20;
    obj.skin = 3;
    obj.from_world_id = 5;
    MapCellVO cell;
    cell.type = 7;
    cell.dectype = 31;
    cell.extraInfo.total = 99;
    cell.isShowTeleportAni = true;
    cell.Seed(obj, 2);
    EXPECT_EQ(cell.kid, 2);
    EXPECT_EQ(cell.offsetCoord, MapCoord(800, 0));
    EXPECT_EQ(cell.obj_id, 9000000001);
    EXPECT_EQ(cell.obj_typeid, 4);
    EXPECT_EQ(cell.localX, 12);
    EXPECT_EQ(cell.localY, 34);
    EXPECT_EQ(cell.playerId, 55);
    EXPECT_EQ(cell._playerName.Raw(), "Ada");
    EXPECT_EQ(cell.level, 17);
    EXPECT_EQ(cell.kind, ResourceKindConstants::ALLIANCE);
    EXPECT_EQ(cell.city_level, 21);
    EXPECT_EQ(cell.name.Raw(), "Castle");
    EXPECT_EQ(cell.states, (std::vector<int32_t> { 3, 9 }));
    EXPECT_EQ(cell.alliance_id, 44);
    EXPECT_EQ(cell.alliance_icon, "010203");
    EXPECT_EQ(cell.building_value, 500);
    EXPECT_EQ(cell.done_time, 20);
    EXPECT_EQ(cell.skin, 3);
    EXPECT_EQ(cell.from_world_id, 5);
    // Terrain, detail block and the teleport flag are not the object's.
    EXPECT_EQ(cell.type, 7);
    EXPECT_EQ(cell.dectype, 31);
    EXPECT_EQ(cell.extraInfo.total, 99);
    EXPECT_TRUE(cell.isShowTeleportAni);
    EXPECT_FALSE(cell.building || cell.throne || cell.merchant || cell.occupyAlliance);
}

TEST_F(MapCellVOTest, AnAllianceBuildingGetsItsBuildingRecord)
{
    auto obj = Obj(MapTypeConstants::ALLIANCE_BUILDING);
    obj.obj_typeid = 2;
    obj.alliance_id = 44;
    obj.alliance_name = "Lions";
    obj.alliance_tag = "LNS";
    obj.alliance_icon = "010203";
    obj.level = 3;
    obj.building_value = 700;
    obj.states = { 1 };
    obj.place_time = 10;
    obj.done_time = 20;
    obj.occupier_player_id = 8;
    obj.occupier_player_name = "Bo";
    auto cell = Seeded(obj);
    ASSERT_TRUE(cell.building);
    const auto& b = *cell.building;
    EXPECT_EQ(b.id, 9000000001);
    EXPECT_EQ(b.alliance_id, 44);
    EXPECT_EQ(b.occupier_player_id, 8);
    EXPECT_EQ(b.occupier_player_name.Raw(), "Bo");
    EXPECT_EQ(b.type, 13);
    EXPECT_EQ(b.typeId, 2);
    EXPECT_EQ(b.name, "Lions"); // no name of its own
    EXPECT_EQ(b.x, 12);
    EXPECT_EQ(b.y, 34);
    EXPECT_EQ(b.level, 3);
    EXPECT_EQ(b.buildingValue, 700);
    EXPECT_EQ(b.states, std::vector<int32_t> { 1 });
    EXPECT_EQ(b.place_time, 10);
    EXPECT_EQ(b.create_done_time, 20);
    EXPECT_EQ(b.r(), 1);
    ASSERT_TRUE(b.owner_alliance);
    EXPECT_EQ(b.owner_alliance->Id, 44);
    EXPECT_EQ(b.owner_alliance->Name.Raw(), "Lions");
    EXPECT_EQ(b.owner_alliance->tag.Raw(), "LNS");
    EXPECT_EQ(b.owner_alliance->gift_level, 1);
    EXPECT_EQ(b.owner_alliance->badge.deco, 2);
    EXPECT_EQ(b.occupier_alliance_id, 0);
    EXPECT_FALSE(b.occupier_alliance);
    EXPECT_FALSE(cell.occupyAlliance);

    obj.name = "Outpost";
    obj.occupier_alliance = std::make_shared<ZRServer::ApiOccupyAlliance>();
    obj.occupier_alliance->alliance_id = 45;
    obj.occupier_alliance->alliance_name = "Wolves";
    obj.occupier_alliance->alliance_tag = "WLF";
    obj.occupier_alliance->alliance_icon = "040506";
    cell.Seed(obj, 1);
    EXPECT_EQ(cell.building->name, "Outpost");
    EXPECT_EQ(cell.building->occupier_alliance_id, 45);
    ASSERT_TRUE(cell.building->occupier_alliance);
    EXPECT_EQ(cell.building->occupier_alliance->tag.Raw(), "WLF");
    ASSERT_TRUE(cell.occupyAlliance);
    EXPECT_EQ(cell.occupyAlliance->Id, 45);
    EXPECT_EQ(cell.occupyAlliance->badge.ico, 6);

    cell.Seed(Obj(MapTypeConstants::CITY), 1); // another kind drops what was built
    EXPECT_FALSE(cell.building || cell.occupyAlliance);
}

TEST_F(MapCellVOTest, BuildingRadiiByKind)
{
    for (const auto& [typeId, radius] : { std::pair { 1, 3 }, { 2, 1 }, { 3, 3 }, { 4, 0 }, { -9999, 0 } }) {
        ZRClient::AllianceBuildingVO building;
        building.typeId = typeId;
        EXPECT_EQ(building.r(), radius) << typeId;
    }
    const ZRClient::AllianceBuildingVO fresh;
    EXPECT_EQ(fresh.id, -9999);
    EXPECT_EQ(fresh.x, -1);
    EXPECT_EQ(fresh.level, 1);
}

TEST_F(MapCellVOTest, ThroneDetailsAndMerchantsBuildTheirRecords)
{
    auto obj = Obj(MapTypeConstants::THRONE, 399, 399);
    obj.throne_detail = std::make_shared<ZRServer::ApiThroneDetailsVO>();
    obj.throne_detail->state = 1;
    obj.throne_detail->alliance_id = 44;
    obj.throne_detail->alliance_tag = "LNS";
    obj.throne_detail->alliance_icon = "010203";
    obj.throne_detail->alliance_leader_id = 55;
    obj.throne_detail->alliance_leader_name = "Ada";
    obj.throne_detail->start_time = NOW + 60;
    obj.throne_detail->occupy_end_time = NOW - 5;
    auto cell = Seeded(obj);
    ASSERT_TRUE(cell.throne);
    EXPECT_FALSE(cell.throne->IsPeace());
    EXPECT_FALSE(cell.throne->IsNotLaunched());
    EXPECT_EQ(cell.throne->nextBattleTime(), 60);
    EXPECT_EQ(cell.throne->occupyTime(), -5);
    ASSERT_TRUE(cell.throne->king);
    EXPECT_EQ(cell.throne->king->playerId, 55);
    EXPECT_EQ(cell.throne->king->allianceTag.Raw(), "LNS");
    EXPECT_EQ(cell.throne->king->badgeVO.border, 1);
    EXPECT_FALSE(cell.merchant);

    obj.throne_detail->alliance_id = 0;
    obj.throne_detail->state = -1;
    cell.Seed(obj, 1);
    EXPECT_TRUE(cell.throne->IsNotLaunched());
    EXPECT_TRUE(cell.throne->IsPeace());
    EXPECT_FALSE(cell.throne->king);

    for (const int32_t typeId : { 103, 104 }) {
        auto merchant = Obj(MapTypeConstants::MONSTER);
        merchant.obj_typeid = typeId;
        merchant.gen_id = 31;
        merchant.coc_id = 32;
        merchant.status = 1;
        merchant.buy_radius = 4;
        merchant.start_time = 100;
        merchant.end_time = 200;
        cell.Seed(merchant, 1);
        EXPECT_FALSE(cell.throne);
        ASSERT_TRUE(cell.merchant) << typeId;
        EXPECT_EQ(cell.merchant->id, 31);
        EXPECT_EQ(cell.merchant->coc_id, 32);
        EXPECT_EQ(cell.merchant->obj_id, 9000000001);
        EXPECT_EQ(cell.merchant->status, MapMerchantStatus::OPEN);
        EXPECT_EQ(cell.merchant->buyRadius, 4);
        EXPECT_EQ(cell.merchant->startTime, 100);
        EXPECT_EQ(cell.merchant->endTime, 200);
    }
    auto monster = Obj(MapTypeConstants::MONSTER);
    monster.obj_typeid = 101;
    cell.Seed(monster, 1);
    EXPECT_FALSE(cell.merchant);
}

TEST_F(MapCellVOTest, EmptyingKeepsTheAllianceAndTheAttachedRecords)
{
    auto obj = Obj(MapTypeConstants::ALLIANCE_BUILDING);
    obj.obj_typeid = 1;
    obj.alliance_id = MY_ALLIANCE;
    obj.player_id = 55;
    obj.player_name = "Ada";
    obj.level = 4;
    obj.states = { 7 };
    obj.skin = 2;
    obj.name = "Home";
    auto cell = Seeded(obj);
    cell.isShowTeleportAni = true;
    cell.ToNormalTile();
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_EQ(cell.obj_id, 0);
    EXPECT_EQ(cell.obj_typeid, -1);
    EXPECT_EQ(cell.level, -1);
    EXPECT_EQ(cell.playerId, 0);
    EXPECT_EQ(cell._playerName.Raw(), "");
    EXPECT_FALSE(cell.states);
    EXPECT_EQ(cell.skin, 0);
    EXPECT_FALSE(cell.isShowTeleportAni);
    EXPECT_EQ(cell.alliance_id, MY_ALLIANCE);
    EXPECT_TRUE(cell.IsSameAlliance());
    EXPECT_EQ(cell.name.Raw(), "Home");
    EXPECT_TRUE(cell.building);
}

TEST_F(MapCellVOTest, KindsOfObject)
{
    struct Case {
        MapTypeConstants type;
        int32_t typeId;
        int32_t kind;
        bool resource, allianceSite, dropRes, fogTower, merchant, station;
    };
    const Case cases[] = {
        { MapTypeConstants::FOOD, 0, 1, true, false, false, false, false, false },
        { MapTypeConstants::GOLD, 0, 2, true, true, false, false, false, false },
        { MapTypeConstants::STONE, 0, 3, true, false, true, false, false, false },
        { MapTypeConstants::ALLIANCE_FOOD, 0, 2, false, false, false, false, false, false },
        { MapTypeConstants::MONSTER, 101, 0, false, false, false, false, false, false },
        { MapTypeConstants::MONSTER, 102, 0, false, false, false, true, false, false },
        { MapTypeConstants::MONSTER, 103, 0, false, false, false, false, true, false },
        { MapTypeConstants::MONSTER, 104, 0, false, false, false, false, false, true },
        { MapTypeConstants::MONSTER, 999, 0, false, false, false, false, false, false }, // no row
        { MapTypeConstants::CITY, 102, 0, false, false, false, false, false, false },     // not a monster
    };
    for (const auto& c : cases) {
        auto obj = Obj(c.type);
        obj.obj_typeid = c.typeId;
        obj.kind = c.kind;
        const auto cell = Seeded(obj);
        const std::string at = std::to_string(static_cast<int32_t>(c.type)) + "/" + std::to_string(c.typeId);
        EXPECT_EQ(cell.isResource(), c.resource) << at;
        EXPECT_EQ(cell.isAllianceResourceSite(), c.allianceSite) << at;
        EXPECT_EQ(cell.isMonsterDropRes(), c.dropRes) << at;
        EXPECT_EQ(cell.IsFogTower(), c.fogTower) << at;
        EXPECT_EQ(cell.IsMapMerchant(), c.merchant) << at;
        EXPECT_EQ(cell.IsMapMerchantStation(), c.station) << at;
    }
    auto city = Obj(MapTypeConstants::CITY);
    city.states = { 3, 7 };
    EXPECT_TRUE(Seeded(city).isKing());
    auto monster = Obj(MapTypeConstants::MONSTER);
    monster.states = { 7 };
    EXPECT_FALSE(Seeded(monster).isKing());
    EXPECT_FALSE(Seeded(Obj(MapTypeConstants::CITY)).isKing());

    MapCellVO camp;
    camp.playerId = 55;
    EXPECT_TRUE(camp.isOccupyTile());
    camp.Seed(Obj(MapTypeConstants::RESIDE), 1);
    EXPECT_FALSE(camp.isOccupyTile());
    camp.playerId = 55;
    EXPECT_TRUE(camp.isOccupyTile());
    camp.obj_type = static_cast<int32_t>(MapTypeConstants::CITY);
    EXPECT_FALSE(camp.isOccupyTile());
}

TEST_F(MapCellVOTest, TitlesComeFromTheLastTitleState)
{
    struct Case {
        std::optional<std::vector<int32_t>> states;
        int32_t title;
    };
    const Case cases[] = { { std::vector<int32_t> { 7, 12 }, 6 }, { std::vector<int32_t> { 5, 30 }, -1 }, { std::vector<int32_t> {}, -1 },
        { std::nullopt, -1 }, { std::vector<int32_t> { 6, 1, 22 }, 16 }, { std::vector<int32_t> { 22, 23 }, 16 } };
    for (const auto& c : cases) {
        MapCellVO cell;
        cell.states = c.states;
        EXPECT_EQ(cell.titleType(), c.title);
    }
}

TEST_F(MapCellVOTest, OwnersAndAlliancesAgainstThePlayer)
{
    auto castle = Obj(MapTypeConstants::CITY);
    castle.player_id = ME;
    castle.player_name = "Me";
    auto own = Seeded(castle);
    EXPECT_EQ(own.playerName().Raw(), "common.mycastle");
    EXPECT_TRUE(own.IsBySelfOccupy());
    EXPECT_TRUE(own.IsOccupy());
    EXPECT_FALSE(own.IsByOtherPlayerOccupy());
    own.playerName(std::string("Renamed"));
    EXPECT_EQ(own._playerName.Raw(), "Renamed");
    EXPECT_EQ(own.playerName().Raw(), "common.mycastle");

    auto tower = Obj(MapTypeConstants::MONSTER);
    tower.obj_typeid = 102;
    tower.player_id = 55;
    tower.player_name = "Ada";
    tower.alliance_tag = "LNS";
    const auto theirs = Seeded(tower);
    EXPECT_EQ(theirs.playerName().Raw(), "(LNS)Ada");
    EXPECT_FALSE(theirs.isSelfTower());
    EXPECT_TRUE(theirs.IsByOtherPlayerOccupy());
    tower.player_id = ME;
    EXPECT_TRUE(Seeded(tower).isSelfTower());
    EXPECT_EQ(Seeded(tower).playerName().Raw(), "(LNS)Ada"); // a tower shows its owner, even the player

    struct Case {
        int32_t playerId;
        int64_t allianceId;
        bool other, same, have;
    };
    const Case cases[] = {
        { 0, 0, false, false, false },
        { 0, -1, false, false, false },
        { 0, MY_ALLIANCE, false, true, true },
        { 0, 71, true, false, true },
        { ME, 71, false, false, true },
        { 55, MY_ALLIANCE, true, true, true },
    };
    for (const auto& c : cases) {
        MapCellVO cell;
        cell.playerId = c.playerId;
        cell.alliance_id = c.allianceId;
        EXPECT_EQ(cell.IsByOtherPlayerOccupy(), c.other) << c.playerId << "/" << c.allianceId;
        EXPECT_EQ(cell.IsSameAlliance(), c.same) << c.playerId << "/" << c.allianceId;
        EXPECT_EQ(cell.HaveAlliance(), c.have);
    }
    player->playerVO->setAllianceID(0); // outside an alliance nothing is the same alliance
    MapCellVO none;
    EXPECT_FALSE(none.IsSameAlliance());
}

TEST_F(MapCellVOTest, ScoutingLevels)
{
    auto castle = Obj(MapTypeConstants::CITY);
    castle.level = 12;
    castle.city_level = 30;
    EXPECT_EQ(Seeded(castle).soutLevel(), 12);
    for (const auto type : { MapTypeConstants::THRONE, MapTypeConstants::THRONE_TOWER, MapTypeConstants::ALLIANCE_BUILDING })
        EXPECT_EQ(Seeded(Obj(type)).soutLevel(), 25); // the castle's highest level
    auto camp = Obj(MapTypeConstants::RESIDE);
    camp.city_level = 30;
    EXPECT_EQ(Seeded(camp).soutLevel(), 30);
}

TEST_F(MapCellVOTest, TerrainClasses)
{
    struct Case {
        int32_t type, dectype;
        bool grass, snow, sand, lake, tree, stone, block, ice, fire;
    };
    const Case cases[] = {
        { 5, 0, true, false, false, false, false, false, false, false, false },
        { 16007, 31, false, true, false, false, true, false, false, false, false },
        { 27000, 51, false, true, false, false, true, false, false, false, false },
        { 21003, 0, false, false, true, false, false, false, false, false, false },
        { 26001, 0, false, false, false, true, false, false, true, false, false },
        { 1, 7003, true, false, false, false, false, true, true, false, false }, // class 70
        { 1, 70, true, false, false, false, false, true, true, false, false },
        { 1, 100, true, false, false, false, false, false, false, false, false }, // 100 is tested itself
        { 1, 7800, true, false, false, false, false, false, false, false, false },
        { 83, 0, false, false, false, false, false, false, false, true, false },
        { 84, 0, false, false, false, false, false, false, true, false, true },
    };
    for (const auto& c : cases) {
        MapCellVO cell;
        cell.type = c.type;
        cell.dectype = c.dectype;
        const std::string at = std::to_string(c.type) + "/" + std::to_string(c.dectype);
        EXPECT_EQ(cell.IsGrass(), c.grass) << at;
        EXPECT_EQ(cell.IsSnow(), c.snow) << at;
        EXPECT_EQ(cell.IsSand(), c.sand) << at;
        EXPECT_EQ(cell.IsLake(), c.lake) << at;
        EXPECT_EQ(cell.IsTree(), c.tree) << at;
        EXPECT_EQ(cell.IsStone(), c.stone) << at;
        EXPECT_EQ(cell.IsBlock(), c.block) << at;
        EXPECT_EQ(cell.IsIce(), c.ice) << at;
        EXPECT_EQ(cell.IsFire(), c.fire) << at;
    }
}

TEST_F(MapCellVOTest, TheFogFirstMatchWins)
{
    MapCellVO far(300, 300, 1);
    far.type = 5;
    EXPECT_FALSE(far.IsView());
    EXPECT_TRUE(far.IsFog());

    MapCellVO other(100, 200, 2); // the castle's local cell, but in kingdom 2
    EXPECT_FALSE(other.IsView());
    other.type = 83;
    EXPECT_TRUE(other.IsView()); // ice and fire show in any kingdom
    other.type = 110;
    EXPECT_TRUE(other.IsView());

    // The castle's own point (radius 0 before the tutorial is done) sees its cell.
    EXPECT_TRUE(MapCellVO(100, 200, 1).IsView());
    EXPECT_FALSE(MapCellVO(101, 200, 1).IsView());

    auto point = std::make_shared<MapViewPoint>();
    point->type = MapViewPointType::EXPLORE;
    point->x = 300;
    point->y = 300;
    point->r = 1;
    point->endTime = NOW;
    fog->viewpoints.push_back(point);
    EXPECT_TRUE(far.IsView());
    EXPECT_TRUE(MapCellVO(301, 300, 1).IsView());
    EXPECT_FALSE(MapCellVO(302, 300, 1).IsView());
    SetServerTime(NOW + 1); // expired
    EXPECT_FALSE(far.IsView());

    struct Case {
        const char* what;
        std::function<void(MapCellVO&)> make;
    };
    const Case visible[] = {
        { "own field", [](MapCellVO& c) { c.obj_type = 4, c.playerId = ME; } },
        { "own camp", [](MapCellVO& c) { c.obj_type = 10, c.playerId = ME; } },
        { "king's castle", [](MapCellVO& c) { c.obj_type = 2, c.states = std::vector<int32_t> { 7 }; } },
    };
    for (const auto& c : visible) {
        MapCellVO cell(400, 500, 1);
        c.make(cell);
        EXPECT_TRUE(cell.IsView()) << c.what;
    }
    MapCellVO othersField(400, 500, 1);
    othersField.obj_type = 4;
    othersField.playerId = 55;
    EXPECT_FALSE(othersField.IsView());

    player->playerVO->title = 1; // the king sees his whole kingdom
    EXPECT_TRUE(othersField.IsView());
    player->playerVO->title = 0;

    city->City.to_world_id = 1; // travelling into kingdom 1
    EXPECT_TRUE(othersField.IsInKvKTravelingKingdom());
    EXPECT_TRUE(othersField.IsView());
}

TEST_F(MapCellVOTest, DragonsAndAllianceCitiesNearby)
{
    MapCellVO cell(10, 10, 1);
    EXPECT_FALSE(cell.HaveDragonView());
    ZRServer::DragonInfoApi info;
    info.dragon_type = 1;
    info.state = static_cast<int32_t>(DragonStatus::TRAVALING);
    info.job_end_time = NOW + 100;
    dragons->SeedDragon(std::vector<ZRServer::DragonInfoApi> { info }, false);
    EXPECT_TRUE(cell.HaveDragonView());
    SetServerTime(NOW + 100); // travel time over
    EXPECT_FALSE(cell.HaveDragonView());

    EXPECT_FALSE(cell.IsInAllianceCityRange());
    auto cityObj = Obj(MapTypeConstants::ALLIANCE_BUILDING, 11, 10);
    cityObj.obj_typeid = 1;
    map->MapVO()->GetCell(11, 10)->Seed(cityObj, 1);
    map->MapVO()->UpdateTerritory();
    EXPECT_TRUE(cell.IsInAllianceCityRange());
    EXPECT_FALSE(MapCellVO(13, 10, 1).IsInAllianceCityRange());
}

TEST_F(MapCellVOTest, TextsOfTheKind)
{
    struct Case {
        int32_t type;
        std::string name, sprite;
    };
    const Case cases[] = {
        { -1, "", "" },
        { 2, "common.city.name", "" },
        { 6, "common.stone.name", "ico_stone" },
        { 7, "common.ore.name", "ico_ore" },
        { 4, "common.food.name", "ico_food" },
        { 5, "common.wood.name", "ico_wood" },
        { 8, "common.gold.name", "ico_gold" },
        { 3, "common.monster.name", "" },
        { 13, "common.alliance_building.name", "" },
        { 42, "common.42.name", "" },
    };
    for (const auto& c : cases) {
        MapCellVO cell;
        cell.obj_type = c.type;
        EXPECT_EQ(cell.objTypeName(), c.name) << c.type;
        EXPECT_EQ(cell.objTypeSpriteName(), c.sprite) << c.type;
    }
}

TEST_F(MapCellVOTest, EqualityIsOfTheObjectOnTheCellHashingOfTheRecord)
{
    MapCellVO a(1, 2, 1), b(1, 2, 1);
    a.obj_id = b.obj_id = 5;
    a.name = "a";
    a.playerId = 3; // not compared
    EXPECT_TRUE(a.Equals(b));
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.GetHashCode(), a.GetHashCode());
    for (const auto& change : std::vector<std::function<void(MapCellVO&)>> { [](MapCellVO& c) { c.type = 9; }, [](MapCellVO& c) { c.obj_id = 6; },
             [](MapCellVO& c) { c.obj_type = 2; }, [](MapCellVO& c) { c.localX = 9; }, [](MapCellVO& c) { c.localY = 9; },
             [](MapCellVO& c) { c.level = 9; } }) {
        MapCellVO c = b;
        change(c);
        EXPECT_FALSE(a.Equals(c));
    }
}

TEST_F(MapCellVOTest, TheDetailBlockDerivesWhatIsLeft)
{
    MapCellVO::ExtraInfo info;
    info.res_amount = 300;
    info.res_amount_got = 40;
    EXPECT_EQ(info.res_total(), 340);

    info.total = 1000;
    info.speed = 3600;
    info.start_time = NOW - 10;
    EXPECT_EQ(info.haveGethed(), 10);
    EXPECT_EQ(info.leftRes(), 1000); // nobody gathers
    info.troops = ZR::ArrivalIdCounts {};
    EXPECT_EQ(info.leftRes(), 1000);
    info.troops = ZR::ArrivalIdCounts { { "101", 5 } };
    EXPECT_EQ(info.leftRes(), 990);
    info.speed = 1000; // 2.77 gathered
    EXPECT_EQ(info.haveGethed(), 2);

    info.from_value = 100;
    info.to_value = 200;
    info.start_time = NOW - 30;
    info.end_time = NOW + 70;
    EXPECT_EQ(info.leftTime(), 70);
    EXPECT_EQ(info.leftBuildValue(), 130);
    info.start_time = NOW;
    info.end_time = NOW + 100;
    EXPECT_EQ(info.leftBuildValue(), 100);
    info.end_time = NOW;
    EXPECT_EQ(info.leftBuildValue(), -1);
    info.end_time = NOW + 1;
    info.start_time = NOW + 1; // no span: no division
    EXPECT_EQ(info.leftBuildValue(), 100);
    info.start_time = std::numeric_limits<int32_t>::min();
    info.end_time = std::numeric_limits<int32_t>::max();
    info.to_value = std::numeric_limits<int32_t>::max();
    info.from_value = std::numeric_limits<int32_t>::min();
    EXPECT_GT(info.leftBuildValue(), 0);
}

}
