/*
 * Gives an equipment test a fresh facade whose proxies run on the table texts below, which are set
 * before the proxies are registered. A test then seeds its state: Own hands the player pieces,
 * Wear puts pieces on by their ids, Building and Count add to the city and the items, and Held
 * reads what the property calculator made of it. Ids tie the tables together, since equipment rows
 * name a class and a set, and set rows list equipment ids, so an id has to change in all of them
 * at once. The facade, the resources and the translator are global, so they are reset around a
 * test.
 */
#pragma once
// The equipment model over small tables, with the real property calculator, the player,
// item and city models, the toasts, a translator that shows its arguments and the manual
// clock.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "game/city/CityProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace equiptest {

using Source = PropertySourceConstants;
using P = PropertyConstants;
using Slots = ZRClient::EquipVO::Slots;

// Classes 10..15 the six body slots at level 5; 16 a weapon at level 15 that takes a
// level-5 piece; 17 a level-40 weapon; 20 an event class (slot 7) of monster 12345, time
// limited to an hour; 21 an event class whose group names no monster.
inline constexpr const char* CLASSES =
    "EQUIP_CLASS,EQUIP_TYPE,EQUIP_LV,EQUIP_NAME,EQUIP_TIME,EQUIP_SLIVER,EQUIP_MATERIAL,EQUIP_OUTER,EQUIP_GROUP,EQUIP_GROUP_ORDER,IS_OPEN,EFFECTIVE_TIME,SUB_EQUIP\n"
    "10,1,5,n,600,10,\"{{0,5,2},{1,6,1}}\",0,equip.group.a,3,1,0,\n"
    "11,2,5,n,600,10,[],0,equip.group.a,3,1,0,\n"
    "12,3,5,n,600,10,[],0,equip.group.a,3,1,0,\n"
    "13,4,5,n,600,10,[],0,equip.group.a,3,1,0,\n"
    "14,5,5,n,600,10,[],0,equip.group.a,3,1,0,\n"
    "15,6,5,n,600,10,[],0,equip.group.a,3,1,0,\n"
    "16,1,15,n,600,10,\"{{0,5,1}}\",0,equip.group.b,4,0,0,\"{{5,1}}\"\n"
    "17,1,40,n,600,10,[],0,equip.group.c,5,1,0,\n"
    "20,7,10,n,600,10,\"{{0,7,1},{1,0,9}}\",1,activity.group.12345,1,1,3600,\"{{99,1}}\"\n"
    "21,8,10,n,600,10,[],1,activity.group,2,1,0,\n";

// Equipment id: class x 100 + quality. 1001 has an attack and a defence bonus, 1101 a food
// income bonus, 1003 an unreadable bonus cell, 9001 names a class the table lacks.
inline constexpr const char* EQUIPS = "EQUIP_ID,EQUIP_CLASS,EQUIP_QUALITY,ICON_NAME,ICON_BG,EQUIP_BUFF,REWARD_TYPE,EQUIP_DECOMPOSE_REWARD,REWARD_POWER,"
                                      "EQUIP_SET_ID,HOLE_1,HOLE_2,HOLE_3,HOLE_4\n"
                                      "1001,10,1,icon_sword,bg,\"{{3010011,100},{3010020,2.5}}\",,[],5,0,0,3,0,0\n"
                                      "1003,10,3,icon_sword,bg,not a list,,[],10,1,1,0,100,0\n"
                                      "1101,11,1,icon_helm,bg,\"{{2012010,20}}\",,[],1,0,0,0,0,0\n"
                                      "1103,11,3,icon_helm,bg,[],,[],10,1,0,0,0,0\n"
                                      "1203,12,3,i,bg,[],,[],10,1,0,0,0,0\n"
                                      "1303,13,3,i,bg,[],,[],10,1,0,0,0,0\n"
                                      "1403,14,3,i,bg,[],,[],10,1,0,0,0,0\n"
                                      "1503,15,3,i,bg,[],,[],10,1,0,0,0,0\n"
                                      "1005,10,5,i,bg,[],,[],20,2,0,0,0,0\n"
                                      "1105,11,5,i,bg,[],,[],20,2,0,0,0,0\n"
                                      "1205,12,5,i,bg,[],,[],20,2,0,0,0,0\n"
                                      "1305,13,5,i,bg,[],,[],20,2,0,0,0,0\n"
                                      "1405,14,5,i,bg,[],,[],20,2,0,0,0,0\n"
                                      "1505,15,5,i,bg,[],,[],20,2,0,0,0,0\n"
                                      "1006,10,6,i,bg,[],,[],1,3,0,0,0,0\n"
                                      "1106,11,6,i,bg,[],,[],1,3,0,0,0,0\n"
                                      "1206,12,6,i,bg,[],,[],1,4,0,0,0,0\n"
                                      "1306,13,6,i,bg,[],,[],1,4,0,0,0,0\n"
                                      "1406,14,6,i,bg,[],,[],1,5,0,0,0,0\n"
                                      "1506,15,6,i,bg,[],,[],1,5,0,0,0,0\n"
                                      "1004,10,4,i,bg,[],,[],1,6,0,0,0,0\n"
                                      "1104,11,4,i,bg,[],,[],1,6,0,0,0,0\n"
                                      "1601,16,1,i,bg,[],,[],1,0,0,0,0,0\n"
                                      "1701,17,1,i,bg,[],,[],1,0,0,0,0,0\n"
                                      "2001,20,1,icon_event,bg,\"{{3010011,7}}\",,[],1,0,0,0,0,0\n"
                                      "9001,99,1,i,bg,[],,[],1,0,0,0,0,0\n";

