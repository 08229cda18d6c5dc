/*
 * Gives each test a fresh set of models: SetUp loads the constant tables into a GDSManager,
 * registers it and the proxies with the shared facade, seeds a farm and seven pieces of equipment,
 * and then empties the effect table and the recorded updates. Tests then register sources through
 * PropertyProxy or write entries with Put, and read the outcome through Text, Updates or the
 * proxies. Row values, record ids and expected results depend on each other, so changing a table
 * here changes numbers in the tests.
 */
#pragma once
// The property calculator among the models that own its sources, over small static data:
// every kind of source has a row or record or two.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/RuneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "net/records/CityRecords.h"
#include "net/records/ServerResponseVO.h"
#include "game/purchase/VIPProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace propertytest {

using Source = PropertySourceConstants;
using P = PropertyConstants;

// Buff 101: attack in percent then absolute (the later stays), a small id, a zero value
// and a percent HP bonus.
inline constexpr const char* BUFFS = "ID,TYPE,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECT_3,EFFECT_3_VALUE,EFFECT_4,EFFECT_4_VALUE,"
                                     "EFFECT_5,EFFECT_5_VALUE\n"
                                     "101,4,3010010,10,3010011,5,900,3,3010020,0,3010030,2\n";
// Research 7001 names attack at level 1 and defence at level 2; 7002 a small id.
inline constexpr const char* RESEARCH_LEVELS
    = "ID,TYPE,NAME,LEVEL,IB,CT,CF,CW,CS,CO,RB,RBL,RS1,RSL1,RS2,RSL2,RS3,RSL3,XP,POWER,EFFECT_1,EFFECT_1_VALUE,EFFECTS,UNLOCK\n"
      "7001,1,n,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3010010,5,,\n"
      "7001,1,n,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3010020,8,,\n"
      "7002,1,n,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,900,5,,\n";
// Equipment classes: 10 a weapon, 20 a time-limited helmet.
inline constexpr const char* CLASSES = "C,T,L,N,TIME,S,M,O,G,GO,OPEN,EFF\n"
                                       "10,1,5,n,600,10,[],0,,0,1,0\n"
                                       "20,2,10,n,600,10,[],0,,0,1,3600\n";
// 1001 a weapon, 2001 the helmet, 3001 of a class without a row, 4001 an id that rounds
// up to an absolute one, 5001 a weapon bonus on a weapon, 6001 an unreadable cell.
inline constexpr const char* EQUIPS = "ID,C,Q,ICON,BG,BUFF,RT,DEC,P,SET,H1,H2,H3,H4\n"
                                      "1001,10,1,i,bg,\"{{3010011,100}}\",,[],5,0,0,0,0,0\n"
                                      "2001,20,1,i,bg,\"{{3010011,100}}\",,[],5,0,0,0,0,0\n"
                                      "3001,99,1,i,bg,\"{{3010011,100}}\",,[],5,0,0,0,0,0\n"
                                      "4001,10,1,i,bg,\"{{3010020.75,4},{0,5},{3010030,0}}\",,[],5,0,0,0,0,0\n"
                                      "5001,10,1,i,bg,\"{{6020010,10}}\",,[],5,0,0,0,0,0\n"
                                      "6001,10,1,i,bg,not a list,,[],5,0,0,0,0,0\n";
// Gem 15 gives defence twice, an id that truncates down.
inline constexpr const char* GEMS = "GEM_ID,GEM_BUFF\n15,\"{{3010021.75,3},{3010021,1}}\"\n";
// Each value equals the number of pieces of its column, so a result shows which column was read.
inline constexpr const char* SETS = "EQUIP_SET_ID,EQUIP_SET_BUFF_2,EQUIP_SET_BUFF_4,EQUIP_SET_BUFF_6\n"
                                    "50,\"{{3010010,2}}\",\"{{3010010,4}}\",\"{{3010010,6}}\"\n";
// The two levels carry different values, 3 and 9, so a test can tell which row answered.
inline constexpr const char* RUNES = "RUNE_ID,LEVEL,NAME,RUNE_SET,BUFF,RUNE_POWER\n"
                                     "8,1,n,,\"{{3010010,3}}\",0\n"
                                     "8,2,n,,\"{{3010010,9}}\",0\n";
