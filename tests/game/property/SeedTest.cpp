/*
 * Seeds buffs, skills and researches into real proxies and compares what the proxies hold, which
 * entries the property calculator has, and which notices and toasts went out. The fixture
 * registers the proxies with the process-wide facade over small CSV tables and removes them after
 * a test. Heard counts the notices by name, and Entry reads one value back from the calculator.
 * Where a test walks through steps, they share state, so a step's expected values depend on those
 * before it. The last test covers how effect ids are turned into names and texts.
 */
#include "tests/game/GameFakes.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/reward/DisplayLookups.h"
#include "core/services/II18n.h"
#include "core/services/IPropertyNames.h"
#include "core/services/IToasterProxy.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "game/property/BuffNotication.h"
#include "game/property/BuffProxy.h"
#include "game/property/EffectUpdateNotication.h"
#include "game/property/PropertyProxy.h"
#include "game/property/ResearchProxy.h"
#include "game/property/SkillProxy.h"
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using gametest::EchoI18n;
using gametest::Toasts;

using Source = PropertySourceConstants;
using Levels = std::map<std::string, int32_t>;

// Buff 101 gives a percent attack and an absolute defence bonus, 102 more attack; 150 is
// a title, 160 a castle skin.
constexpr const char* BUFFS = "ID,NAME,TYPE,SUBTYPE,LIFETIME,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECT_3,EFFECT_3_VALUE,"
                              "EFFECT_4,EFFECT_4_VALUE,EFFECT_5,EFFECT_5_VALUE,EFFECTS\n"
                              "101,buff.a,4,0,60,3010010,10,3010021,5,0,0,0,0,900,3,\n"
                              "102,buff.b,4,0,60,3010010,20,0,0,0,0,0,0,0,0,\n"
                              "150,title,15,0,60,3010030,7,0,0,0,0,0,0,0,0,\n"
                              "160,skin,16,0,60,4010010,3,0,0,0,0,0,0,0,0,\n";
// Type 1 is the normal tree and type 2 the monster tree; one skill in each lets a change in one
// tree be told from the other.
constexpr const char* SKILLS = "ID,TYPE,NAME,MAX_LEVEL\n"
                               "1001,1,skill.attack.I,5\n"
                               "2001,2,skill.hunt.I,5\n";
// An effect id is a property id with one digit added: 3010010 belongs to property 301001. Skill
// 1001 gives 1 at level 1 and 2 at level 2, so the value read back tells which level is
// registered.
constexpr const char* SKILL_LEVELS = "ID,TYPE,NAME,LEVEL,SKILL_TYPE,R1,RL1,R2,RL2,EFFECT_1,EFFECT_1_VALUE,EFFECTS,UNLOCK\n"
                                     "1001,1,n,1,1,0,0,0,0,3010010,1,,\n"
                                     "1001,1,n,2,1,0,0,0,0,3010010,2,,\n"
                                     "2001,2,n,1,1,0,0,0,0,6010080,5,,\n";
constexpr const char* RESEARCH = "ID,TYPE,NAME,MAX_LEVEL\n"
                                 "4001,4,research.wall,3\n"
                                 "5101,5,research.ability,3\n";
constexpr const char* RESEARCH_LEVELS
    = "ID,TYPE,NAME,LEVEL,IB,CT,CF,CW,CS,CO,RB,RBL,RS1,RSL1,RS2,RSL2,RS3,RSL3,XP,POWER,EFFECT_1,EFFECT_1_VALUE,EFFECTS,UNLOCK\n"
      "4001,4,n,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5010010,5,,\n"
      "5101,5,n,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,6010080,1,,\n"
      "5101,5,n,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,6010080,2,,\n";

