/*
 * Sets up the world a building panel test runs in and takes it down again. SetUp empties the
 * facade, installs an echoing translator and registers four fresh proxies that the test and the
 * panel then share. Static data goes in as comma separated text: the building types in SetUp, the
 * level table by the test itself through Levels, with rows made by LevelRow. After that Seed puts
 * buildings into the city and Bonus writes effects straight into the calculator.
 */
#pragma once
// What the building panels' tests share: static data written as level rows, the city, the
// property calculator and the item model (the bonus colours) registered, a translator
// that shows its arguments, on the manual clock.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "game/city/CityProxy.h"
#include "game/items/ItemProxy.h"
#include "game/property/PropertyProxy.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace citytest {

// ID is what a seeded building's type_id refers to. Rows with LOCATION 0 allow one building of the
// type, those with LOCATION 1 twenty.
inline constexpr const char* BUILDING_TYPES = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n"
                                              "1,Castle,0,1,1,30\n"
                                              "2,Walls,0,2,1,30\n"
                                              "3,WatchTower,0,3,1,30\n"
                                              "4,Depot,0,4,1,30\n"
                                              "5,Barracks,0,5,1,30\n"
                                              "9,Market,0,9,1,30\n"
                                              "14,College,0,14,1,30\n"
                                              "16,Farm,1,16,20,30\n"
                                              "18,Quarry,1,18,20,30\n"
                                              "20,MilitaryTent,1,20,20,30\n";

// LevelRow writes its values by position, so a column added or moved here has to change there too.
inline constexpr const char* LEVEL_HEADER = "ID,TYPE,LEVEL,INSTANT_BUILD,COST_TIME,COST_FOOD,COST_WOOD,COST_STONE,COST_ORE,COST_ITEM,COST_ITEM_CNT,"
                                            "REQ_BUILDING1,REQ_BUILDING1_LV,REQ_BUILDING2,REQ_BUILDING2_LV,REWARD_XP,REWARD_POWER,EFFECT_1,"
                                            "EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECT_3,EFFECT_3_VALUE,EFFECT_4,EFFECT_4_VALUE,EFFECTS,UNLOCK,"
                                            "COST_ITEM_2,COST_ITEM_CNT_2\n";

// One level row: up to four (effect key, value) pairs and the power it grants.
struct Effects {
    // Pairs after the fourth are dropped, and missing ones are written as 0,0.
    std::vector<std::pair<int32_t, int32_t>> pairs;
    int32_t power { 0 };
};
inline std::string LevelRow(int32_t type, int32_t level, const Effects& e)
{
    // Thirteen zeros fill INSTANT_BUILD to REWARD_XP, so the power lands in REWARD_POWER, the 17th
    // column.
    std::string row = std::to_string(type) + ",t," + std::to_string(level) + ",0,0,0,0,0,0,0,0,0,0,0,0,0," + std::to_string(e.power);
    for (size_t i = 0; i < 4; ++i) {
        const auto pair = i < e.pairs.size() ? e.pairs[i] : std::pair<int32_t, int32_t> { 0, 0 };
        row += "," + std::to_string(pair.first) + "," + std::to_string(pair.second);
    }
    // EFFECTS and UNLOCK stay empty and the second item cost is zero, which brings the row to the
    // header's 29 fields.
    return row + ",,,0,0\n";
}

class CityPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        gds->SetGDSText(GDS::GDS_buildings, BUILDING_TYPES);
        auto& facade = ZR::MVC::Facade::Instance();
        // The list names ProxyPtr because the four pointers have different types and could not be
        // deduced as one list.
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { gds, city, properties, items })
            facade.RegisterProxy(model);
        root = engine::SceneObject::Create("root");
    }
    void TearDown() override
    {
        // A test may have destroyed the root itself, and it is null if SetUp stopped early.
        if (root && !root->IsDestroyed())
            engine::SceneObject::DestroyImmediate(root);
        Service<II18n>::Install(nullptr);
        testsupport::EmptyFacade();
        engine::Resources::Clear();
    }

    // The level table, before any building is seeded.
    void Levels(const std::string& rows) { gds->SetGDSText(GDS::GDS_building_levels, std::string(LEVEL_HEADER) + rows); }

    static ZRServer::ApiBuildingVO Building(int64_t id, int32_t type, int32_t level, int32_t slot = 0)
    {
        ZRServer::ApiBuildingVO b;
        b.building_id = id;
        b.type_id = type;
        b.level = level;
        b.slot = slot;
        return b;
    }
    // The city's record of a seeded building.
    ZRClient::BuildingPtr Seed(int64_t id, int32_t type, int32_t level, int32_t slot = 0)
    {
        city->SeedBuilding(Building(id, type, level, slot), false);
        return city->City.FindBuildingById(id);
    }
    // A bonus of another source: effect id (percent when even) and value.
    void Bonus(int32_t effectId, float value, int64_t source = 900)
    {
        // Dropping the last digit files the flat and percent forms under one key: 2012010 and
        // 2012011 both give 201201. A second bonus with the same key and source replaces the
        // first, so two that should add up need different sources.
        properties->effectDic[effectId / 10][static_cast<int32_t>(PropertySourceConstants::BUFF)][source] = { 1, static_cast<float>(effectId), value };
    }

    // Declared first, so it is destroyed last, after the proxies and the scene object.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<engine::SceneObject> root;
};

}
