// What each kind of source grants, for registration and for the views' value reader.
#include "tests/game/property/PropertyFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace propertytest;

using EffectSourcesTest = PropertyFixture;

// Compares the whole list as text, so a missing, extra or reordered pair fails. Pairs with a value
// of 0 or a small id are dropped: buff 101 lists five effects, loses 900 and the zero 3010020, and
// keeps three.
TEST_F(EffectSourcesTest, EachKindReadsItsRowOrRecordAndKeepsTheQualifyingPairsInOrder)
{
    struct Case {
        const char* name;
        Source source;
        // What the id names depends on the source: the building's record (7, not its type 16), the
        // player's piece for equipment and gems, a dragon type for steps and levels, a table id
        // such as 101 for a buff.
        int64_t id;
        // Not a plain level everywhere: a set takes a number of pieces, a dragon step takes stage
        // times ten plus step, and a dragon skill takes its star plus one.
        int32_t level;
        const char* pairs;
    };
    // Piece 14 holds 3010020.75, which has to round up to 3010021, while its pairs {0,5} and
    // {3010030,0} drop out. Piece 11 has gem 15 in two of its four sockets, so that row's two
    // pairs appear twice and the empty sockets add nothing. Rune 8 gives 3 even at level 2, whose
    // own row holds 9.
    const Case cases[] = {
        { "a building: a zero value left out", Source::BUILDING, 7, 1, "2012011:100 2012031:30 2012041:40" },
        { "a building the city lacks", Source::BUILDING, 8, 1, "" },
        { "a building level without a row", Source::BUILDING, 7, 3, "" },
        { "research", Source::RESEARCH, 7001, 2, "3010020:8" },
        { "research naming a small id", Source::RESEARCH, 7002, 1, "" },
        { "research without a row", Source::RESEARCH, 7003, 1, "" },
        { "a buff", Source::BUFF, 101, 1, "3010010:10 3010011:5 3010030:2" },
        { "a title reads the buff rows", Source::TITLE, 101, 1, "3010010:10 3010011:5 3010030:2" },
        { "a buff without a row", Source::BUFF, 102, 1, "" },
        { "a piece: ids rounded", Source::EQUITMENT, 14, 1, "3010021:4" },
        { "a piece with an unreadable cell", Source::EQUITMENT, 16, 1, "" },
        { "a piece the player lacks", Source::EQUITMENT, 99, 1, "" },
        { "VIP", Source::VIP, 1, 1, "" },
        { "an alliance city", Source::ALLIANCE_CITY, 1, 1, "" },
        { "alliance research: ids truncated", Source::ALLIANCE_RESEARCH, 300, 1, "3010050:10 7010130:20" },
        { "alliance research at another level", Source::ALLIANCE_RESEARCH, 300, 2, "" },
        { "a set of two", Source::EQUITMENT_SET, 50, 2, "3010010:2" },
        { "a set of four", Source::EQUITMENT_SET, 50, 4, "3010010:4" },
        { "a set at level 5 reads two", Source::EQUITMENT_SET, 50, 5, "3010010:2" },
        { "a set of six", Source::EQUITMENT_SET, 50, 6, "3010010:6" },
        { "a set without a row", Source::EQUITMENT_SET, 51, 2, "" },
        { "gems 0, 15, 0, 15: ids truncated, row 15 twice", Source::GEM, 11, 1, "3010021:3 3010021:1 3010021:3 3010021:1" },
        { "the first rune set of the id", Source::RUNE_SET, 8, 2, "3010010:3" },
        { "no rune set", Source::RUNE_SET, 9, 1, "" },
        { "a dragon skill at level 1 reads star 0", Source::DRAGON_SKILL, 900, 1, "3010010:7" },
        { "a dragon skill at level 2 reads star 1", Source::DRAGON_SKILL, 900, 2, "3010010:70" },
        { "dragon step 23: stage 2, step 3", Source::DRAGON_STEP, 3, 23, "3010030:23" },
        { "dragon step 0", Source::DRAGON_STEP, 3, 0, "3010030:1" },
        { "a negative step", Source::DRAGON_STEP, 3, -3, "" },
        { "a dragon level: ids truncated", Source::DRAGON_LEVEL, 3, 1, "3010010:1" },
        { "a dragon level below 1", Source::DRAGON_LEVEL, 3, 0, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(properties->getSourceEffects(c.id, c.level, c.source)), c.pairs) << c.name;
    // Level 0 gives an empty optional here rather than an empty list, so a caller has to check it
    // before using the value.
    EXPECT_EQ(properties->getSourceAllEffects(101, 0, Source::BUFF), std::nullopt);
    EXPECT_EQ(Text(properties->getSourceAllEffects(101, 1, Source::BUFF).value()), "3010010:10 3010011:5 3010030:2");
}

TEST_F(EffectSourcesTest, AMissingGemRowOrPieceIsLoggedAndGivesNothing)
{
    // The capture has to be in place before the first read, since the counts below cover what
    // these three calls log. Piece 17 holds gem 16, which has no row; piece 99 was not seeded.
    LogCapture log;
    EXPECT_EQ(Text(properties->getSourceEffects(17, 1, Source::GEM)), "");
    EXPECT_EQ(Text(properties->getSourceEffects(99, 1, Source::GEM)), "");
    EXPECT_EQ(properties->getSourceEffectsGDSValue(99, 1, Source::GEM, P::TROOP_DEFENSE), 0);
    EXPECT_EQ(log.Count("GEM GDS: 16is not exist!"), 1);
    // Two messages, because the pair reader and the value reader each look for the piece and each
    // log its absence.
    EXPECT_EQ(log.Count("GEM buff: 99is not exist!"), 2);
}

// Here a building goes by type 16 and equipment by equipment id 1001, where getSourceEffects took
// the records 7 and 11. Gems still go by the piece that holds them.
TEST_F(EffectSourcesTest, TheValueReaderNamesBuildingsAndPiecesByTypeAndCountsBothKinds)
{
    struct Case {
        const char* name;
        Source source;
        int32_t id, level;
        P property;
        float value;
    };
    // Buff 101 gives 10 + 5 = 15 for attack. Gem 15 sits in two sockets and counts 3 each time,
    // its second pair left out, so 6. Farm level 2 lists food income as 0 and then 9, and the
    // first match ends the search. Skill 900 has defence 8 in its second pair, which is not read.
    const Case cases[] = {
        { "a building type", Source::BUILDING, 16, 1, P::FOOD_INCOME, 100 },
        { "a zero value counts as found", Source::BUILDING, 16, 2, P::FOOD_INCOME, 0 },
        { "research", Source::RESEARCH, 7001, 1, P::TROOP_ATTACK, 5 },
        { "research, another property", Source::RESEARCH, 7001, 1, P::TROOP_DEFENSE, 0 },
        { "a buff sums percent and absolute", Source::BUFF, 101, 1, P::TROOP_ATTACK, 15 },
        { "a fresh piece of an equipment id", Source::EQUITMENT, 1001, 1, P::TROOP_ATTACK, 100 },
        { "gems: the first pair of each", Source::GEM, 11, 1, P::TROOP_DEFENSE, 6 },
        { "alliance research", Source::ALLIANCE_RESEARCH, 300, 1, P::ALLIANCE_RESOURCE_HELP_SPEED, 20 },
        { "a set at level 5", Source::EQUITMENT_SET, 50, 5, P::TROOP_ATTACK, 2 },
        { "a rune set", Source::RUNE_SET, 8, 1, P::TROOP_ATTACK, 3 },
        { "a dragon skill's one pair", Source::DRAGON_SKILL, 900, 1, P::TROOP_DEFENSE, 0 },
        { "a dragon step", Source::DRAGON_STEP, 3, 23, P::TROOP_HP, 23 },
        { "a dragon level", Source::DRAGON_LEVEL, 3, 1, P::TROOP_ATTACK, 1 },
        { "VIP", Source::VIP, 1, 1, P::TROOP_ATTACK, 0 },
        { "level 0", Source::BUFF, 101, 0, P::TROOP_ATTACK, 0 },
        { "no property", Source::BUFF, 101, 1, P::NONE, 0 },
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(properties->getSourceEffectsGDSValue(c.id, c.level, c.source, c.property), c.value) << c.name;
}

TEST_F(EffectSourcesTest, UnreadableOrMissingTablesGiveNoPairsAndNeverThrow)
{
    LogCapture log;
    GDSManager::Instance()->SetGDSText(GDS::GDS_equip_set, "EQUIP_SET_ID,EQUIP_SET_BUFF_2\n50,{{oops}\n");
    EXPECT_EQ(Text(properties->getSourceEffects(50, 2, Source::EQUITMENT_SET)), "");
    EXPECT_EQ(Text(properties->getSourceEffects(1, 1, Source::SKILL)), "") << "no skill table";
    // Registration goes through the same unreadable row, so it must leave the table without even
    // an empty map for the property.
    properties->addUpdateEffect(50, 2, Source::EQUITMENT_SET);
    EXPECT_TRUE(properties->effectDic.empty());
    EXPECT_GE(log.Count(engine::LogType::Error), 1u);
}

}