// Family 1 at quality 3 (row 1) and 5 (row 2); families 2 to 5 of two pieces each; row 7
// without its 4-piece table and with an unreadable 6-piece one.
inline constexpr const char* SETS = "EQUIP_SET_ID,EQUIP_SET,INCLUDE_EQUIP,EQUIP_SET_BUFF_2,EQUIP_SET_BUFF_4,EQUIP_SET_BUFF_6,EQUIP_SET_POWER_2,"
                                    "EQUIP_SET_POWER_4,EQUIP_SET_POWER_6,SET_ICON_NAME\n"
                                    "1,1,\"{{1003,1103,1203,1303,1403,1503}}\",\"{{2012010,10}}\",\"{{2010010,5}}\",\"{{3010011,60}}\",20,40,60,s\n"
                                    "2,1,\"{{1005,1105,1205,1305,1405,1505}}\",\"{{2012010,30}}\",\"{{2010010,15}}\",\"{{3010011,600}}\",200,400,600,s\n"
                                    "3,2,\"{{1006,1106}}\",\"{{3010011,3}}\",,,3,0,0,s\n"
                                    "4,3,\"{{1206,1306}}\",\"{{3010011,4}}\",,,4,0,0,s\n"
                                    "5,4,\"{{1406,1506}}\",\"{{3010011,5}}\",,,5,0,0,s\n"
                                    "6,5,\"{{1004,1104}}\",\"{{3010011,6}}\",,,6,0,0,s\n"
                                    "7,9,\"{{1601}}\",\"{{3010011,1.5},{0,4}}\",,\"{{oops\",7,0,0,s\n"
                                    "8,10,\"{{}}\",,,,0,0,0,s\n";

// Two levels of one gem class: 50101 composes into 50102, whose 0 ends the chain. A bonus cell
// lists pairs of property id and value, so the first gem has two bonuses and the second one. Both
// gems also have a row in ITEMS.
inline constexpr const char* GEMS = "GEM_ID,GEM_CLASS,GEM_CLASS_NAME,SHAPE,GEM_BUFF,GEM_POWER,GEM_LEVEL,COMPOSE_TO_ID\n"
                                    "50101,501,gem.class.ruby,1,\"{{3010020,3},{3010031,40}}\",15,1,50102\n"
                                    "50102,501,gem.class.ruby,1,\"{{3010020,5}}\",30,2,0\n";

// An id is the type followed by the quality, so 52 is type 5 at quality 2. Types 5 and 6 are what
// class 10 asks for, and type 7 serves the event class 20. Only 51 composes further, into 52.
inline constexpr const char* MATERIALS = "MATERIAL_ID,MATERIAL_TYPE,MATERIAL_QUALITY,MATERIAL_WEIGHT,COMPOSE_TO_ID\n"
                                         "51,5,1,100,52\n"
                                         "52,5,2,50,0\n"
                                         "61,6,1,100,0\n"
                                         "71,7,1,100,0\n";

