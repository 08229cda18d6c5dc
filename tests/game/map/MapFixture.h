/*
 * Fills the proxies and the global state that map tests read, and resets the shared part after
 * each test. SetUp starts from an empty facade, sets the kingdom ids, the server clock and the
 * terrain, then loads small text tables and registers the proxies with their records. The facade,
 * the installed services, the resources and the ZRGameVO ids outlive a single test, which is why
 * TearDown puts them back. A fixture built on MapTest has to run this SetUp before its own and
 * this TearDown after it, and may then replace single records or resources.
 */
#pragma once
// The world the map's records live in: two kingdoms side by side (1 at 0..799, 2 at
// 800..1599), the player (id 7, alliance 70) with a castle at (100, 200) of kingdom 1,
// monster types of each kind, and a server clock that only the test moves.
#include "content/GDSManager.h"
#include "content/resources/MapLib.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "game/catalogue/ServerProxy.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/march/MapFogProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "net/records/MapRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace maptest {

// Monster types 101 (monster), 102 (fog tower), 103 (merchant), 104 (merchant station).
inline std::string MonsterRow(int32_t id, int32_t type)
{
    // The values follow the column order of the MONSTERS header, so a column added there needs a
    // value here. Row 101 reads as name m101, BUY_RADIUS 0, HP_MAX 1000 and LIFE_TIME 3600. The
    // five columns from BUILD_COST to L_NUM_DROP1 and the last one stay empty.
    return std::to_string(id) + "," + std::to_string(type) + ",1,11,m" + std::to_string(id) + ",0,1000,3600,50,5,80,20,10,5,,,,,,0,0,0,0,0,\n";
}
inline const std::string MONSTERS = "ID,TYPE,LEVEL,AVATAR,NAME,BUY_RADIUS,HP_MAX,LIFE_TIME,DEFENSE,STAMINA_COST,HP_PERCENT_H,HP_PERCENT_L,EXP_H,"
                                    "EXP_L,BUILD_COST,ITEM_DROP,RANDOM_DROP,H_NUM_DROP1,L_NUM_DROP1,H_PER_DROP1,L_PER_DROP1,MATERIAL_ID,"
                                    "MATERIAL_NUM,MATERIAL_RANDOM,ALLIANCE_GIFT\n"
    + MonsterRow(101, 1) + MonsterRow(102, 2) + MonsterRow(103, 3) + MonsterRow(104, 4);
inline const std::string BUILDINGS = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1,Castle,0,1,1,25\n";
// The two castle levels have different views, 2 and 4, so a test can tell which level was looked
// up.
inline const std::string VIEWS = "ID,TYPE,LEVEL,NAME,OWNER_TYPE,OWNER_ID,VIEW,ENDING,STRENGTH\n1,Castle,1,c1,0,,2,0,0\n2,Castle,2,c2,0,,4,0,0\n";

constexpr int32_t ME = 7;
constexpr int64_t MY_ALLIANCE = 70;
constexpr int32_t NOW = 1'700'000'000;

// Terrain where every id tells its entry: base id = entry, decoration = entry + 100000.
inline std::shared_ptr<MapLib> NumberedLib()
{
    auto lib = std::make_shared<MapLib>();
    // Entry 5 gets base id 5 and decoration id 100005, so a wrong index shows up directly in the
    // id that a lookup returns.
    for (int32_t i = 0; i < static_cast<int32_t>(MapLib::ENTRIES); ++i) {
        lib->rawData.push_back(i);
        lib->rawDecData.push_back(i + 100000);
    }
    return lib;
}

// A kingdom of the list with its world bounds and a throne contest.
inline std::shared_ptr<ZRClient::ServerVO> KingdomRecord(int32_t id, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax)
{
    auto k = std::make_shared<ZRClient::ServerVO>();
    k->world_id = id;
    k->x_min = xMin;
    k->y_min = yMin;
    k->x_max = xMax;
    k->y_max = yMax;
    k->has_throne_contest = 1;
    return k;
}

class MapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        // Texts come back as their keys, so tests can compare labels without a language table.
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        ZRGameVO::kid = 1;
        ZRGameVO::CurrentKid = 1;
        SetServerTime(NOW);
        engine::Resources::Register<MapLib>(std::string(ZRClient::MapVO::LIB_PATH), NumberedLib());

        auto& facade = ZR::MVC::Facade::Instance();
        gds->SetGDSText(GDS::GDS_monster, MONSTERS);
        gds->SetGDSText(GDS::GDS_buildings, BUILDINGS);
        gds->SetGDSText(GDS::GDS_view_config, VIEWS);
        facade.RegisterProxy(gds);
        // The bounds are inclusive: kingdom 1 ends at x = 799 and kingdom 2 begins at 800, with no
        // gap or overlap between them.
        servers->servers = { Kingdom(1, 0, 0, 799, 799), Kingdom(2, 800, 0, 1599, 799) };
        facade.RegisterProxy(servers);
        facade.RegisterProxy(player);
        player->playerVO->id = ME;
        player->playerVO->setAllianceID(MY_ALLIANCE);
        city->City.xCoord = 100;
        city->City.yCoord = 200;
        facade.RegisterProxy(city);
        facade.RegisterProxy(map);
        facade.RegisterProxy(fog);
        facade.RegisterProxy(std::make_shared<CrossKVKProxy>());
        facade.RegisterProxy(dragons);
        facade.RegisterProxy(std::make_shared<AllianceTerritoryProxy>());
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(nullptr);
        engine::Resources::Clear();
        ZRGameVO::kid = 1;
        ZRGameVO::CurrentKid = 1;
    }

    // The server clock reads s until the test sets it again.
    void SetServerTime(int32_t s)
    {
        // The device clock is pinned first, so the server time is set against a known moment. It
        // lies 100,000,000 seconds ahead of NOW, which makes code that reads the wrong clock stand
        // out.
        app.GetClock().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
        // For NOW this passes 1,699,999,999, and the clock then reads 1,700,000,000.
        Settings::SetServerTime(s - 1); // the clock keeps one second more
    }

    static std::shared_ptr<ZRClient::ServerVO> Kingdom(int32_t id, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax)
    {
        return KingdomRecord(id, xMin, yMin, xMax, yMax);
    }

    // In manual mode time passes only when a test steps the application. As the first member it is
    // built before the proxies below and destroyed after them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<ServerProxy> servers { std::make_shared<ServerProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<MapProxy> map { std::make_shared<MapProxy>() };
    std::shared_ptr<MapFogProxy> fog { std::make_shared<MapFogProxy>() };
    std::shared_ptr<DragonProxy> dragons { std::make_shared<DragonProxy>() };
};

}