// Counts the notifications of the seeding by name.
struct Heard final : ZR::MVC::Mediator {
    Heard() : Mediator("Heard") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // A name missing from this list would always read as 0 in Of, so a new notice must be
        // added here before a test can expect it.
        for (auto name : { BuffNotication::BUFF_ITEM_CHANGE, DefaultNotication::PLAYER_SKILL_CHANGE, DefaultNotication::PLAYER_RESEARCH_CHANGE,
                 DefaultNotication::UPDATE_CITY_DEFENSE, EffectUpdateNotication::EFFECT_UPDATE })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) { ++count[n->Name()]; });
        return interests;
    }
    int Of(std::string_view name) const
    {
        auto it = count.find(std::string(name));
        return it == count.end() ? 0 : it->second;
    }
    std::map<std::string, int> count;
};

class PropertySeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is one object for the whole process, so registrations left from before are
        // removed first.
        Clear();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_buffs, BUFFS);
        gds->SetGDSText(GDS::GDS_skill, SKILLS);
        gds->SetGDSText(GDS::GDS_skill_levels, SKILL_LEVELS);
        gds->SetGDSText(GDS::GDS_research, RESEARCH);
        gds->SetGDSText(GDS::GDS_research_levels, RESEARCH_LEVELS);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        // The explicit list type turns four different proxy pointers into the common base pointer;
        // a bare braced list of them would not compile.
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { properties, buffs, skills, research })
            facade.RegisterProxy(proxy);
        gametest::RegisterToasts(toasts);
        facade.RegisterMediator(heard);
        // The echo service gives back the key and its parameters, so the expected toasts below
        // contain keys and not sentences.
        Service<II18n>::Install(std::make_shared<EchoI18n>());
    }
    void TearDown() override
    {
        Clear();
        Service<II18n>::Install(nullptr);
    }
    static void Clear()
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveAllMediator();
        facade.RemoveAllProxy();
    }
    // The value of one entry, or nothing.
    std::optional<float> Entry(int32_t property, Source source, int64_t id) const
    {
        // Index 2 of an entry is its value. A missing entry gives an empty optional, which keeps a
        // withdrawn effect apart from a registered 0.
        const auto* entry = properties->FindEntry(property, source, id);
        return entry ? std::optional<float>((*entry)[2]) : std::nullopt;
    }
    // The times are fixed, so two calls with the same arguments make equal records; the silent
    // steps of the buff test rely on this.
    static ZRServer::ApiBuffVO Buff(int64_t id, int32_t type, int32_t status, int32_t subType = 0)
    {
        ZRServer::ApiBuffVO b;
        b.buff_id = id;
        b.type = type;
        b.status = status;
        b.sub_type = subType;
        b.start_time = 100;
        b.end_time = 200;
        return b;
    }

    // Declared first, so it is constructed before the proxies and destroyed after them. The manual
    // clock does not follow real time.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<BuffProxy> buffs { std::make_shared<BuffProxy>() };
    std::shared_ptr<SkillProxy> skills { std::make_shared<SkillProxy>() };
    std::shared_ptr<ResearchProxy> research { std::make_shared<ResearchProxy>() };
    std::shared_ptr<Toasts> toasts { std::make_shared<Toasts>() };
    std::shared_ptr<Heard> heard { std::make_shared<Heard>() };
};

// These are effect ids of the tables without their last digit, such as 601008 for 6010080.
constexpr int32_t TROOP_ATTACK = 301001, TROOP_DEFENSE = 301002, TROOP_HP = 301003, BUILDING_SPEED = 401001, CITY_DEFENSE = 501001,
                  HERO_ATTACK = 601008;