// Item rows for both gems and the four materials. TYPE here is the kind of item, 10 for the gems
// and 5 for the materials, so 61 and 71 read 5 although their material types are 6 and 7. 4050 has
// a row in neither of those tables.
inline constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                                     "50101,10,0,item.ruby,gem_ruby,,,,,1,1,1,,0,0\n"
                                     "50102,10,0,item.ruby2,gem_ruby2,,,,,1,1,1,,0,0\n"
                                     "4050,405,0,item.bag,bag,,,,,1,1,1,,0,0\n"
                                     "51,5,0,item.m51,m51,,,,,1,1,1,,0,0\n"
                                     "52,5,0,item.m52,m52,,,,,1,1,1,,0,0\n"
                                     "61,5,0,item.m61,m61,,,,,1,1,1,,0,0\n"
                                     "71,5,0,item.m71,m71,,,,,1,1,1,,0,0\n";

// Holds the real proxies as members, so a test can reach into a model directly as well as through
// the facade. They are made anew for a test, because the test framework builds a new fixture
// object for it.
class EquipFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drops whatever an earlier test left registered, before anything of this one goes in.
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        // The texts go in before any proxy is registered, so a proxy that reads its table on
        // registration finds it filled.
        gds->SetGDSText(GDS::GDS_equip_class, CLASSES);
        gds->SetGDSText(GDS::GDS_equip, EQUIPS);
        gds->SetGDSText(GDS::GDS_equip_set, SETS);
        gds->SetGDSText(GDS::GDS_equip_gem, GEMS);
        gds->SetGDSText(GDS::GDS_equip_material, MATERIALS);
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        // The list type is spelled out because the five pointers are of different types, from
        // which the compiler could deduce no common one.
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { properties, equip, player, items, city })
            facade.RegisterProxy(proxy);
        gametest::RegisterToasts(toasts);
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        // Level 10 reaches the classes of levels 5 and 10 but not 16 and 17, at 15 and 40, so a
        // level check can fall on either side.
        player->playerVO->level = 10;
        // The server clock reads 100000 (a set value counts one second on).
        Settings::SetServerTime(99999);
    }
    void TearDown() override
    {
        // The translator is installed for the whole process, so it would outlive this fixture if
        // it were not taken out here.
        Service<II18n>::Install(nullptr);
        testsupport::EmptyFacade();
        engine::Resources::Clear();
    }

    // Owned pieces: player equipment id -> equipment id.
    void Own(std::initializer_list<std::pair<int64_t, int32_t>> pieces)
    {
        // The pair leads with the player's piece while the proxy wants the equipment id first. The
        // pieces have neither holes nor gems.
        for (const auto& [id, equipId] : pieces)
            equip->SeedPlayerEquip(equipId, id, {}, {}, 1, 0, 0);
    }
    // Worn by slot keys "1", "2", ... in the order given.
    void Wear(std::initializer_list<int64_t> ids)
    {
        // The key is the place in the list and not the body slot of the piece's class: Wear({ 7, 9
        // }) puts 7 under "1" and 9 under "2". The whole map is handed over in one call.
        std::map<std::string, int64_t> worn;
        int slot = 0;
        for (const int64_t id : ids)
            worn[std::to_string(++slot)] = id;
        equip->SeedEquipedList(worn);
    }
    // The value the calculator holds for (property, source, id); 0 without an entry.
    float Held(P property, Source source, int64_t id) const
    {
        // An entry is an array whose third number is the value. A result of 0 may therefore mean a
        // missing entry or a stored zero.
        const auto* entry = properties->FindEntry(static_cast<int32_t>(property), source, id);
        return entry ? (*entry)[2] : 0;
    }
    // A building of a type in a slot, its id the slot's.
    void Building(int32_t type, int32_t slot, int32_t level)
    {
        ZRServer::ApiBuildingVO building;
        // The slot doubles as the id, so two buildings of one test need different slots to stay
        // apart.
        building.building_id = slot;
        building.type_id = type;
        building.slot = slot;
        building.level = level;
        city->SeedBuilding(building, false);
    }
    // Seeds one item, keyed by its id as text: Count(51, 3) hands over "51" with 3.
    void Count(int32_t item, int32_t count) { items->SeedPlayerItems(ItemProxy::Counts { { std::to_string(item), count } }); }

    // With the manual clock, time moves only as a test steps it. Declared first, the application
    // is built before the models below and destroyed after them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<EquipProxy> equip { std::make_shared<EquipProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
    // Captures log lines, by which a test can tell that an unreadable cell was reported, such as
    // the bonus of 1003.
    LogCapture log;
};

}
