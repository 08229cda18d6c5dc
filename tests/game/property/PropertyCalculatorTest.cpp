// The effect table's registration and the bonuses derived from it.
#include "tests/game/property/PropertyFixture.h"
#include "tests/support/LogCapture.h"
#include <optional>

namespace {

using namespace propertytest;

class PropertyCalculatorTest : public PropertyFixture {
protected:
    // [level, effect id, value] of an entry, or nothing.
    std::optional<PropertyProxy::EffectEntry> Entry(P property, Source source, int64_t id) const
    {
        // The entry is copied out of the table, so a result can be compared by value and a missing
        // entry shows as nullopt instead of a null pointer.
        const auto* e = properties->FindEntry(static_cast<int32_t>(property), source, id);
        return e ? std::optional(*e) : std::nullopt;
    }
};

using Held = PropertyProxy::EffectEntry;

// Entries are keyed by property, source and id. The property is the effect id without its last
// digit, so 3010010 and 3010011 of one row compete for the same slot under 301001 and the later
// one wins.
TEST_F(PropertyCalculatorTest, ASourceKeepsOneEntryPerPropertyTheLaterOfARowAndEachWalkSendsOneUpdate)
{
    properties->addUpdateEffect(101, 1, Source::BUFF);
    properties->addUpdateEffect(101, 1, Source::BUFF);
    EXPECT_EQ(Entry(P::TROOP_ATTACK, Source::BUFF, 101), (Held { 1, 3010011, 5 })) << "the absolute bonus listed later";
    EXPECT_EQ(Entry(P::TROOP_HP, Source::BUFF, 101), (Held { 1, 3010030, 2 }));
    EXPECT_EQ(Entry(P::TROOP_DEFENSE, Source::BUFF, 101), std::nullopt) << "a value of 0 is no bonus";
    // The inner key 3 is the number of Source::BUFF. Registering the buff twice overwrites its
    // entry rather than adding a second.
    EXPECT_EQ(properties->effectDic[301001][3].size(), 1u);
    // One update for each call, not for each effect in the row.
    EXPECT_EQ(Updates(), 2u);

    // Level 1 names attack, level 2 defence only: the level change leaves the attack entry.
    properties->addUpdateEffect(7001, 1, Source::RESEARCH);
    // Registration writes the slots that the new level names and does not look for slots an
    // earlier level filled.
    properties->addUpdateEffect(7001, 2, Source::RESEARCH);
    EXPECT_EQ(Entry(P::TROOP_ATTACK, Source::RESEARCH, 7001), (Held { 1, 3010010, 5 }));
    EXPECT_EQ(Entry(P::TROOP_DEFENSE, Source::RESEARCH, 7001), (Held { 2, 3010020, 8 }));
    // Removal reads the row of the level it is given to learn which properties to clear, so level
    // 2 clears defence and the attack entry of level 1 survives.
    properties->removeEffect(7001, 2, Source::RESEARCH);
    EXPECT_EQ(Entry(P::TROOP_DEFENSE, Source::RESEARCH, 7001), std::nullopt);
    EXPECT_EQ(Entry(P::TROOP_ATTACK, Source::RESEARCH, 7001), (Held { 1, 3010010, 5 })) << "only the given level's row is withdrawn";
    EXPECT_TRUE(properties->effectDic[301002].count(1)) << "an emptied map stays";
    // The two updates so far, two research registrations and one removal make 5.
    EXPECT_EQ(Updates(), 5u);

    properties->addUpdateEffect(7002, 1, Source::RESEARCH);
    properties->removeEffect(4242, 1, Source::RESEARCH);
    EXPECT_EQ(Updates(), 7u) << "an update also when nothing qualified or nothing was held";
    // Effect 900 would land under property 90; a small id must not create even an empty map there.
    EXPECT_FALSE(properties->effectDic.count(90));

    properties->addUpdateEffect(101, 0, Source::BUFF);
    properties->removeEffect(101, 0, Source::BUFF);
    // Dragon step 0 does have a row, and getSourceEffects returns its pair, yet registration stops
    // at level 0 before using it.
    properties->addUpdateEffect(3, 0, Source::DRAGON_STEP);
    EXPECT_EQ(Updates(), 7u) << "level 0 changes and sends nothing";
    EXPECT_EQ(Entry(P::TROOP_ATTACK, Source::BUFF, 101), (Held { 1, 3010011, 5 }));
}

// The last argument picks the kind, 0 for percent and 1 for absolute. Among these entries the
// final digit of the effect id decides it: 0 and 2 count as percent, 1 and 3 as absolute, so the
// totals are 10 + 15 = 25 and 7 + 3 = 10.
TEST_F(PropertyCalculatorTest, SingleValuesReadTheEntryOfTheirKindAndTotalsSumEveryKindAndSource)
{
    Put(P::TROOP_ATTACK, Source::BUFF, 1, 3010010, 10);
    Put(P::TROOP_ATTACK, Source::RESEARCH, 1, 3010012, 15);
    Put(P::TROOP_ATTACK, Source::SKILL, 2, 3010011, 7);
    Put(P::TROOP_ATTACK, Source::SKILL, 3, 3010013, 3);
    struct Case {
        const char* name;
        float got, want;
    };
    // Level 9 still finds the buff entered at level 1, so the level is not matched against the
    // entry; level 0 does give 0. For a speed, 100 percent turns 1000 into 1000 / 2 = 500, a
    // change of -500, while an attack of 10 percent adds 100.
    const Case cases[] = {
        { "percent entry as percent", properties->getSourceEffectsValue(1, 9, Source::BUFF, P::TROOP_ATTACK, 0), 10 },
        { "percent entry as absolute", properties->getSourceEffectsValue(1, 9, Source::BUFF, P::TROOP_ATTACK, 1), 0 },
        { "no entry", properties->getSourceEffectsValue(5, 1, Source::BUFF, P::TROOP_ATTACK, 0), 0 },
        { "effect value", properties->getEffectValue(2, 1, Source::SKILL, 3010011), 7 },
        { "effect value of the other kind", properties->getEffectValue(2, 1, Source::SKILL, 3010010), 0 },
        { "effect value at level 0", properties->getEffectValue(2, 0, Source::SKILL, 3010011), 0 },
        { "a bare property id", properties->getEffectValue(2, 1, Source::SKILL, 301001), 0 },
        { "percent total", properties->getEffectTotalValue(P::TROOP_ATTACK, 0), 25 },
        { "absolute total", properties->getEffectTotalValue(P::TROOP_ATTACK, 1), 10 },
        { "a property without entries", properties->getEffectTotalValue(P::TROOP_HP, 0), 0 },
        { "one effect: a percent speed", PropertyProxy::getAppointEffectValue(4010010, 100, 1000), -500 },
        { "one effect: an absolute speed", PropertyProxy::getAppointEffectValue(4010011, 50, 1000), -50 },
        { "one effect: a percent attack", PropertyProxy::getAppointEffectValue(3010010, 10, 1000), 100 },
        { "one effect: an absolute attack", PropertyProxy::getAppointEffectValue(3010011, 7, 1000), 7 },
        { "one effect: a small id", PropertyProxy::getAppointEffectValue(900, 7, 1000), 0 },
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.got, c.want) << c.name;
    // GetProperyEnum takes a property id as it is, whereas getEffectID expects an effect id and
    // drops its last digit. A property id passed to getEffectID therefore finds nothing.
    EXPECT_EQ(PropertyProxy::GetProperyEnum(301001), P::TROOP_ATTACK);
    EXPECT_EQ(PropertyProxy::getEffectID(301001), P::NONE);
    EXPECT_EQ(PropertyProxy::getEffectID(3010011), P::TROOP_ATTACK);
}

// A duration becomes base / (1 + percent / 100) - absolute, so 25 percent turns 1000 into 800.
// Other properties become base * (1 + percent / 100) + absolute: 1000 * 1.25 + 10 = 1260. At -100
// percent or less a duration keeps its base and the absolute part is dropped too, as the forging
// case with 20 shows.
TEST_F(PropertyCalculatorTest, TheBonusShortensTheTenDurationsAndAddsToEveryOtherBase)
{
    struct Case {
        P property;
        float percent, absolute, base, total;
    };
    const Case cases[] = {
        { P::BUILDING_SPEED, 100, 0, 1000, 500 },
        { P::BUILDING_SPEED, 0, 50, 1000, 950 },
        { P::TRAINING_SPEED, 25, 0, 1000, 800 },
        { P::TROOP_ATTACK, 25, 10, 1000, 1260 },
        { P::TROOP_LOAD, -10, 0, 1000, 900 },
        { P::HEALING_SPEED, -100, 0, 1000, 1000 },
        { P::FORGING_SPEED, -150, 20, 1000, 1000 },
        { P::HERO_MAX_STAMINA, 0, 0, 100, 100 },
    };
    for (const Case& c : cases) {
        // Without this the entries of earlier cases would stay and add to the totals.
        properties->effectDic.clear();
        // The property times ten is its percent effect id, and one more is the absolute one.
        const auto effect = static_cast<int32_t>(c.property) * 10;
        if (c.percent != 0)
            Put(c.property, Source::BUFF, 1, effect, c.percent);
        if (c.absolute != 0)
            Put(c.property, Source::SKILL, 1, effect + 1, c.absolute);
        EXPECT_FLOAT_EQ(properties->GetProperty1(c.property, c.base), c.total) << static_cast<int32_t>(c.property) << " " << c.percent << " " << c.absolute;
        // GetAbsBuff returns the size of the change without its sign, so shortening 1000 to 500
        // gives 500.
        EXPECT_FLOAT_EQ(properties->GetAbsBuff(c.property, c.base), std::fabs(c.total - c.base));
    }
    // Walks every id below a million, so a property that joins or leaves the durations anywhere in
    // that range changes the count, even if no case above names it.
    int reductions = 0;
    for (int32_t id = 0; id < 1000000; ++id)
        reductions += PropertyProxy::IsReductionProperty(static_cast<P>(id)) ? 1 : 0;
    EXPECT_EQ(reductions, 10);
}

TEST_F(PropertyCalculatorTest, ADurationBonusOfMinusAHundredPercentOrLessCountsAsNoneLoggedOncePerProperty)
{
    LogCapture log;
    // At -100 percent the divisor 1 + percent / 100 is 0, and below that it turns negative. The
    // whole bonus is then 0, including the absolute 5.
    EXPECT_EQ(PropertyProxy::getPropertyValue(P::TRAP_BUILD_SPEED, 600, -100, 5), 0);
    EXPECT_EQ(PropertyProxy::getPropertyValue(P::TRAP_BUILD_SPEED, 600, -300, 0), 0);
    EXPECT_EQ(PropertyProxy::getPropertyValue(P::VEHICLE_TRAINING_SPEED, 600, -101, 0), 0);
    // Two calls hit the guard for this property, but the message appears once.
    EXPECT_EQ(log.Count("Property: 501002"), 1);
    EXPECT_EQ(log.Count("Property: 301044"), 1);
    EXPECT_FLOAT_EQ(PropertyProxy::getPropertyValue(P::TROOP_LOAD, 600, -200, 0), -1200) << "not a duration: no guard";
}

// A specific property adds the bonus of its general one, while the general one stays unaware of
// the specific. In the table -1 stands for no related property.
TEST_F(PropertyCalculatorTest, ASpecificPropertyCollectsItsGeneralOneNeverTheReverse)
{
    struct Case {
        int32_t property, related;
    };
    const Case cases[] = {
        { 201101, 201001 }, { 201401, 201001 }, { 201202, 201002 }, { 201303, 201003 }, { 201104, 201004 }, { 201501, 201004 },
        { 301014, 301004 }, { 301044, 301004 }, { 301026, 301006 }, { 301046, 301006 }, { 201001, -1 }, { 201004, -1 }, { 301004, -1 },
        { 301006, -1 }, { 201601, -1 }, { 301101, -1 }, { 301054, -1 }, { 201105, -1 }, { 401001, -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int32_t>(PropertyProxy::getRelevantProperty(static_cast<P>(c.property))), c.related) << c.property;

    // Wood income on 1000 collects its own 10 percent and 3, which is 103, plus 20 percent from
    // resource income, which is 200. Resource income alone stays at 200.
    Put(P::RESOURCE_INCOME, Source::BUILDING, 1, 2010010, 20);
    Put(P::WOOD_INCOME, Source::RESEARCH, 1, 2011010, 10);
    Put(P::WOOD_INCOME, Source::RESEARCH, 2, 2011011, 3);
    EXPECT_FLOAT_EQ(properties->GetBuff1(P::WOOD_INCOME, 1000), 303);
    EXPECT_FLOAT_EQ(properties->GetBuff1(P::RESOURCE_INCOME, 1000), 200);
}

TEST_F(PropertyCalculatorTest, VipPrivilegesOfThePlayersLevelCountOnlyWhileTheVipJobRuns)
{
    Put(P::RESOURCE_INCOME, Source::BUILDING, 1, 2010010, 5);
    struct Case {
        const char* name;
        bool active;
        int32_t level;
        float wood, resource;
    };
    // The building's 5 percent gives 50 in every case. At VIP 5 wood adds its own 10 percent and
    // 7, so 107, and the general 20 percent, so 200: 50 + 107 + 200 = 357. Resource income takes
    // 50 + 200 = 250.
    const Case cases[] = {
        { "idle at level 5", false, 5, 50, 50 },
        { "idle at level 1", false, 1, 50, 50 },
        { "running at level 5: own pair, general pair, general sums", true, 5, 357, 250 },
        { "running at a level without a row", true, 3, 50, 50 },
        { "running at level 1, a row without privileges", true, 1, 50, 50 },
    };
    for (const Case& c : cases) {
        Vip(c.active, c.level);
        EXPECT_EQ(VIPProxy::isVipActive(), c.active) << c.name;
        EXPECT_FLOAT_EQ(properties->GetBuff1(P::WOOD_INCOME, 1000), c.wood) << c.name;
        EXPECT_FLOAT_EQ(properties->GetBuff1(P::RESOURCE_INCOME, 1000), c.resource) << c.name;
    }
    // The job left by the last case ends at 2000, so moving the clock past that is enough to end
    // VIP without touching the job.
    Settings::SetServerTime(2500);
    EXPECT_FALSE(VIPProxy::isVipActive()) << "no time left";

    // Index 1 is the second row, VIP 5. The helpers below work from the row they are handed and
    // give its bonus although VIP has just run out.
    const auto row = GDSManager::Instance()->vipServiceGDS()[1];
    EXPECT_EQ(VIPProxy::getVIPPropertyNum(P::WOOD_INCOME, *row), (std::array<float, 2> { 10, 7 }));
    EXPECT_EQ(VIPProxy::getVIPPropertyNum(P::FOOD_INCOME, *row), (std::array<float, 2> { 0, 0 }));
    EXPECT_FLOAT_EQ(VIPProxy::getVIPWoodIncomeBonus(1000, *row), 107);
    EXPECT_FLOAT_EQ(VIPProxy::getVIPResourceIncomeBonus(1000, *row), 200);
    EXPECT_FLOAT_EQ(VIPProxy::getVIPFoodIncomeBonus(1000, *row), 0);
}

TEST_F(PropertyCalculatorTest, AnEquipmentEffectGainsItsSlotAndGeneralBonusesExceptTheGeneralOnesOfASpecialPiece)
{
    Put(P::WEAPONS_PROPERTY, Source::BUFF, 1, 6020010, 10);
    Put(P::HELMETS_PROPERTY, Source::BUFF, 1, 6020020, 10);
    Put(P::EQUIP_PROPERTY, Source::BUFF, 2, 6020070, 20);
    Put(P::EQUIP_PROPERTY, Source::SKILL, 3, 6020071, 5);
    struct Case {
        const char* name;
        int64_t piece;
        float total;
    };
    // 100, +10 % weapons, +5 and +20 % general.
    const Case cases[] = {
        { "a weapon", 11, 135 },
        { "a time-limited helmet: its slot alone", 12, 110 },
        { "a piece of a class without a row is never held: nothing", 13, 0 },
    };
    for (const Case& c : cases) {
        // Drops the attack entry of the previous piece, so that each total holds one piece; the
        // four amplifying entries stay.
        properties->effectDic.erase(301001);
        properties->addUpdateEffect(c.piece, 1, Source::EQUITMENT);
        EXPECT_FLOAT_EQ(properties->getEffectTotalValue(P::TROOP_ATTACK, 1), c.total) << c.name;
    }
    // The result is the gain alone, without the 100 passed in. With no piece there is no slot to
    // match, so only the general 20 percent and 5 count.
    EXPECT_FLOAT_EQ(properties->getEquipEffectValue(999, 100), 25) << "a piece the model does not hold";
    EXPECT_FLOAT_EQ(properties->getEquipEffectValue(nullptr, 100), 25);

    // A weapon whose own effect is a weapon bonus: amplified once over the plain sums.
    properties->addUpdateEffect(15, 1, Source::EQUITMENT);
    // The buff's 10 and the piece's own 10 make a plain weapon sum of 20 percent. On the piece's
    // 10 that gains 2, and the general bonus gains 2 + 5 = 7, giving 29. Feeding the amplified
    // value back into the sum would give more.
    EXPECT_FLOAT_EQ(properties->getEffectTotalValue(P::WEAPONS_PROPERTY, 0), 10 + 10 + 2 + 7);
}

TEST_F(PropertyCalculatorTest, OneSourcesBonusCountsAPiecesGemsAndNothingElse)
{
    // The piece, its gems and the research entries below share id 11, so a lookup that ignored the
    // source would mix them.
    properties->addUpdateEffect(11, 1, Source::EQUITMENT);
    properties->addUpdateEffect(11, 1, Source::GEM);
    Put(P::TROOP_ATTACK, Source::RESEARCH, 11, 3010010, 50);
    Put(P::WOOD_INCOME, Source::RESEARCH, 11, 2011011, 5);
    Put(P::RESOURCE_INCOME, Source::RESEARCH, 11, 2010011, 9);
    struct Case {
        const char* name;
        float got, want;
    };
    // Gem 15 registers defence 3 and then 1 in the same slot, so the last value, 1, is what the
    // piece collects. Asking for the gems does not bring in the piece's attack, and wood income
    // leaves out the 9 entered for resource income. The calls run while this array is built, so
    // the table has to be filled first.
    const Case cases[] = {
        { "a piece and its gem", properties->getSourceAppointBuff(11, 1, Source::EQUITMENT, P::TROOP_DEFENSE, 1000), 1 },
        { "a piece's own effect", properties->getSourceAppointBuff(11, 1, Source::EQUITMENT, P::TROOP_ATTACK, 1000), 100 },
        { "the gems alone", properties->getSourceAppointBuff(11, 1, Source::GEM, P::TROOP_ATTACK, 1000), 0 },
        { "a research", properties->getSourceAppointBuff(11, 1, Source::RESEARCH, P::TROOP_ATTACK, 1000), 500 },
        { "no related property", properties->getSourceAppointBuff(11, 1, Source::RESEARCH, P::WOOD_INCOME, 1000), 5 },
        { "level 0", properties->getSourceAppointBuff(11, 0, Source::RESEARCH, P::TROOP_ATTACK, 1000), 0 },
        { "no property", properties->getSourceAppointBuff(11, 1, Source::RESEARCH, P::NONE, 1000), 0 },
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.got, c.want) << c.name;
}

// On a base of 100 the buff adds 50, the alliance research adds 10 to marches and 20 to resource
// help. A rally join takes 100 + 50 + 10 = 160, an ordinary march 150, and resource help 100 + 50
// + 20 = 170, without the research's 10.
TEST_F(PropertyCalculatorTest, OrdinaryMarchesLeaveOutTheAllianceResearchsMarchSpeedRallyJoinsKeepIt)
{
    Put(P::TROOP_MARCH_SPEED, Source::BUFF, 1, 3010050, 50);
    ZRServer::ApiAllianceResearchVO research;
    // Type 300 at level 1 matches the single level row in the fixture's table; another level would
    // give no effects.
    research.type = 300;
    research.level = 1;
    alliance->SeedAllianceResearch(research);
    EXPECT_FLOAT_EQ(alliance->getAllianceTroopMarchSpeedValue(100), 10);
    EXPECT_FLOAT_EQ(alliance->getAllianceSourceHelpSpeedValue(100), 20);
    EXPECT_FLOAT_EQ(alliance->getAllianceResearchEffectValue(301001, 100), 0);
    EXPECT_FLOAT_EQ(properties->getRallyJoinSpeedProperty(100), 160);
    EXPECT_FLOAT_EQ(properties->getTroopMarchSpeedProperty(100), 150);
    EXPECT_FLOAT_EQ(properties->getAllianceResHelpSpeedProperty(100), 170);
}

}