TEST_F(PropertySeedTest, EachBuffTypeHoldsOneSlotWhoseEffectsFollowItsStatus)
{
    struct Expect {
        int32_t property;
        Source source;
        int64_t id;
        std::optional<float> value;
    };
    // Slots are kept per buff type from step to step. 102 has the same type 4 as 101 and takes its
    // place, so 101's attack and defence entries go and 102's 20 comes in. Status 0 then withdraws
    // that 20. Type 15 registers under TITLE, while type 16 stays under BUFF.
    struct Step {
        ZRServer::ApiBuffVO buff;
        int notified;
        std::vector<Expect> after;
    } steps[] = {
        { Buff(101, 4, 1), 1, { { TROOP_ATTACK, Source::BUFF, 101, 10 }, { TROOP_DEFENSE, Source::BUFF, 101, 5 } } },
        { Buff(101, 4, 1), 0, { { TROOP_ATTACK, Source::BUFF, 101, 10 } } },    // the same record again: silent
        { Buff(101, 4, 1, 9), 0, { { TROOP_ATTACK, Source::BUFF, 101, 10 } } }, // a sub type alone: silent
        { Buff(102, 4, 1), 1, { { TROOP_ATTACK, Source::BUFF, 101, {} }, { TROOP_DEFENSE, Source::BUFF, 101, {} }, { TROOP_ATTACK, Source::BUFF, 102, 20 } } },
        { Buff(102, 4, 0), 1, { { TROOP_ATTACK, Source::BUFF, 102, {} } } },
        { Buff(150, 15, 1), 1, { { TROOP_HP, Source::TITLE, 150, 7 }, { TROOP_HP, Source::BUFF, 150, {} } } },
        { Buff(160, 16, 1), 1, { { BUILDING_SPEED, Source::BUFF, 160, 3 } } },
        { Buff(0, 17, 1), 1, {} }, // no row id: held, registers nothing
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        heard->count.clear();
        buffs->SeedPlayerBuffs({ steps[i].buff });
        EXPECT_EQ(heard->Of(BuffNotication::BUFF_ITEM_CHANGE), steps[i].notified) << "step " << i;
        for (const auto& e : steps[i].after)
            EXPECT_EQ(Entry(e.property, e.source, e.id), e.value) << "step " << i << " property " << e.property;
    }
    // Four slots remain after eight seedings: one for type 4, still there although its last status
    // was 0, and one each for 15, 16 and 17.
    std::vector<int32_t> types;
    for (const auto& b : buffs->playBuffs)
        types.push_back(b->type());
    EXPECT_EQ(types, (std::vector<int32_t> { 4, 15, 16, 17 }));
    EXPECT_EQ(buffs->SeedPlayerBuff(nullptr), nullptr);
}

TEST_F(PropertySeedTest, SkillSeedingMergesBothTreesAndAnEmptyMapClearsThem)
{
    // Points are the sum of a tree's levels. A map with entries is merged: the second step names
    // just 1001, and 2001 stays at 1. An empty map clears both trees but does not touch the
    // calculator, so the hero value is still 5 in the last step.
    struct Step {
        Levels skills;
        Levels normal, monster;
        int32_t normalPoints, monsterPoints;
        std::optional<float> attack, hero;
    } steps[] = {
        { { { "1001", 2 }, { "2001", 1 } }, { { "1001", 2 } }, { { "2001", 1 } }, 2, 1, 2.0f, 5.0f },
        { { { "1001", 1 } }, { { "1001", 1 } }, { { "2001", 1 } }, 1, 1, 1.0f, 5.0f },
        { { { "1001", 0 }, { "9999", 0 } }, {}, { { "2001", 1 } }, 0, 1, std::nullopt, 5.0f }, // 0 withdraws at the old level
        { {}, {}, {}, 0, 0, std::nullopt, 5.0f },                                            // cleared; the calculator keeps its entries
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        heard->count.clear();
        skills->SeedPlayerSkills(steps[i].skills);
        EXPECT_EQ(skills->getPlayerNormalSkills(), steps[i].normal) << "step " << i;
        EXPECT_EQ(skills->getPlayerMonsterSkills(), steps[i].monster) << "step " << i;
        EXPECT_EQ(skills->normalSkillPoints, steps[i].normalPoints) << "step " << i;
        EXPECT_EQ(skills->monsterSkillPoints, steps[i].monsterPoints) << "step " << i;
        EXPECT_EQ(Entry(TROOP_ATTACK, Source::SKILL, 1001), steps[i].attack) << "step " << i;
        EXPECT_EQ(Entry(HERO_ATTACK, Source::SKILL, 2001), steps[i].hero) << "step " << i;
        EXPECT_EQ(heard->Of(DefaultNotication::PLAYER_SKILL_CHANGE), 1) << "step " << i;
    }
}