inline constexpr const char* DRAGONS = "DRAGON_LEVEL,DRAGON_TYPE,EFFECT\n1,3,\"{{3010010.75,1}}\"\n";
// The first row answers to step 23, stage 2 and step 3, and repeats that number as its value. The
// second makes 0 a step with a row of its own.
inline constexpr const char* DRAGON_STEPS = "DRAGON_TYPE,STAGE,STEP,EFFECT\n3,2,3,\"{{3010030,23}}\"\n3,0,0,\"{{3010030,1}}\"\n";
// Stars start at 0, so skill level 1 reads the first row. That row has a second pair to show that
// only the first is taken.
inline constexpr const char* DRAGON_SKILLS = "ID,DRAGON_TYPE,DRAGON_SKILL_ID,DRAGON_SKILL_STAR,SKILL_EFFECT\n"
                                             "1,3,900,0,\"{{3010010,7},{3010020,8}}\"\n"
                                             "2,3,900,1,\"{{3010010,70}}\"\n";
// Alliance research 300 (a battle research) speeds marches and resource help, ids truncated.
inline constexpr const char* ALLIANCE_RESEARCH = "ID,TYPE\n300,2\n";
// The list cell is quoted because its commas would otherwise split it into columns.
inline constexpr const char* ALLIANCE_RESEARCH_LEVELS = "ID,TYPE,LEVEL,T,DR,DG,SU,SR,SG,RR,RG,EFFECTS\n"
                                                        "300,2,1,0,[],0,0,0,0,[],[],\"{{3010050.75,10},{7010130,20}}\"\n";
// VIP 5: wood income 10 % and +7, resource income 20 %.
inline constexpr const char* VIP = "VIP_LV,VIP_PRIVILEGE_1,VIP_PRIVILEGE_NUM_1,VIP_PRIVILEGE_2,VIP_PRIVILEGE_NUM_2,VIP_PRIVILEGE_3,VIP_PRIVILEGE_NUM_3\n"
                                   "1,0,0,0,0,0,0\n"
                                   "5,2011010,10,2010010,20,2011011,7\n";

// The effects string is pasted in unquoted and has to hold exactly eight cells, four ids each
// followed by its value; fewer or more would shift the cells after it. The table's header line
// names no columns, so position is all that identifies a cell.
inline std::string BuildingLevel(int type, int level, const std::string& effects)
{
    return std::to_string(type) + ",t," + std::to_string(level) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0," + effects + ",,,0,0\n";
}

class PropertyFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is a singleton that outlives a test, so models left by an earlier one are
        // removed before new ones register.
        testsupport::EmptyFacade();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_buffs, BUFFS);
        gds->SetGDSText(GDS::GDS_research_levels, RESEARCH_LEVELS);
        // Farm level 1 has a zero second value; level 2 names food income first with 0.
        gds->SetGDSText(GDS::GDS_building_levels,
            "header\n" + BuildingLevel(16, 1, "2012011,100,2012021,0,2012031,30,2012041,40") + BuildingLevel(16, 2, "2012011,0,2012011,9,0,0,0,0"));
        gds->SetGDSText(GDS::GDS_equip_class, CLASSES);
        gds->SetGDSText(GDS::GDS_equip, EQUIPS);
        gds->SetGDSText(GDS::GDS_equip_gem, GEMS);
        gds->SetGDSText(GDS::GDS_equip_set, SETS);
        gds->SetGDSText(GDS::GDS_rune, RUNES);
        gds->SetGDSText(GDS::GDS_dragon, DRAGONS);
        gds->SetGDSText(GDS::GDS_dragon_stage, DRAGON_STEPS);
        gds->SetGDSText(GDS::GDS_dragon_skill, DRAGON_SKILLS);
        gds->SetGDSText(GDS::GDS_alliance_research, ALLIANCE_RESEARCH);
        gds->SetGDSText(GDS::GDS_alliance_research_level, ALLIANCE_RESEARCH_LEVELS);
        gds->SetGDSText(GDS::GDS_vip_service, VIP);
        auto& facade = ZR::MVC::Facade::Instance();
        // The tables are registered ahead of the proxies, so that a proxy that looks up static
        // data while registering can find them.
        facade.RegisterProxy(gds);
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { properties, city, player, equip, runes, dragons, alliance, vip })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(names);

        // Record id 7 and type 16 differ on purpose of the lookups: one reader goes by the record,
        // the other by the type.
        ZRServer::ApiBuildingVO farm;
        farm.building_id = 7;
        farm.type_id = 16;
        farm.level = 1;
        city->SeedBuilding(farm, false);
        const ZRClient::EquipVO::Slots none { 0, 0, 0, 0 };
        struct Piece {
            int64_t id;
            int32_t equipId;
            ZRClient::EquipVO::Slots gems;
        };
        // Piece 11 carries gem 15 twice between empty sockets, and piece 17 carries gem 16, which
        // has no row in GEMS. The others have empty sockets and differ in their equipment id.
        for (const Piece& p : { Piece { 11, 1001, { 0, 15, 0, 15 } }, Piece { 12, 2001, none }, Piece { 13, 3001, none }, Piece { 14, 4001, none },
                 Piece { 15, 5001, none }, Piece { 16, 6001, none }, Piece { 17, 1001, { 16, 0, 0, 0 } } })
            equip->SeedPlayerEquip(p.equipId, p.id, none, p.gems, 1, 0, 0);
        // These two come last, so that anything seeding has registered or announced is gone and
        // Updates starts at 0.
        properties->effectDic.clear();
        names->seen.clear();
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
    }

    // An entry written straight into the table.
    void Put(P property, Source source, int64_t id, int32_t effect, float value)
    {
        // Bypasses registration: no update is sent and the value is stored as given, without
        // equipment bonuses. The level is fixed at 1, the caller has to pass an effect id that
        // fits the property, and an entry with the same property, source and id is replaced.
        properties->effectDic[static_cast<int32_t>(property)][static_cast<int32_t>(source)][id] = { 1.f, static_cast<float>(effect), value };
    }
    // "effect:value ..." of a reader's pairs.
    static std::string Text(const std::vector<PropertyProxy::EffectPair>& pairs)
    {
        // Both numbers lose their fraction here, so 3010020.75 would print as 3010020; a rounded
        // id has to come from the reader itself. No pairs give an empty string.
        std::string text;
        for (const auto& [effect, value] : pairs)
            text += (text.empty() ? "" : " ") + std::to_string(static_cast<int64_t>(effect)) + ":" + std::to_string(static_cast<int>(value));
        return text;
    }
    size_t Updates() const { return names->seen.size(); }
    // A busy VIP job with time left, or none, and the player's VIP level.
    void Vip(bool active, int32_t level)
    {
        // Clearing first keeps jobs of earlier calls from adding up, and lets a call with false
        // end a running VIP.
        city->City.workers.clear();
        player->playerVO->vip = level;
        if (!active)
            return;
        // 500 lies between the job's start at 100 and its end at 2000, so time is left. The idle
        // path returns earlier and leaves the server time as it was.
        Settings::SetServerTime(500);
        ZRServer::ApiJobVO job;
        job.id = 1;
        job.type = 70;
        job.start_time = 100;
        job.end_time = 2000;
        job.status = 1;
        city->SeedWorker(job, false);
    }

    // Declared first, so it is built before the models and destroyed after them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<EquipProxy> equip { std::make_shared<EquipProxy>() };
    std::shared_ptr<RuneProxy> runes { std::make_shared<RuneProxy>() };
    std::shared_ptr<DragonProxy> dragons { std::make_shared<DragonProxy>() };
    std::shared_ptr<AllianceResearchProxy> alliance { std::make_shared<AllianceResearchProxy>() };
    std::shared_ptr<VIPProxy> vip { std::make_shared<VIPProxy>() };
    // Takes in only the notification named here, which is why the size of its list can serve as
    // the update count.
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "effect_update" }) };
};

}