TEST_F(PropertySeedTest, ResettingSkillsLeavesBothTreesAsTheMapSaysAndWithdrawsWhatItLacks)
{
    // Resetting treats the map as complete, unlike seeding: what it lacks is withdrawn from the
    // trees and from the calculator alike. With an empty map the hero value goes away here, where
    // seeding an empty map would have left 5.
    struct Case {
        const char* name;
        Levels reset;
        Levels normal, monster;
        int32_t normalPoints, monsterPoints;
        std::optional<float> attack, hero;
    };
    const Case cases[] = {
        { "the map lacks both: both withdrawn", {}, {}, {}, 0, 0, std::nullopt, std::nullopt },
        { "a changed level is seeded, the missing tree withdrawn", { { "1001", 1 } }, { { "1001", 1 } }, {}, 1, 0, 1.0f, std::nullopt },
        { "unchanged levels stay", { { "1001", 2 }, { "2001", 1 } }, { { "1001", 2 } }, { { "2001", 1 } }, 2, 1, 2.0f, 5.0f },
        { "level 0 in the map withdraws too", { { "1001", 0 }, { "2001", 1 } }, {}, { { "2001", 1 } }, 0, 1, std::nullopt, 5.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings both skills back to the same start whatever the previous case left, since both
        // ids are named and seeding merges. The counts are cleared afterwards so that this call's
        // notice is not added to the reset's.
        skills->SeedPlayerSkills({ { "1001", 2 }, { "2001", 1 } });
        heard->count.clear();
        skills->ResetPlayerSkills(c.reset);
        EXPECT_EQ(skills->getPlayerNormalSkills(), c.normal);
        EXPECT_EQ(skills->getPlayerMonsterSkills(), c.monster);
        EXPECT_EQ(skills->normalSkillPoints, c.normalPoints);
        EXPECT_EQ(skills->monsterSkillPoints, c.monsterPoints);
        EXPECT_EQ(Entry(TROOP_ATTACK, Source::SKILL, 1001), c.attack);
        EXPECT_EQ(Entry(HERO_ATTACK, Source::SKILL, 2001), c.hero);
        EXPECT_EQ(heard->Of(DefaultNotication::PLAYER_SKILL_CHANGE), 1);
    }
}

TEST_F(PropertySeedTest, ResearchSeedingNotifiesOncePerCallAndToastsOnlyLaterChanges)
{
    // Levels are merged from step to step. The first step is initial and shows no toast, but its
    // defence research still sends the city notice. Later, 5101 going from 1 to 2 toasts under its
    // name, and 777, which has no row, toasts with an empty name.
    struct Step {
        Levels techs;
        bool isInit;
        int cityDefense;
        std::vector<std::string> toasts;
    } steps[] = {
        { { { "4001", 1 }, { "5101", 1 } }, true, 1, {} },
        { { { "4001", 1 } }, false, 0, {} }, // unchanged: no toast, no effect, no defence update
        { { { "5101", 2 } }, false, 0, { "toaster.research.research_finished research_name=research.ability | ico_research | 1.000000" } },
        { { { "777", 3 } }, false, 0, { "toaster.research.research_finished research_name= | ico_research | 1.000000" } },
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        heard->count.clear();
        toasts->shown.clear();
        research->SeedPlayerResearchs(steps[i].techs, steps[i].isInit);
        EXPECT_EQ(heard->Of(DefaultNotication::PLAYER_RESEARCH_CHANGE), 1) << "step " << i;
        EXPECT_EQ(heard->Of(DefaultNotication::UPDATE_CITY_DEFENSE), steps[i].cityDefense) << "step " << i;
        EXPECT_EQ(toasts->Lines(), steps[i].toasts) << "step " << i;
    }
    // 4001 was absent from the last two steps and is still at 1: leaving an id out does not remove
    // it while the map has entries.
    EXPECT_EQ(research->getPlayerResearchLevel("4001"), 1);
    EXPECT_EQ(research->getPlayerResearchLevel("5101"), 2);
    EXPECT_EQ(research->getResearchsByType(ResearchProxy::RESEARCHTYPE_RESOURCE)->count("777"), 1u) << "unknown ids count as resource research";
    EXPECT_EQ(Entry(CITY_DEFENSE, Source::RESEARCH, 4001), std::optional<float>(5));
    // Level 2's value has taken the place of level 1's; the two are not added up to 3.
    EXPECT_EQ(Entry(HERO_ATTACK, Source::RESEARCH, 5101), std::optional<float>(2));

    heard->count.clear();
    research->SeedPlayerResearchs({}, false);
    EXPECT_EQ(heard->Of(DefaultNotication::PLAYER_RESEARCH_CHANGE), 1);
    EXPECT_EQ(research->getPlayerResearchLevel("4001"), 0);
    EXPECT_EQ(Entry(CITY_DEFENSE, Source::RESEARCH, 4001), std::optional<float>(5)) << "the calculator keeps the entries";
}

TEST_F(PropertySeedTest, RegistrationAtLevelZeroChangesAndSendsNothing)
{
    properties->addUpdateEffect(1001, 0, Source::SKILL);
    properties->removeEffect(1001, 0, Source::SKILL);
    EXPECT_EQ(heard->Of(EffectUpdateNotication::EFFECT_UPDATE), 0);
    properties->addUpdateEffect(42, 1, Source::BUFF); // no row: still one update
    EXPECT_EQ(heard->Of(EffectUpdateNotication::EFFECT_UPDATE), 1);
    EXPECT_TRUE(properties->effectDic.empty());
}

TEST_F(PropertySeedTest, EffectIdsNameTheirPropertiesForTheSharedTexts)
{
    auto names = IPropertyNames::Instance();
    // The name service is the registered property proxy itself, seen through its interface. This
    // is an ASSERT because the loop below dereferences names.
    ASSERT_EQ(names.get(), static_cast<IPropertyNames*>(properties.get()));
    // A seven-digit effect id splits into a property id and a last digit: 3010021 gives 301002 and
    // percent 1. The buff table above uses a last digit of 0 for a percent bonus, so percent 0
    // does not mean an absolute one. An id without a name keeps its digits as the name, as 123
    // does.
    struct Case {
        int32_t effect;
        std::string name;
        int32_t effectID, percent;
        std::string text;
    } cases[] = {
        { 3010010, "TROOP_ATTACK", TROOP_ATTACK, 0, "effect.troop_attack" },
        { 3010021, "TROOP_DEFENSE", TROOP_DEFENSE, 1, "effect.troop_defense" },
        { TROOP_ATTACK, "TROOP_ATTACK", -1, 1, "effect.troop_attack" }, // a bare property id passes through
        { 3211011, "INFANTRY_DAMAGE_RECEIVED", 321101, 1, "effect.infantry_damage.received" },
        { 3011110, "INFANTRY_ATTACK_DEBUFF", 301111, 0, "effect.infantry_attack.debuff" },
        { 9010010, "CASTLE_DURABILITY", 901001, 0, "effect.castle_durability" },
        { -1, "NONE", -1, -1, "effect.none" },
        { 123, "123", -1, 1, "effect.123" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names->GetProperyEnumName(c.effect), c.name) << c.effect;
        EXPECT_EQ(static_cast<int32_t>(PropertyProxy::getEffectID(c.effect)), c.effectID) << c.effect;
        EXPECT_EQ(PropertyProxy::getPercent(c.effect), c.percent) << c.effect;
        // The text key is the name in lower case behind the effect prefix, with a closing _DEBUFF
        // or _RECEIVED split off by a dot: INFANTRY_ATTACK_DEBUFF becomes
        // effect.infantry_attack.debuff.
        EXPECT_EQ(Utils::getPropertyName(c.effect), c.text) << c.effect;
    }
}

}
